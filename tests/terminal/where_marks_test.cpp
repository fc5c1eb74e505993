// A where-question's marks on the terminal's map: the edition's atlas is
// its map's, and each digit stands at its place's capital, in every style.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/random.h"
#include "editions/maps/edition_map.h"
#include "engine/nation_options.h"
#include "terminal/map_picture.h"
#include "testing/catalogue_editions.h"

namespace {

using editions::maps::EditionMap;
using terminal::MapPanel;
using terminal::MapStyle;
using testing_support::NamedEdition;

const EditionMap& mapOf(const NamedEdition& named) {
  const EditionMap* map = editions::maps::findMap(named.program, *named.option != '\0');
  if (map == nullptr) throw std::runtime_error("no map for " + named.name);
  return *map;
}

constexpr MapStyle kStyles[] = {MapStyle::kBraille, MapStyle::kBlocks, MapStyle::kLetters};

class WhereMarksTest : public ::testing::TestWithParam<NamedEdition> {};

// The generator writes the atlas beside the maps from one drawing: the same
// capitals, regions and borders (either side's list naming the other).
TEST_P(WhereMarksTest, TheAtlasIsTheMapS) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  const EditionMap& map = mapOf(GetParam());
  ASSERT_FALSE(atlas.empty());
  EXPECT_EQ(atlas.width, map.width);
  EXPECT_EQ(atlas.height, map.height);
  const auto count = static_cast<std::size_t>(edition.nationCount());
  for (int n = 1; n <= edition.nationCount(); ++n) {
    const auto& drawn = map.nations[static_cast<std::size_t>(n - 1)];
    const engine::AtlasNation& nation = atlas.of(n);
    EXPECT_EQ(nation.at, (engine::AtlasPoint{drawn.capitalAt.x, drawn.capitalAt.y}));
    EXPECT_EQ(nation.region, drawn.region);
    std::set<int> bordering;
    for (const std::size_t shape : map.neighboursOf(static_cast<std::size_t>(n - 1))) {
      if (shape < count) bordering.insert(static_cast<int>(shape) + 1);
    }
    for (int m = 1; m <= edition.nationCount(); ++m) {
      for (const std::size_t shape : map.neighboursOf(static_cast<std::size_t>(m - 1))) {
        if (shape + 1 == static_cast<std::size_t>(n)) bordering.insert(m);
      }
    }
    const auto listed = atlas.neighboursOf(n);
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), bordering)
        << edition.nations[static_cast<std::size_t>(n - 1)].name;
  }
}

// The cell of each mark's digit on the map, or the panel's size where it
// is not one cell of its own there in reverse video.
std::size_t digitCell(const MapPanel& panel, char digit) {
  std::size_t found = panel.size();
  for (std::size_t cell = terminal::panelCell(terminal::kMapTop - 1, 0);
       cell < terminal::panelCell(terminal::kMapBottom, 0); ++cell) {
    if (panel[cell].glyph != static_cast<char32_t>(digit)) continue;
    if (!panel[cell].inverse || found != panel.size()) return panel.size();
    found = cell;
  }
  return found;
}

std::size_t starCell(const MapPanel& panel) {
  for (std::size_t cell = 0; cell < panel.size(); ++cell) {
    if (panel[cell].glyph == U'*') return cell;
  }
  return panel.size();
}

// Every nation's question, in each style: five digits, each once, in the
// cell where its nation's capital is drawn (the star of a panel answering
// that nation), and no two digits side by side.
TEST_P(WhereMarksTest, EachDigitStandsAtItsPlaceSCapitalInEveryStyle) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  const EditionMap& map = mapOf(GetParam());
  for (const MapStyle style : kStyles) {
    std::vector<std::size_t> stars;
    for (std::size_t i = 0; i < map.nations.size(); ++i) {
      stars.push_back(
          starCell(terminal::mapPanel(map, edition, terminal::Answered{i, true}, style)));
    }
    console::LinearCongruential random;
    for (int n = 1; n <= edition.nationCount(); ++n) {
      engine::ScreenFacts facts;
      facts.screen = engine::KeyScreen::kQuestion;
      facts.kind = engine::QuestionKind::kWhereIs;
      facts.nation = n;
      facts.optionNations = engine::chooseWherePlaces(edition, atlas, n, random);
      for (std::size_t i = 0; i < facts.marks.size(); ++i) {
        facts.marks[i] = atlas.of(facts.optionNations[i]).at;
      }
      const MapPanel panel = terminal::mapPanel(map, edition, terminal::answeredNation(facts),
                                                style, terminal::placeMarks(facts));
      std::vector<std::size_t> cells;
      for (std::size_t i = 0; i < facts.optionNations.size(); ++i) {
        const std::size_t cell = digitCell(panel, static_cast<char>('1' + i));
        const auto place = static_cast<std::size_t>(facts.optionNations[i] - 1);
        EXPECT_EQ(cell, stars[place]) << edition.nations[place].name << " in a question on "
                                      << edition.nations[static_cast<std::size_t>(n - 1)].name;
        cells.push_back(cell);
      }
      for (std::size_t a = 0; a < cells.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
          const bool sameRow =
              cells[a] / terminal::kPanelColumns == cells[b] / terminal::kPanelColumns;
          const auto apart = cells[a] > cells[b] ? cells[a] - cells[b] : cells[b] - cells[a];
          EXPECT_FALSE(sameRow && apart < 2)
              << "marks " << a + 1 << " and " << b + 1 << " side by side asking "
              << edition.nations[static_cast<std::size_t>(n - 1)].name;
        }
      }
    }
  }
}

