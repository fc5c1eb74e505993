// The map's panel cell by cell, in each style, on a map small enough to
// work out by hand: 80 by 40 units, Westland the left three eighths,
// Eastland the top and Southland (no nation of the edition) the bottom of
// the next three eighths, then sea, with Islet, too small to see, at sea.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editions/maps/edition_map.h"
#include "terminal/map_picture.h"

namespace {

using editions::maps::EditionMap;
using editions::maps::MapNation;
using editions::maps::MapRing;
using editions::maps::MapShape;
using terminal::Answered;
using terminal::MapPanel;
using terminal::MapStyle;

constexpr std::int16_t kPoints[] = {0,  0,  30, 0,  30, 40, 0,  40,   // Westland
                                    30, 0,  60, 0,  60, 20, 30, 20,   // Eastland
                                    64, 10, 65, 10, 65, 11, 64, 11,   // Islet
                                    30, 20, 60, 20, 60, 40, 30, 40};  // Southland
constexpr MapRing kRings[] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}};
constexpr MapShape kShapes[] = {
    {"Westland", 0, 1}, {"Eastland", 1, 1}, {"Islet", 2, 1}, {"Southland", 3, 1}};
constexpr std::uint16_t kNeighbours[] = {1, 0};
constexpr std::string_view kBeyond[] = {"Overseas"};
constexpr MapNation kNations[] = {
    {"Westcity", "the West", "Westland", {0, 1}, {0, 1}, {15, 20}, {15, 20}, false},
    {"Eastcity", "the East", "Eastland", {1, 1}, {1, 0}, {45, 10}, {45, 10}, false},
    {"Isleham", "the Sea", "Islet", {2, 0}, {1, 0}, {64, 10}, {64, 10}, true},
};
constexpr EditionMap kMap{80, 40, kPoints, kRings, kShapes, kNeighbours, kBeyond, kNations};
static_assert(editions::maps::mapFault(kMap).empty());

// 16 columns of text after the blank one: the titles take two rows, the
// longest neighbour line three ("borders" / "Eastland," / "Overseas"), the
// capital one, and the map the four left.
constexpr int kColumns = 17;
constexpr int kRows = 10;

std::vector<std::u32string> cells(const MapPanel& panel) {
  std::vector<std::u32string> rows;
  for (int row = 0; row < panel.rows(); ++row) {
    std::u32string text;
    for (int column = 0; column < panel.columns(); ++column) text += panel.at(row, column).glyph;
    rows.push_back(text);
  }
  return rows;
}

// 'B' where a cell is bold, '-' where not.
std::vector<std::string> boldCells(const MapPanel& panel) {
  std::vector<std::string> rows;
  for (int row = 0; row < panel.rows(); ++row) {
    std::string text;
    for (int column = 0; column < panel.columns(); ++column) {
      text += panel.at(row, column).bold ? 'B' : '-';
    }
    rows.push_back(text);
  }
  return rows;
}

MapPanel panelFor(const std::optional<Answered>& answered, MapStyle style) {
  return terminal::mapPanel(kMap, answered, style, kColumns, kRows);
}

TEST(MapPanelCellsTest, LaysOutTheWordsAboveAndBelowTheMap) {
  const auto layout = terminal::panelLayout(kMap, kColumns, kRows);
  EXPECT_EQ(layout.textColumns, 16);
  EXPECT_EQ(layout.titleRows, 2);
  EXPECT_EQ(layout.mapTop, 2);
  EXPECT_EQ(layout.mapRows, 4);
  EXPECT_EQ(layout.capitalRow, 6);
  EXPECT_EQ(layout.neighbourRows, 3);
}

TEST(MapPanelCellsTest, LettersShowTheRegionAloneBeforeAnyVerdict) {
  const std::vector<std::u32string> expected = {
      U"                 ", U"                 ", U" ............    ", U" ............    ",
      U" ............    ", U" ............    ", U"                 ", U"                 ",
      U"                 ", U"                 ",
  };
  EXPECT_EQ(cells(panelFor(std::nullopt, MapStyle::kLetters)), expected);
}

