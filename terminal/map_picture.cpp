/*
 * Composes the panel of text and map as cells in memory, without touching the terminal. mapPanel
 * first gets the row layout, then builds a dot grid as fine as the style allows and picks out the
 * answered nation and its neighbours. A ring for a tiny nation is written into the dots
 * themselves, so it has to come before the cells are made from them. Each cell then condenses its
 * dots into one character, and the capital's star goes on last, over the finished map.
 */
#include "terminal/map_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/word_wrap.h"
#include "terminal/map_dots.h"

namespace terminal {

namespace {

using editions::maps::EditionMap;

// A style's dots a cell across and down, and a dot's height over its
// width on the screen (a cell is about twice as high as it is wide).
struct Grain {
  int across;
  int down;
  double aspect;
};

Grain grainOf(MapStyle style) {
  switch (style) {
    case MapStyle::kBraille:
      return {2, 4, 1.0};
    case MapStyle::kBlocks:
      return {1, 2, 1.0};
    case MapStyle::kLetters:
      break;
  }
  return {1, 1, 2.0};
}

// What a dot shows.
enum class Mark { kSea, kLand, kNeighbour, kNation };

struct Highlight {
  int nation = -1;
  std::vector<int> neighbours;
  // The sea has to be ruled out first: with no nation answered, nation is -1 as well, and the sea
  // would otherwise be marked as the nation.
  Mark markOf(const MapDots& dots, int x, int y) const {
    const int own = dots.owner(x, y);
    if (own < 0) return Mark::kSea;
    if (own == nation) return Mark::kNation;
    if (std::find(neighbours.begin(), neighbours.end(), own) != neighbours.end()) {
      return Mark::kNeighbour;
    }
    return Mark::kLand;
  }
};

// A nation too small to see at this scale gets a ring of dots about its
// capital, of this many dots across the cell's height.
constexpr int kTooFewDots = 4;

// The ring's dots become the shape's own, whatever held them before, so they are drawn like the
// rest of the nation. At radius 3 the 64 steps are about 0.3 dots apart, which leaves no gaps;
// steps that round to the same dot just set it again, and set drops those off the grid.
void drawRing(MapDots& dots, std::pair<int, int> centre, int radius, int shape) {
  for (int step = 0; step < 64; ++step) {
    const double angle = step * 2 * 3.14159265358979 / 64;
    dots.set(centre.first + static_cast<int>(std::lround(radius * std::cos(angle))),
             centre.second + static_cast<int>(std::lround(radius * std::sin(angle))), shape);
  }
}

MapCell brailleCell(const MapDots& dots, const Highlight& lit, int column, int row) {
  // Dot numbers 1-8 of a braille cell, by column and row.
  constexpr int kBit[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
  MapCell cell;
  int bits = 0;
  for (int dx = 0; dx < 2; ++dx) {
    for (int dy = 0; dy < 4; ++dy) {
      const int x = column * 2 + dx;
      const int y = row * 4 + dy;
      // The nation whole, its neighbours' outlines, and the coasts: the
      // other borders would crowd the dots.
      const Mark mark = lit.markOf(dots, x, y);
      // The inside of a neighbour and of other land stays blank, and a border between two other
      // lands is not drawn. Dots of the nation are on even inside it, which makes it solid.
      const bool on = mark == Mark::kNation || (mark == Mark::kNeighbour && dots.edge(x, y)) ||
                      (mark != Mark::kSea && dots.coast(x, y));
      if (on) bits |= 1 << kBit[dx][dy];
      // Bold belongs to the whole cell, so one lit dot of a neighbour also makes the nation's dots
      // in that cell bold.
      if (mark == Mark::kNeighbour && on) cell.bold = true;
    }
  }
  // The braille characters start at 0x2800 and add one bit for each raised dot. The top and bottom
  // dots of the left column are bits 0 and 6, so 1 + 64 = 65 gives 0x2841, and a full cell gives
  // 0x28FF.
  cell.glyph = bits == 0 ? U' ' : static_cast<char32_t>(0x2800 + bits);
  return cell;
}

// One character shows both dots, so the stronger mark wins: the nation, then a neighbour, then
// other land. Only the nation is drawn by halves; a shade covers the whole cell even when the
// other half is sea.
MapCell blockCell(const MapDots& dots, const Highlight& lit, int column, int row) {
  const Mark top = lit.markOf(dots, column, row * 2);
  const Mark bottom = lit.markOf(dots, column, row * 2 + 1);
  if (top == Mark::kNation && bottom == Mark::kNation) return {U'\u2588', false};
  if (top == Mark::kNation) return {U'\u2580', false};
  if (bottom == Mark::kNation) return {U'\u2584', false};
  if (top == Mark::kNeighbour || bottom == Mark::kNeighbour) return {U'\u2592', true};
  if (top == Mark::kLand || bottom == Mark::kLand) return {U'\u2591', false};
  return {};
}

MapCell letterCell(const MapDots& dots, const Highlight& lit, int column, int row) {
  switch (lit.markOf(dots, column, row)) {
    case Mark::kNation:
      return {U'#', false};
    case Mark::kNeighbour:
      return {U'+', true};
    case Mark::kLand:
      return {U'.', false};
    case Mark::kSea:
      break;
  }
  return {};
}

MapCell cellOf(MapStyle style, const MapDots& dots, const Highlight& lit, int column, int row) {
  switch (style) {
    case MapStyle::kBraille:
      return brailleCell(dots, lit, column, row);
    case MapStyle::kBlocks:
      return blockCell(dots, lit, column, row);
    case MapStyle::kLetters:
      break;
  }
  return letterCell(dots, lit, column, row);
}

std::string titleText(const EditionMap& map, std::size_t nation) {
  return std::string(map.name(nation)) + ", in " + std::string(map.nations[nation].region);
}

// Every nation it borders, those of the edition and those beyond its
// region, in alphabetical order.
std::string neighbourText(const EditionMap& map, std::size_t nation) {
  std::vector<std::string_view> names;
  for (const auto other : map.neighboursOf(nation)) names.push_back(map.name(other));
  for (const auto name : map.beyondOf(nation)) names.push_back(name);
  if (names.empty()) return "no land borders";
  std::sort(names.begin(), names.end());
  std::string text = "borders";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += names[i];
  }
  return text;
}

std::vector<std::string> wrapped(const std::string& text, int columns) {
  return console::wrapWords(text, static_cast<std::size_t>(std::max(columns, 0)));
}

// Text lines from a row on, after the blank column, as far as the panel
// reaches.
void writeLines(MapPanel& panel, int row, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (row >= panel.rows()) return;
    // Text past the panel's right edge is cut here, and rows past its end are dropped above, since
    // at does not check its arguments.
    for (std::size_t i = 0; i < line.size() && 1 + static_cast<int>(i) < panel.columns(); ++i) {
      panel.at(row, 1 + static_cast<int>(i)).glyph = static_cast<unsigned char>(line[i]);
    }
    ++row;
  }
}

// The map's cells, from the layout's top row.
void drawMap(MapPanel& panel, const PanelLayout& layout, MapDots& dots, const Highlight& lit,
             MapStyle style) {
  for (int row = 0; row < layout.mapRows; ++row) {
    for (int column = 0; column < layout.textColumns; ++column) {
      panel.at(layout.mapTop + row, 1 + column) = cellOf(style, dots, lit, column, row);
    }
  }
}

}  // namespace

