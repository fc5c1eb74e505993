// A where-question's marks on the terminal's map: the edition's atlas is
// its map's, and each digit stands in its own place on the map, inside the
// nation it stands for, in every style and at every size.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/random.h"
#include "editions/maps/edition_map.h"
#include "engine/nation_options.h"
#include "terminal/map_dots.h"
#include "terminal/map_picture.h"
#include "testing/catalogue_editions.h"

namespace {

using editions::maps::EditionMap;
using terminal::MapPanel;
using terminal::MapStyle;
using testing_support::NamedEdition;

const EditionMap& mapOf(const NamedEdition& named) {
  const EditionMap* map = editions::maps::findMap(named.program, named.era());
  if (map == nullptr) throw std::runtime_error("no map for " + named.name);
  return *map;
}

constexpr MapStyle kStyles[] = {MapStyle::kBraille, MapStyle::kBlocks, MapStyle::kLetters};

// The least panel, beside a 40-column screen in an 80 by 24 terminal, and
// one of a larger window.
constexpr std::pair<int, int> kSizes[] = {{terminal::kLeastPanelColumns, terminal::kLeastPanelRows},
                                          {90, 40}};

class WhereMarksTest : public ::testing::TestWithParam<NamedEdition> {};

// The generator writes the atlas beside the maps from one drawing: the same
// regions, points and borders.
TEST_P(WhereMarksTest, TheAtlasIsTheMapS) {
  const engine::Atlas& atlas = *GetParam().atlas;
  const EditionMap& map = mapOf(GetParam());
  ASSERT_EQ(atlas.nations.size(), map.nations.size());
  EXPECT_EQ(atlas.width, map.width);
  EXPECT_EQ(atlas.height, map.height);
  for (std::size_t k = 0; k < map.nations.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    const auto& drawn = map.nations[k];
    EXPECT_EQ(atlas.of(n).at, (engine::AtlasPoint{drawn.centre.x, drawn.centre.y}));
    EXPECT_EQ(atlas.of(n).region, drawn.region);
    EXPECT_EQ(atlas.of(n).shortName.empty() ? map.name(k) : atlas.of(n).shortName,
              map.shortName(k));
    std::set<int> bordering;
    for (const std::size_t other : map.neighboursOf(k))
      bordering.insert(static_cast<int>(other) + 1);
    const auto listed = atlas.neighboursOf(n);
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), bordering) << map.name(k);
  }
}

// The smallest map the terminal draws is no smaller than the one the
// engine keeps the marks legible on.
TEST_P(WhereMarksTest, TheLeastMapHoldsTheMarksApart) {
  const terminal::PanelLayout layout = terminal::panelLayout(
      mapOf(GetParam()), terminal::kLeastPanelColumns, terminal::kLeastPanelRows);
  EXPECT_GE(layout.textColumns, engine::kMarkMapColumns);
  EXPECT_GE(layout.mapRows, engine::kMarkMapRows);
}

// Where a digit stands on the map: its row and column, each once, in
// reverse video; nothing where it is not so.
std::optional<std::pair<int, int>> digitAt(const MapPanel& panel,
                                           const terminal::PanelLayout& layout, char digit) {
  std::optional<std::pair<int, int>> found;
  for (int row = layout.mapTop; row < layout.mapTop + layout.mapRows; ++row) {
    for (int column = 1; column < panel.columns(); ++column) {
      if (panel.at(row, column).glyph != static_cast<char32_t>(digit)) continue;
      if (!panel.at(row, column).inverse || found) return std::nullopt;
      found = {row, column};
    }
  }
  return found;
}