std::string panelRow(const MapPanel& panel, int row) {
  std::string text;
  for (int column = 0; column < terminal::kPanelColumns; ++column) {
    const char32_t glyph = panel[terminal::panelCell(row - 1, column)].glyph;
    text += glyph < 0x80 ? static_cast<char>(glyph) : '?';
  }
  return text;
}

// While the question waits the line under the map says what the digits
// are; at the panel the nation answered is named as in every kind, the
// marks kept; on any other screen, or in another kind, no marks.
TEST_P(WhereMarksTest, TheMarksStandAtTheQuestionAndItsPanelOnly) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  const EditionMap& map = mapOf(GetParam());
  console::LinearCongruential random;
  engine::ScreenFacts facts;
  facts.kind = engine::QuestionKind::kWhereIs;
  facts.nation = 1;
  facts.optionNations = engine::chooseWherePlaces(edition, atlas, 1, random);
  for (std::size_t i = 0; i < facts.marks.size(); ++i) {
    facts.marks[i] = atlas.of(facts.optionNations[i]).at;
  }
  facts.screen = engine::KeyScreen::kQuestion;
  const MapPanel question = terminal::mapPanel(map, edition, std::nullopt, MapStyle::kLetters,
                                               terminal::placeMarks(facts));
  EXPECT_EQ(terminal::placeMarks(facts).size(), 5u);
  EXPECT_TRUE(panelRow(question, terminal::kMapBottom + 1).starts_with(" 1 to 5: the places"));
  EXPECT_EQ(panelRow(question, 1), std::string(40, ' '));

  facts.screen = engine::KeyScreen::kPanel;
  facts.right = true;
  const auto answered = terminal::answeredNation(facts);
  ASSERT_TRUE(answered.has_value());
  EXPECT_EQ(answered->nation, 0u);
  const MapPanel panel =
      terminal::mapPanel(map, edition, answered, MapStyle::kLetters, terminal::placeMarks(facts));
  EXPECT_NE(panelRow(panel, 1).find(engine::shownNationName(edition.nations[0].name)),
            std::string::npos);
  for (char digit = '1'; digit <= '5'; ++digit) EXPECT_LT(digitCell(panel, digit), panel.size());

  facts.screen = engine::KeyScreen::kIntroduction;
  EXPECT_TRUE(terminal::placeMarks(facts).empty());
  facts.screen = engine::KeyScreen::kQuestion;
  facts.kind = engine::QuestionKind::kNationOf;
  EXPECT_TRUE(terminal::placeMarks(facts).empty());
}

// A wrong place chosen: the map shows the nation chosen, named with its
// capital, and not the one the question asks again.
TEST(WhereMarksAnswerTest, AWrongPlaceShowsTheNationChosen) {
  engine::ScreenFacts facts;
  facts.kind = engine::QuestionKind::kWhereIs;
  facts.screen = engine::KeyScreen::kPanel;
  facts.nation = 28;  // Mali
  facts.optionNations = {33, 28, 29, 49, 19};
  facts.chosen = 1;
  facts.right = false;
  const auto answered = terminal::answeredNation(facts);
  ASSERT_TRUE(answered.has_value());
  EXPECT_EQ(answered->nation, 32u);  // Niger
  EXPECT_TRUE(answered->right);      // its capital named
  facts.kind = engine::QuestionKind::kNationOf;
  facts.optionNations = {33, 28, 29, 49, 0};
  facts.chosen = 5;  // None of the above
  EXPECT_FALSE(terminal::answeredNation(facts).has_value());
  facts.kind = engine::QuestionKind::kTypeCapital;
  facts.chosen = 0;
  facts.optionNations = {};
  ASSERT_TRUE(terminal::answeredNation(facts).has_value());
  EXPECT_EQ(terminal::answeredNation(facts)->nation, 27u);
  EXPECT_FALSE(terminal::answeredNation(facts)->right);  // "capital at *"
}

INSTANTIATE_TEST_SUITE_P(Classic, WhereMarksTest,
                         ::testing::ValuesIn(testing_support::classicEditions()),
                         testing_support::editionName);
INSTANTIATE_TEST_SUITE_P(Today, WhereMarksTest,
                         ::testing::ValuesIn(testing_support::todayEditions()),
                         testing_support::editionName);

}  // namespace
