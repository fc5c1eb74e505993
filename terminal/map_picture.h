#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "editions/maps/edition_map.h"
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

// The panel beside the 40-column screen takes the window's columns from
// column 41 on and all its rows: a blank column, then the nation's name
// and region, the map below, and under it its capital and its neighbours,
// the words wrapped over as many rows as they need. It is drawn where it
// has at least 40 columns, the first blank, and the 24 rows the screen
// writes on.
inline constexpr int kPanelFirstColumn = 41;
inline constexpr int kLeastPanelColumns = 40;
inline constexpr int kLeastPanelRows = 24;

// The rows of a panel of an edition's map at its size, from 0: the same
// for every nation of the edition, so that the map stays in place from one
// nation to the next; the words take the rows the longest of them needs.
struct PanelLayout {
  int textColumns = 0;  // after the blank column
  int titleRows = 0;    // from row 0
  int mapTop = 0;
  int mapRows = 0;
  int capitalRow = 0;
  int neighbourRows = 0;  // from the row after the capital's
};

PanelLayout panelLayout(const editions::maps::EditionMap& map, int columns, int rows);

// The panel's cells, row by row.
class MapPanel {
 public:
  MapPanel(int columns, int rows);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // Row and column from 0; column 0 is the blank one.
  const MapCell& at(int row, int column) const { return cells_[index(row, column)]; }
  MapCell& at(int row, int column) { return cells_[index(row, column)]; }
  friend bool operator==(const MapPanel&, const MapPanel&) = default;

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  int columns_;
  int rows_;
  std::vector<MapCell> cells_;
};

// Which nation the screen has just judged an answer for: its index in the
// edition's table, and whether the answer was right.
struct Answered {
  std::size_t nation = 0;
  bool right = false;
};

// The nation the score panel shows the verdict for, as the engine tells
// it; nothing on any other screen.
std::optional<Answered> answeredNation(const engine::ScreenFacts& facts);

// The panel of `columns` by `rows` for a screen: the region alone, or after
// a verdict, the nation filled, its neighbours of the edition standing out
// and its capital marked (named after a right answer only, so that a retry
// after a wrong one still asks), and every neighbour named, those beyond
// the edition's region too.
MapPanel mapPanel(const editions::maps::EditionMap& map, const std::optional<Answered>& answered,
                  MapStyle style, int columns, int rows);

}  // namespace terminal