// Whether a cell of a panel drawn for a nation answered shows that nation:
// its fill, or its capital's star. A braille cell of the nation may hold a
// neighbour's outline too, and is then bold like the neighbour's own: there
// the dots of the map say whose it is.
bool showsTheNation(const terminal::MapCell& cell, MapStyle style, const terminal::MapDots& braille,
                    int mapRow, int column, std::size_t nation) {
  if (cell.glyph == U'*') return true;
  switch (style) {
    case MapStyle::kBraille:
      for (int dx = 0; dx < 2; ++dx) {
        for (int dy = 0; dy < 4; ++dy) {
          if (braille.owner((column - 1) * 2 + dx, mapRow * 4 + dy) == static_cast<int>(nation)) {
            return cell.glyph > 0x2800 && cell.glyph <= 0x28ff;
          }
        }
      }
      return false;
    case MapStyle::kBlocks:
      return cell.glyph == U'\u2588' || cell.glyph == U'\u2580' || cell.glyph == U'\u2584';
    case MapStyle::kLetters:
      break;
  }
  return cell.glyph == U'#';
}

// Every nation's question, in each style, at the least size and a larger
// one: five digits, each once, in a cell of the nation it stands for (one
// that the map drawn for that nation shows it in), or where the nation is
// thin at that scale, beside one; and no two side by side in a row.
TEST_P(WhereMarksTest, EachDigitStandsInsideItsNationInEveryStyle) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  const EditionMap& map = mapOf(GetParam());
  int insideCount = 0;
  int markCount = 0;
  for (const auto& [columns, rows] : kSizes) {
    const terminal::PanelLayout layout = terminal::panelLayout(map, columns, rows);
    // The dots of the braille map, as its panel draws them.
    const terminal::MapDots braille(map, layout.textColumns * 2, layout.mapRows * 4, 1.0);
    for (const MapStyle style : kStyles) {
      std::vector<MapPanel> answered;
      for (std::size_t k = 0; k < map.nations.size(); ++k) {
        answered.push_back(
            terminal::mapPanel(map, terminal::Answered{k, true}, style, columns, rows));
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
        const MapPanel panel = terminal::mapPanel(map, terminal::answeredNation(facts), style,
                                                  columns, rows, terminal::placeMarks(facts));
        std::vector<std::pair<int, int>> cells;
        for (std::size_t i = 0; i < facts.optionNations.size(); ++i) {
          const auto place = static_cast<std::size_t>(facts.optionNations[i] - 1);
          const auto at = digitAt(panel, layout, static_cast<char>('1' + i));
          SCOPED_TRACE(std::string(map.name(place)) + " in a question on " +
                       std::string(map.name(static_cast<std::size_t>(n - 1))) + " at " +
                       std::to_string(columns) + "x" + std::to_string(rows) + " style " +
                       std::to_string(static_cast<int>(style)));
          ASSERT_TRUE(at.has_value());
          const MapPanel& own = answered[place];
          const auto shows = [&](int row, int column) {
            return showsTheNation(own.at(row, column), style, braille, row - layout.mapTop, column,
                                  place);
          };
          bool inside = shows(at->first, at->second);
          bool beside = false;
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              const int row = at->first + dy;
              const int column = at->second + dx;
              if (row < layout.mapTop || row >= layout.mapTop + layout.mapRows || column < 1 ||
                  column >= own.columns()) {
                continue;
              }
              beside = beside || shows(row, column);
            }
          }
          EXPECT_TRUE(inside || beside);
          insideCount += inside ? 1 : 0;
          ++markCount;
          cells.push_back(*at);
        }
        for (std::size_t a = 0; a < cells.size(); ++a) {
          for (std::size_t b = 0; b < a; ++b) {
            const int apart = std::abs(cells[a].second - cells[b].second);
            EXPECT_FALSE(cells[a].first == cells[b].first && apart < 2)
                << "marks " << a + 1 << " and " << b + 1 << " side by side asking "
                << map.name(static_cast<std::size_t>(n - 1));
          }
        }
      }
    }
  }
  // Beside rather than in, only now and then.
  EXPECT_GT(insideCount, markCount * 95 / 100);
}

