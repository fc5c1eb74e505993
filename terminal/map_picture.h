#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "console/text_screen.h"
#include "editions/maps/edition_map.h"
#include "engine/edition.h"
#include "engine/screen_facts.h"

namespace terminal {

// How a terminal can draw the map: braille cells (2 by 4 dots a cell) where
// the locale is UTF-8, half blocks and shades (1 by 2 a cell) on the Linux
// console, whose fonts have those and no braille, and letters otherwise.
enum class MapStyle { kBraille, kBlocks, kLetters };

// The style for a terminal type and whether the locale's characters are
// UTF-8.
MapStyle mapStyleFor(std::string_view terminalType, bool utf8);

// One cell of the map's panel: a character (Unicode) and whether it stands
// out (the nation's neighbours, the capital).
struct MapCell {
  char32_t glyph = U' ';
  bool bold = false;
  friend bool operator==(const MapCell&, const MapCell&) = default;
};

// The panel beside the 40-column screen: a blank column, then 39 columns
// of 24 rows: the nation's name and region on the first, the map below,
// and on the last two its capital and its neighbours.
inline constexpr int kPanelFirstColumn = 41;
inline constexpr int kPanelColumns = 40;
inline constexpr int kPanelRows = 24;
inline constexpr int kMapTop = 2;      // the map's first row
inline constexpr int kMapBottom = 22;  // and its last
using MapPanel = std::array<MapCell, static_cast<std::size_t>(kPanelColumns* kPanelRows)>;

// The panel's cell at a row and column, both from 0.
constexpr std::size_t panelCell(int row, int column) {
  return static_cast<std::size_t>(row) * kPanelColumns + static_cast<std::size_t>(column);
}

// Which nation the screen has just judged an answer for: its index in the
// edition's table, and whether the answer was right.
struct Answered {
  std::size_t nation = 0;
  bool right = false;
};

// The nation the score panel shows the verdict for, as the engine tells
// it; nothing on any other screen.
std::optional<Answered> answeredNation(const engine::ScreenFacts& facts);

// The panel for a screen: the region alone, or after a verdict, the nation
// filled, its neighbours standing out and its capital marked (named after a
// right answer only, so that a retry after a wrong one still asks).
MapPanel mapPanel(const editions::maps::EditionMap& map, const engine::Edition& edition,
                  const std::optional<Answered>& answered, MapStyle style);

}  // namespace terminal