MapStyle mapStyleFor(std::string_view terminalType, bool utf8) {
  if (!utf8) return MapStyle::kLetters;
  // A bare "linux" or a name such as "linux-16color" matches, but a longer word that merely begins
  // with "linux" does not.
  const bool linuxConsole = terminalType == "linux" ||
                            terminalType.substr(0, std::string_view("linux-").size()) == "linux-";
  return linuxConsole ? MapStyle::kBlocks : MapStyle::kBraille;
}

MapPanel::MapPanel(int columns, int rows)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

PanelLayout panelLayout(const EditionMap& map, int columns, int rows) {
  PanelLayout layout;
  layout.textColumns = std::max(columns - 1, 0);
  // Measures the words of every nation, not just the one answered, because the largest counts fix
  // the map's place and size.
  for (std::size_t k = 0; k < map.nations.size(); ++k) {
    const auto titleRows = wrapped(titleText(map, k), layout.textColumns).size();
    const auto neighbourRows = wrapped(neighbourText(map, k), layout.textColumns).size();
    layout.titleRows = std::max(layout.titleRows, static_cast<int>(titleRows));
    layout.neighbourRows = std::max(layout.neighbourRows, static_cast<int>(neighbourRows));
  }
  layout.mapTop = layout.titleRows;
  // The 1 is the capital's row. With 24 rows, a title of 1 and neighbours of 3, the map gets 19
  // rows from row 1, the capital row 20 and the neighbours rows 21 to 23. When the words leave no
  // room, the map gets 0 rows.
  layout.mapRows = std::max(rows - layout.titleRows - 1 - layout.neighbourRows, 0);
  layout.capitalRow = layout.mapTop + layout.mapRows;
  return layout;
}

