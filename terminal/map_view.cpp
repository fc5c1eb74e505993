/*
 * Keeps the map panel on the ncurses window in step with the facts it refers to. draw composes a
 * whole new panel, compares it with the one kept from last time and writes the differing cells,
 * then keeps the new one. Dropping the kept panel is what forces a full redraw, as without it no
 * size matches.
 */
#include "terminal/map_view.h"

#include <curses.h>

#include <algorithm>

namespace terminal {

namespace {

bool sameAnswer(const std::optional<Answered>& a, const std::optional<Answered>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->nation == b->nation && a->right == b->right);
}

void writeCell(int row, int column, const MapCell& cell) {
  const attr_t attributes = cell.bold ? A_BOLD : A_NORMAL;
  // Plain ASCII fits in a chtype together with its attributes; other characters need the wide
  // call.
  if (cell.glyph < 0x80) {
    mvaddch(row, column, static_cast<chtype>(cell.glyph) | attributes);
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
  cchar_t wide{};
  setcchar(&wide, text, attributes, 0, nullptr);
  mvadd_wch(row, column, &wide);
}

}  // namespace

bool MapView::hasRoom(const console::TextScreen& screen) {
  // 41 - 1 + 40 makes 80 columns.
  return screen.width() == 40 && COLS >= kPanelFirstColumn - 1 + kLeastPanelColumns &&
         LINES >= kLeastPanelRows;
}

void MapView::draw(const console::TextScreen& screen) {
  const std::optional<Answered> answered =
      screen.width() == 40 ? answeredNation(facts_) : std::nullopt;
  const int columns = COLS - (kPanelFirstColumn - 1);
  const int rows = LINES;
  const bool sameSize = drawn_ && drawn_->columns() == columns && drawn_->rows() == rows;
  // The answer alone is not enough, since drawnFor_ outlives a dropped panel.
  if (sameSize && sameAnswer(answered, drawnFor_)) return;
  const MapPanel panel = mapPanel(map_, answered, style_, columns, rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (sameSize && panel.at(row, column) == drawn_->at(row, column)) continue;
      writeCell(row, kPanelFirstColumn - 1 + column, panel.at(row, column));
    }
  }
  drawn_ = panel;
  drawnFor_ = answered;
}

void MapView::clearFrom(int column) {
  if (drawn_) {
    const int first = std::max(column, kPanelFirstColumn) - 1;
    // The window may have shrunk since the panel was drawn, so both bounds also stop at its
    // present size.
    const int last = std::min(kPanelFirstColumn - 1 + drawn_->columns(), COLS);
    for (int row = 0; row < std::min(drawn_->rows(), LINES); ++row) {
      for (int at = first; at < last; ++at) mvaddch(row, at, ' ');
    }
  }
  drawn_.reset();
}

}  // namespace terminal
