/*
 * Keeps the screen as an array of cells that printing fills along one path: printItem picks the
 * starting row, putChar stores a cell and advances the cursor, and lineEnd moves down or scrolls.
 * A colour change affects only cells written later. Rows stay kMaxWidth cells apart even at width
 * 40.
 */
#include "console/text_screen.h"

#include <algorithm>

#include "console/number_format.h"

namespace console {

TextScreen::TextScreen() {
  fill(kNormal);
}

void TextScreen::selectTextScreen() {}

void TextScreen::setColor(int foreground, int background) {
  // Foreground 23 (7 plus kBlinking) on background 0 gives 7 from the low bits, then bit 7: 0x87,
  // the value of kBlink.
  int attr = ((background & 7) << 4) | (foreground & 15);
  if (foreground >= color::kBlinking) attr |= 0x80;
  attr_ = static_cast<std::uint8_t>(attr);
}

void TextScreen::setColor(int foreground, int background, int /*border*/) {
  setColor(foreground, background);
}

void TextScreen::setWidth(int columns) {
  columns = columns > 40 ? kMaxWidth : 40;
  if (columns == width_) return;
  width_ = columns;
  // Blanks with kNormal but leaves attr_ alone, so later text keeps the colour set before.
  fill(kNormal);
  row_ = 1;
  column_ = 1;
}

void TextScreen::hideKeyLabels() {}

void TextScreen::clearScreen() {
  fill(attr_);
  row_ = 1;
  column_ = 1;
}

void TextScreen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, width_);
}

void TextScreen::printText(std::string_view text, LineEnd end) {
  printItem(text);
  if (end == LineEnd::kAfter) lineEnd();
}

void TextScreen::printNumber(double value) {
  printItem(formatNumber(value));
}

void TextScreen::printWholeNumber(std::int64_t value) {
  printItem(formatWholeNumber(value));
}

void TextScreen::tabTo(int column) {
  int target = column;
  if (target <= 0) {
    target = 1;
  } else if (target > width_) {
    // At width 40, column 85 becomes 5, and 80 leaves 0, which becomes 1.
    target %= width_;
    if (target == 0) target = 1;
  }
  if (target < column_) lineEnd();
  while (column_ < target) putChar(' ');
}

void TextScreen::spaces(int count) {
  tabTo(column_ + std::max(count, 0));
}

int TextScreen::cursorColumn() const {
  return column_ > width_ ? 1 : column_;
}

// An item that does not fit in the rest of the row starts on the next row,
// unless it already starts in column 1.
void TextScreen::printItem(std::string_view item) {
  // With the wrap pending, room is 0, so a non-empty item starts on the next row.
  const int room = width_ - column_ + 1;
  if (static_cast<int>(item.size()) > room && column_ != 1) lineEnd();
  for (char ch : item) {
    if (ch == '\r' || ch == '\n') {
      lineEnd();
    } else {
      putChar(ch);
    }
  }
}

void TextScreen::putChar(char ch) {
  if (column_ > width_) lineEnd();
  cells_[index(row_, column_)] = Cell{ch, attr_};
  ++column_;
}

void TextScreen::lineEnd() {
  column_ = 1;
  // A line end on row 25 also lands here: the cursor goes back to row 24 and rows 1 to 24 scroll.
  if (row_ >= kScrollRows) {
    row_ = kScrollRows;
    scrollUp();
  } else {
    ++row_;
  }
}

void TextScreen::scrollUp() {
  const auto rowLength = static_cast<std::ptrdiff_t>(kMaxWidth);
  const auto first = cells_.begin();
  std::copy(first + rowLength, first + rowLength * kScrollRows, first);
  std::fill(first + rowLength * (kScrollRows - 1), first + rowLength * kScrollRows,
            Cell{' ', attr_});
}

void TextScreen::fill(std::uint8_t attr) {
  cells_.fill(Cell{' ', attr});
}

}  // namespace console