std::optional<Answered> answeredNation(const engine::ScreenFacts& facts) {
  // right is tested for being there, not for its value: a wrong answer holds false and still
  // counts as a verdict. Nations are numbered from 1 here and from 0 in the map's table.
  if (facts.screen != engine::KeyScreen::kPanel || !facts.right || facts.nation < 1) {
    return std::nullopt;
  }
  return Answered{static_cast<std::size_t>(facts.nation - 1), *facts.right};
}

MapPanel mapPanel(const EditionMap& map, const std::optional<Answered>& answered, MapStyle style,
                  int columns, int rows) {
  MapPanel panel(columns, rows);
  const PanelLayout layout = panelLayout(map, panel.columns(), panel.rows());
  const Grain grain = grainOf(style);
  // The grid has exactly the dots the map's cells read: braille with 39 text columns and 19 map
  // rows takes 78 by 76.
  MapDots dots(map, layout.textColumns * grain.across, layout.mapRows * grain.down, grain.aspect);
  Highlight lit;
  std::pair<int, int> capital{-1, -1};
  if (answered && answered->nation < map.nations.size()) {
    const std::size_t nation = answered->nation;
    const auto& about = map.nations[nation];
    lit.nation = static_cast<int>(nation);
    for (const auto other : map.neighboursOf(nation)) lit.neighbours.push_back(other);
    capital = dots.dotOf(about.capitalAt);
    // The count has to be taken before the ring is drawn, as the ring adds dots to the nation.
    if (about.small || dots.count(lit.nation) < kTooFewDots) {
      drawRing(dots, capital, std::max(2, grain.down - 1), lit.nation);
    }
    writeLines(panel, 0, wrapped(titleText(map, nation), layout.textColumns));
    const std::string named =
        answered->right ? "capital " + std::string(about.capital) : "capital at *";
    writeLines(panel, layout.capitalRow, wrapped(named, layout.textColumns));
    writeLines(panel, layout.capitalRow + 1,
               wrapped(neighbourText(map, nation), layout.textColumns));
  }
  drawMap(panel, layout, dots, lit, style);
  const int column = capital.first / grain.across;
  const int row = capital.second / grain.down;
  // The dots are tested for being negative, not the cell: -1 / 2 is 0 in C++, so a missing capital
  // would otherwise put a star in the first column and row.
  if (capital.first >= 0 && capital.second >= 0 && column < layout.textColumns &&
      row < layout.mapRows) {
    panel.at(layout.mapTop + row, 1 + column) = {U'*', true};
  }
  return panel;
}

}  // namespace terminal
