#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace console {

// One character cell: the byte shown and its attribute (bits 0-3 foreground,
// 4-6 background, 7 blink).
struct Cell {
  char ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr std::uint8_t kNormal = 0x07;   // light grey on black
inline constexpr std::uint8_t kReverse = 0x70;  // black on light grey
inline constexpr std::uint8_t kBlink = 0x87;    // light grey on black, blinking

// The colour numbers setColor takes, of the PC's sixteen those the quiz
// uses; a foreground plus kBlinking blinks.
namespace color {
inline constexpr int kBlack = 0;
inline constexpr int kLightGrey = 7;
inline constexpr int kBlinking = 16;
}  // namespace color

// Whether printText ends its line after the text: the next item starts on
// the next row, or goes on where the text left the cursor.
enum class LineEnd { kNone, kAfter };

// The text screen as a value: 25 rows of 40 or 80 cells, a cursor and the
// current attribute, with the printing rules of the PC text console. It knows
// nothing of terminals; a renderer reads its cells.
//
// Rows and columns are 1-based. The cursor column may be width + 1: the row is
// full and the wrap is deferred until the next character arrives, so a line
// of exactly `width` characters followed by a line end takes one row.
//
// The engine sets up its screen as on the PC: it selects the text screen,
// blacks the border along with the colours, and hides the function-key
// labels of row 25. None of these has anything to do here, and so
// selectTextScreen, hideKeyLabels and the border of setColor do nothing:
// this screen is a text screen from the start, it has no border, and its
// row 25 never shows key labels. They stay so that the engine's start-up
// reads as the program it runs.
class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kScrollRows = 24;  // row 25 never scrolls
  static constexpr int kMaxWidth = 80;

  TextScreen();

  void selectTextScreen();
  void setColor(int foreground, int background);
  void setColor(int foreground, int background, int border);  // see above
  void setWidth(int columns);
  void hideKeyLabels();
  void clearScreen();
  void locate(int row, int column);
  void printText(std::string_view text, LineEnd lineEnd);
  // A number as one item, as formatNumber (console/number_format.h) shows
  // it; whole numbers through formatWholeNumber, the same text.
  void printNumber(double value);
  template <std::integral Whole>
  void printNumber(Whole value) {
    printWholeNumber(static_cast<std::int64_t>(value));
  }
  void printWholeNumber(std::int64_t value);
  void tabTo(int column);
  void spaces(int count);
  int cursorColumn() const;  // 1 while the wrap is pending

  int width() const { return width_; }
  int cursorRow() const { return row_; }
  int rawCursorColumn() const { return column_; }  // width + 1 while pending
  std::uint8_t attribute() const { return attr_; }
  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  // Every cell, row by row, kMaxWidth cells to a row whatever the width.
  using Cells = std::array<Cell, static_cast<std::size_t>(kRows* kMaxWidth)>;
  const Cells& cells() const { return cells_; }

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row - 1) * kMaxWidth + static_cast<std::size_t>(column - 1);
  }
  void printItem(std::string_view item);
  void putChar(char ch);
  void lineEnd();
  void scrollUp();
  void fill(std::uint8_t attr);

  Cells cells_{};
  int width_ = kMaxWidth;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t attr_ = kNormal;
};

}  // namespace console