TEST(MapPanelCellsTest, LettersFillTheNationAndSetItsNeighboursApart) {
  const MapPanel panel = panelFor(Answered{0, true}, MapStyle::kLetters);
  const std::vector<std::u32string> expected = {
      U" Westland, in the", U" West            ", U" ######++++++    ", U" ######++++++    ",
      U" ###*##......    ", U" ######......    ", U" capital Westcity", U" borders         ",
      U" Eastland,       ", U" Overseas        ",
  };
  EXPECT_EQ(cells(panel), expected);
  const std::vector<std::string> bold = {
      "-----------------", "-----------------", "-------BBBBBB----", "-------BBBBBB----",
      "----B------------", "-----------------", "-----------------", "-----------------",
      "-----------------", "-----------------",
  };
  EXPECT_EQ(boldCells(panel), bold);
}

TEST(MapPanelCellsTest, AWrongAnswerMarksTheCapitalWithoutNamingIt) {
  const auto rows = cells(panelFor(Answered{0, false}, MapStyle::kLetters));
  EXPECT_EQ(rows[6], U" capital at *    ");
  EXPECT_EQ(rows[4], U" ###*##......    ");
}

// Islet holds no dot at this scale: a ring of dots about its capital.
TEST(MapPanelCellsTest, LettersRingANationTooSmallToSee) {
  const std::vector<std::u32string> expected = {
      U" Islet, in the   ", U" Sea             ", U" ..........## ## ", U" ..........#.* # ",
      U" ..........## ## ", U" ...........###  ", U" capital Isleham ", U" no land borders ",
      U"                 ", U"                 ",
  };
  EXPECT_EQ(cells(panelFor(Answered{2, true}, MapStyle::kLetters)), expected);
}

TEST(MapPanelCellsTest, BlocksHalveEachCellAndShadeTheNeighbours) {
  const std::u32string full(6, U'\u2588');
  const std::u32string neighbour(6, U'\u2592');
  const std::u32string land(6, U'\u2591');
  const std::vector<std::u32string> mapRows = {
      U" " + full + neighbour + U"    ",
      U" " + full + neighbour + U"    ",
      U" \u2588\u2588\u2588*\u2588\u2588" + land + U"    ",
      U" " + full + land + U"    ",
  };
  const MapPanel panel = panelFor(Answered{0, true}, MapStyle::kBlocks);
  const auto rows = cells(panel);
  for (std::size_t row = 0; row < mapRows.size(); ++row) {
    EXPECT_EQ(rows[2 + row], mapRows[row]) << row;
  }
  EXPECT_EQ(boldCells(panel)[2], "-------BBBBBB----");
  EXPECT_EQ(boldCells(panel)[4], "----B------------");
  // Eastland answered: its own half, Westland beside it shaded, its
  // capital in the upper half of its second row.
  const auto east = cells(panelFor(Answered{1, true}, MapStyle::kBlocks));
  EXPECT_EQ(east[2], U" " + neighbour + full + U"    ");
  EXPECT_EQ(east[3], U" " + neighbour + U"\u2588\u2588\u2588*\u2588\u2588    ");
  EXPECT_EQ(east[4], U" " + neighbour + land + U"    ");
}

// Where a nation's edge falls inside a cell, the block is the half it
// holds: Northland the top three eighths of this map, Southmark the rest,
// so that the second of the map's four rows (in a panel of nine: two for
// the title, one for the capital, two for the neighbour) is half of each.
constexpr std::int16_t kHalvesPoints[] = {0, 0,  30, 0,  30, 15, 0, 15,   // Northland
                                          0, 15, 30, 15, 30, 40, 0, 40};  // Southmark
constexpr MapRing kHalvesRings[] = {{0, 4}, {4, 4}};
constexpr MapShape kHalvesShapes[] = {{"Northland", 0, 1}, {"Southmark", 1, 1}};
constexpr std::uint16_t kHalvesNeighbours[] = {1, 0};
constexpr MapNation kHalvesNations[] = {
    {"Northcity", "the North", "Northland", {0, 1}, {0, 0}, {15, 5}, {15, 5}, false},
    {"Southcity", "the South", "Southmark", {1, 1}, {0, 0}, {15, 35}, {15, 35}, false},
};
constexpr EditionMap kHalves{
    80, 40, kHalvesPoints, kHalvesRings, kHalvesShapes, kHalvesNeighbours, {}, kHalvesNations};
static_assert(editions::maps::mapFault(kHalves).empty());

