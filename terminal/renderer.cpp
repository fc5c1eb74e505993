#include "terminal/renderer.h"

#include <curses.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "console/cell_style.h"
#include "console/plain_text.h"
#include "terminal/cell_attributes.h"
#include "terminal/map_view.h"
#include "terminal/size_notice.h"

namespace terminal {

using console::Cell;
using console::TextScreen;

// Cell attributes as terminal attributes, by the style every edge shows
// them in (console/cell_style.h).
chtype terminalAttributes(std::uint8_t attr) {
  const console::CellStyle style = console::cellStyle(attr);
  chtype result = A_NORMAL;
  if (style.reverse) result |= A_REVERSE;
  if (style.blink) result |= A_BLINK;
  if (style.bright) result |= A_BOLD;
  return result;
}

namespace {

chtype glyph(char ch) {
  return console::isPlainCharacter(ch) ? static_cast<unsigned char>(ch) : static_cast<chtype>('?');
}

// A cell as shown: blank beyond the screen's width, so that a switch to 40
// columns clears the rest of the row.
Cell shownCell(const TextScreen& screen, int row, int column) {
  return column <= screen.width() ? screen.cell(row, column) : Cell{};
}

}  // namespace

void Renderer::present(const SignalPolicy& signals) {
  if (LINES < kNeededRows || COLS < screen_.width()) {
    presentNotice(signals);
    return;
  }
  if (noticeShown_) {
    noticeShown_ = false;
    erase();
    shownValid_ = false;
    if (beside_ != nullptr) beside_->redrawAll();
  }
  if (shownValid_ && unchanged()) return;

  // With a map beside it, the screen's own columns only; the map has the
  // rest.
  const bool withMap = beside_ != nullptr && MapView::hasRoom(screen_);
  const int lastColumn = withMap ? screen_.width() : TextScreen::kMaxWidth;
  for (int row = 1; row <= TextScreen::kRows && row <= LINES; ++row) {
    for (int column = 1; column <= lastColumn && column <= COLS; ++column) {
      const Cell cell = shownCell(screen_, row, column);
      mvaddch(row - 1, column - 1, glyph(cell.ch) | terminalAttributes(cell.attr));
    }
  }
  if (withMap) {
    beside_->draw(screen_);
  } else if (beside_ != nullptr) {
    beside_->clearFrom(lastColumn + 1);
  }
  {
    const OutputWindow window(signals);
    refresh();
  }
  shown_ = screen_.cells();
  shownWidth_ = screen_.width();
  shownValid_ = true;
}

void Renderer::redrawAll() {
  shownValid_ = false;
  noticeShown_ = false;
  if (beside_ != nullptr) beside_->redrawAll();
}

// Shown in place of the screen while the terminal is too small for it. The
// screen goes on changing underneath and comes back whole.
void Renderer::presentNotice(const SignalPolicy& signals) {
  if (noticeShown_ && noticeColumns_ == COLS && noticeRows_ == LINES &&
      noticeWidth_ == screen_.width()) {
    return;
  }
  const auto lines = sizeNotice(screen_.width(), kNeededRows, COLS, LINES);
  erase();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), COLS);
  }
  {
    const OutputWindow window(signals);
    refresh();
  }
  noticeShown_ = true;
  noticeColumns_ = COLS;
  noticeRows_ = LINES;
  noticeWidth_ = screen_.width();
  shownValid_ = false;
}

// Looked at on every poll, a paste's keys included: one comparison of
// bytes.
bool Renderer::unchanged() const {
  static_assert(std::has_unique_object_representations_v<Cell>);
  return shownWidth_ == screen_.width() &&
         std::memcmp(shown_.data(), screen_.cells().data(), sizeof shown_) == 0;
}

}  // namespace terminal
