#pragma once

#include <optional>

#include "console/text_screen.h"
#include "editions/maps/edition_map.h"
#include "engine/edition.h"
#include "engine/screen_facts.h"
#include "terminal/map_picture.h"

namespace terminal {

// The map beside the 40-column screen, drawn through ncurses into the
// columns the screen leaves free: the region, and after each verdict the
// nation answered, as the engine's facts name it (map_picture.h). It writes only the cells that
// differ from what it drew last, so that going from one nation to the next sends only what changes.
class MapView {
 public:
  MapView(const engine::Edition& edition, const editions::maps::EditionMap& map,
          const engine::ScreenFacts& facts, MapStyle style)
      : edition_(edition), map_(map), facts_(facts), style_(style) {}

  // Whether the terminal has room for it beside the screen: 80 columns or
  // more, with the screen at 40.
  static bool hasRoom(const console::TextScreen& screen);

  // Writes the panel for the screen into ncurses' window; the renderer
  // sends it with the screen.
  void draw(const console::TextScreen& screen);

  // Everything is written again next time (after a resize, a stop, or a
  // time without room).
  void redrawAll() { drawnValid_ = false; }

 private:
  const engine::Edition& edition_;
  const editions::maps::EditionMap& map_;
  const engine::ScreenFacts& facts_;
  MapStyle style_;
  MapPanel drawn_{};
  bool drawnValid_ = false;
  std::optional<Answered> drawnFor_;
};

}  // namespace terminal
