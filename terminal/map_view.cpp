#include "terminal/map_view.h"

#include <curses.h>

#include <cstddef>

namespace terminal {

namespace {

bool sameAnswer(const std::optional<Answered>& a, const std::optional<Answered>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->nation == b->nation && a->right == b->right);
}

void writeCell(int row, int column, const MapCell& cell) {
  const attr_t attributes = cell.bold ? A_BOLD : A_NORMAL;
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
  return screen.width() == 40 && COLS >= kPanelFirstColumn + kPanelColumns - 1;
}

void MapView::draw(const console::TextScreen& screen) {
  const std::optional<Answered> answered =
      screen.width() == 40 ? answeredNation(facts_) : std::nullopt;
  if (drawnValid_ && sameAnswer(answered, drawnFor_)) return;
  const MapPanel panel = mapPanel(map_, edition_, answered, style_);
  for (int row = 0; row < kPanelRows && row < LINES; ++row) {
    for (int column = 0; column < kPanelColumns; ++column) {
      const std::size_t cell = panelCell(row, column);
      if (drawnValid_ && panel[cell] == drawn_[cell]) continue;
      writeCell(row, kPanelFirstColumn - 1 + column, panel[cell]);
    }
  }
  drawn_ = panel;
  drawnValid_ = true;
  drawnFor_ = answered;
}

}  // namespace terminal