std::string panelRow(const MapPanel& panel, int row) {
  std::string text;
  for (int column = 0; column < panel.columns(); ++column) {
    const char32_t glyph = panel.at(row, column).glyph;
    text += glyph < 0x80 ? static_cast<char>(glyph) : '?';
  }
  return text;
}

// While the question waits the row under the map says what the digits
// are; at the panel the nation answered is named as in every kind, the
// marks kept; on any other screen, or in another kind, no marks.
TEST_P(WhereMarksTest, TheMarksStandAtTheQuestionAndItsPanelOnly) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  const EditionMap& map = mapOf(GetParam());
  constexpr int kColumns = terminal::kLeastPanelColumns;
  constexpr int kRows = terminal::kLeastPanelRows;
  const terminal::PanelLayout layout = terminal::panelLayout(map, kColumns, kRows);
  console::LinearCongruential random;
  engine::ScreenFacts facts;
  facts.kind = engine::QuestionKind::kWhereIs;
  facts.nation = 1;
  facts.optionNations = engine::chooseWherePlaces(edition, atlas, 1, random);
  for (std::size_t i = 0; i < facts.marks.size(); ++i) {
    facts.marks[i] = atlas.of(facts.optionNations[i]).at;
  }
  facts.screen = engine::KeyScreen::kQuestion;
  EXPECT_EQ(terminal::placeMarks(facts).size(), 5u);
  const MapPanel question = terminal::mapPanel(map, std::nullopt, MapStyle::kLetters, kColumns,
                                               kRows, terminal::placeMarks(facts));
  EXPECT_TRUE(panelRow(question, layout.capitalRow).starts_with(" 1 to 5: the places"));
  EXPECT_EQ(panelRow(question, 0), std::string(kColumns, ' '));

  facts.screen = engine::KeyScreen::kPanel;
  facts.right = true;
  const auto answered = terminal::answeredNation(facts);
  ASSERT_TRUE(answered.has_value());
  EXPECT_EQ(answered->nation, 0u);
  const MapPanel panel = terminal::mapPanel(map, answered, MapStyle::kLetters, kColumns, kRows,
                                            terminal::placeMarks(facts));
  EXPECT_NE(panelRow(panel, 0).find(std::string(map.name(0))), std::string::npos);
  EXPECT_TRUE(panelRow(panel, layout.capitalRow).starts_with(" capital "));
  for (char digit = '1'; digit <= '5'; ++digit) EXPECT_TRUE(digitAt(panel, layout, digit));

  facts.screen = engine::KeyScreen::kIntroduction;
  EXPECT_TRUE(terminal::placeMarks(facts).empty());
  facts.screen = engine::KeyScreen::kQuestion;
  facts.kind = engine::QuestionKind::kNationOf;
  EXPECT_TRUE(terminal::placeMarks(facts).empty());
}

// A wrong place chosen: the map shows the nation chosen, named with its
// capital, and not the one the question asks again; "None of the above"
// shows none; a typed answer wrong shows the nation asked, its capital
// unnamed.
TEST(WhereMarksAnswerTest, AWrongAnswerShowsTheNationChosen) {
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
  facts.chosen = 5;
  EXPECT_FALSE(terminal::answeredNation(facts).has_value());
  facts.kind = engine::QuestionKind::kTypeCapital;
  facts.chosen = 0;
  facts.optionNations = {};
  ASSERT_TRUE(terminal::answeredNation(facts).has_value());
  EXPECT_EQ(terminal::answeredNation(facts)->nation, 27u);
  EXPECT_FALSE(terminal::answeredNation(facts)->right);
}

INSTANTIATE_TEST_SUITE_P(Classic, WhereMarksTest,
                         ::testing::ValuesIn(testing_support::classicEditions()),
                         testing_support::editionName);
INSTANTIATE_TEST_SUITE_P(Today, WhereMarksTest,
                         ::testing::ValuesIn(testing_support::todayEditions()),
                         testing_support::editionName);

}  // namespace
