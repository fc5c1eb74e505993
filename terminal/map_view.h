#pragma once

#include <optional>

#include "console/text_screen.h"
#include "editions/maps/edition_map.h"
#include "engine/screen_facts.h"
#include "terminal/map_picture.h"

namespace terminal {

// The map beside the 40-column screen, drawn through ncurses into the
// columns and rows the screen leaves free, as many as the window has: the
// region, and after each verdict the nation answered, as the engine's facts
// name it (map_picture.h). It writes only the cells that differ from what it
// drew last, so that going from one nation to the next sends only what
// changes, and draws itself again at the window's new size.
class MapView {
 public:
  MapView(const editions::maps::EditionMap& map, const engine::ScreenFacts& facts, MapStyle style)
      : map_(map), facts_(facts), style_(style) {}

  // Whether the terminal has room for it beside the screen: 80 columns or
  // more, with the screen at 40.
  static bool hasRoom(const console::TextScreen& screen);

  // Writes the panel for the screen into ncurses' window, at the window's
  // size; the renderer sends it with the screen.
  void draw(const console::TextScreen& screen);

  // Blanks what it drew from `column` on (1-based), where the screen does
  // not write over it, and draws everything again next time.
  void clearFrom(int column);

  // Everything is written again next time (after a resize, a stop, or a
  // time without room).
  void redrawAll() { drawn_.reset(); }

 private:
  const editions::maps::EditionMap& map_;
  const engine::ScreenFacts& facts_;
  MapStyle style_;
  std::optional<MapPanel> drawn_;
  std::optional<Answered> drawnFor_;
};

}  // namespace terminal