TEST(MapPanelCellsTest, BlocksDrawTheHalfOfACellTheNationHolds) {
  for (const auto& [nation, mapRows] :
       std::vector<std::pair<std::size_t, std::vector<std::u32string>>>{
           {0,
            {U"\u2588\u2588\u2588*\u2588\u2588", U"\u2580\u2580\u2580\u2580\u2580\u2580",
             U"\u2592\u2592\u2592\u2592\u2592\u2592", U"\u2592\u2592\u2592\u2592\u2592\u2592"}},
           {1,
            {U"\u2592\u2592\u2592\u2592\u2592\u2592", U"\u2584\u2584\u2584\u2584\u2584\u2584",
             U"\u2588\u2588\u2588\u2588\u2588\u2588", U"\u2588\u2588\u2588*\u2588\u2588"}},
       }) {
    const MapPanel panel =
        terminal::mapPanel(kHalves, Answered{nation, true}, MapStyle::kBlocks, kColumns, 9);
    const auto layout = terminal::panelLayout(kHalves, kColumns, 9);
    ASSERT_EQ(layout.mapRows, 4);
    const auto rows = cells(panel);
    for (std::size_t row = 0; row < mapRows.size(); ++row) {
      EXPECT_EQ(rows[static_cast<std::size_t>(layout.mapTop) + row].substr(1, 6), mapRows[row])
          << "nation " << nation << ", row " << row;
    }
  }
}

// A braille cell's eight dots as a picture, two across and four down; a
// cell that holds no braille shows as its character on all eight.
std::vector<std::string> dotPicture(const MapPanel& panel, int top, int rows) {
  // The bit of each dot of a braille cell, row by row, left then right.
  constexpr unsigned kBit[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};
  std::vector<std::string> picture;
  for (int row = 0; row < rows; ++row) {
    for (const auto& bits : kBit) {
      std::string line;
      for (int column = 1; column < panel.columns(); ++column) {
        const char32_t glyph = panel.at(top + row, column).glyph;
        const bool braille = glyph == U' ' || (glyph >= 0x2800 && glyph <= 0x28ff);
        const unsigned dots = glyph == U' ' ? 0U : static_cast<unsigned>(glyph - 0x2800);
        for (const unsigned bit : bits) {
          line += !braille ? static_cast<char>(glyph) : ((dots >> bit) & 1U) != 0 ? '#' : ' ';
        }
      }
      picture.push_back(line);
    }
  }
  return picture;
}

// The nation whole, its neighbour's outline, and the other land's coast.
TEST(MapPanelCellsTest, BrailleFillsTheNationAndOutlinesItsNeighbours) {
  const MapPanel panel = panelFor(Answered{0, true}, MapStyle::kBraille);
  const std::vector<std::string> expected = {
      "########################        ", "#############          #        ",
      "#############          #        ", "#############          #        ",
      "#############          #        ", "#############          #        ",
      "#############          #        ", "########################        ",
      "######**####           #        ", "######**####           #        ",
      "######**####           #        ", "######**####           #        ",
      "############           #        ", "############           #        ",
      "############           #        ", "########################        ",
  };
  EXPECT_EQ(dotPicture(panel, 2, 4), expected);
  const auto bold = boldCells(panel);
  for (int row = 2; row <= 5; ++row) {
    EXPECT_EQ(bold[static_cast<std::size_t>(row)], row < 4    ? "-------BBBBBB----"
                                                   : row == 4 ? "----B------------"
                                                              : "-----------------")
        << row;
  }
}

TEST(MapPanelCellsTest, BrailleShowsTheCoastsAloneBeforeAnyVerdict) {
  const std::vector<std::string> expected = {
      "########################        ", "#                      #        ",
      "#                      #        ", "#                      #        ",
      "#                      #        ", "#                      #        ",
      "#                      #        ", "#                      #        ",
      "#                      #        ", "#                      #        ",
      "#                      #        ", "#                      #        ",
      "#                      #        ", "#                      #        ",
      "#                      #        ", "########################        ",
  };
  EXPECT_EQ(dotPicture(panelFor(std::nullopt, MapStyle::kBraille), 2, 4), expected);
}

// A panel too small for its words still holds the map's rows it can.
TEST(MapPanelCellsTest, APanelWithNoRoomForTheMapDrawsNone) {
  const MapPanel panel = terminal::mapPanel(kMap, Answered{0, true}, MapStyle::kLetters, 17, 5);
  EXPECT_EQ(terminal::panelLayout(kMap, 17, 5).mapRows, 0);
  const auto rows = cells(panel);
  ASSERT_EQ(rows.size(), 5U);
  EXPECT_EQ(rows[0], U" Westland, in the");
  EXPECT_EQ(rows[2], U" capital Westcity");
  EXPECT_EQ(rows[4], U" Eastland,       ");
}

}  // namespace
