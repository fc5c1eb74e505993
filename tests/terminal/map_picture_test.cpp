#include "terminal/map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editions/maps/edition_map.h"
#include "engine/question_screen.h"
#include "engine/screen_texts.h"
#include "testing/catalogue_editions.h"
#include "testing/scripted_run.h"

namespace {

using editions::maps::EditionMap;
using editions::maps::MapPoint;
using terminal::Answered;
using terminal::MapPanel;
using terminal::MapStyle;
using testing_support::NamedEdition;

// A capital on the coast may lie this far off its nation's drawn outline,
// in map units (a map is 600 across).
constexpr double kCoastUnits = 4;

const EditionMap& mapOf(const NamedEdition& named) {
  const EditionMap* map = editions::maps::findMap(named.program, *named.option != '\0');
  if (map == nullptr) throw std::runtime_error("no map for " + named.name);
  return *map;
}

bool insideShape(const EditionMap& map, std::size_t shape, MapPoint at) {
  bool inside = false;
  for (const auto& ring : map.ringsOf(shape)) {
    for (std::uint32_t i = 0, j = ring.count - 1; i < ring.count; j = i++) {
      const MapPoint a = map.point(ring.first + i);
      const MapPoint b = map.point(ring.first + j);
      if ((a.y > at.y) != (b.y > at.y) &&
          at.x < (b.x - a.x) * static_cast<double>(at.y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
  }
  return inside;
}

// To the nearest point of the outline's edges.
double unitsToOutline(const EditionMap& map, std::size_t shape, MapPoint at) {
  double nearest = INFINITY;
  for (const auto& ring : map.ringsOf(shape)) {
    for (std::uint32_t i = 0; i < ring.count; ++i) {
      const MapPoint a = map.point(ring.first + i);
      const MapPoint b = map.point(ring.first + (i + 1) % ring.count);
      const double dx = b.x - a.x;
      const double dy = b.y - a.y;
      const double length = dx * dx + dy * dy;
      const double t =
          length == 0 ? 0 : std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / length, 0.0, 1.0);
      nearest = std::min(nearest, std::hypot(a.x + t * dx - at.x, a.y + t * dy - at.y));
    }
  }
  return nearest;
}

std::string panelRow(const MapPanel& panel, int row) {
  std::string text;
  for (int column = 0; column < terminal::kPanelColumns; ++column) {
    const std::size_t cell = terminal::panelCell(row - 1, column);
    const char32_t glyph = panel[cell].glyph;
    text += glyph < 0x80 ? static_cast<char>(glyph) : '?';
  }
  return text;
}

class EditionMapTest : public ::testing::TestWithParam<NamedEdition> {};

TEST_P(EditionMapTest, HoldsEveryNationInTableOrderWithAShapeOrARing) {
  const engine::Edition& edition = *GetParam().edition;
  const EditionMap& map = mapOf(GetParam());
  ASSERT_EQ(map.nations.size(), static_cast<std::size_t>(edition.nationCount()));
  ASSERT_GE(map.shapes.size(), map.nations.size());
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    EXPECT_EQ(map.shapes[i].name, edition.nations[i].name);
    EXPECT_TRUE(map.shapes[i].ringCount > 0 || map.nations[i].small) << edition.nations[i].name;
    EXPECT_EQ(map.nations[i].capital, edition.nations[i].capital);
    EXPECT_FALSE(map.nations[i].region.empty()) << edition.nations[i].name;
  }
}

TEST_P(EditionMapTest, EveryCapitalLiesInItsOwnNation) {
  const engine::Edition& edition = *GetParam().edition;
  const EditionMap& map = mapOf(GetParam());
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    const MapPoint at = map.nations[i].capitalAt;
    EXPECT_TRUE(at.x >= 0 && at.x <= map.width && at.y >= 0 && at.y <= map.height)
        << edition.nations[i].capital << " off the map";
    if (map.nations[i].small) continue;  // drawn as a ring about the capital
    EXPECT_TRUE(insideShape(map, i, at) || unitsToOutline(map, i, at) <= kCoastUnits)
        << edition.nations[i].capital << " lies outside " << edition.nations[i].name;
  }
}

std::size_t capitalCell(const MapPanel& panel) {
  for (std::size_t cell = 0; cell < panel.size(); ++cell) {
    if (panel[cell].glyph == U'*') return cell;
  }
  return panel.size();
}

TEST_P(EditionMapTest, ThePanelDrawsTheNationAnsweredAndNoOther) {
  const engine::Edition& edition = *GetParam().edition;
  const EditionMap& map = mapOf(GetParam());
  std::vector<MapPanel> panels;
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    panels.push_back(terminal::mapPanel(map, edition, Answered{i, true}, MapStyle::kLetters));
  }
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    const MapPanel& panel = panels[i];
    const std::string name(edition.nations[i].name);
    EXPECT_EQ(panelRow(panel, 1).substr(1, std::min<std::size_t>(name.size(), 36)),
              name.substr(0, 36));
    EXPECT_EQ(panelRow(panel, terminal::kMapBottom + 1).substr(1, 8), "capital ");
    EXPECT_NE(panelRow(panel, terminal::kMapBottom + 1).find(edition.nations[i].capital),
              std::string::npos)
        << name;
    int filled = 0;
    int capitals = 0;
    for (int row = terminal::kMapTop; row <= terminal::kMapBottom; ++row) {
      for (const char ch : panelRow(panel, row)) {
        filled += ch == '#' ? 1 : 0;
        capitals += ch == '*' ? 1 : 0;
      }
    }
    EXPECT_EQ(capitals, 1) << name;
    EXPECT_GT(filled, 0) << name;  // its shape, or the ring of one too small
    // Where the capitals of nations well away from it stand, nothing is
    // filled: the nation drawn is the one answered.
    const std::size_t own = capitalCell(panel);
    const auto columnOf = [](std::size_t cell) {
      return static_cast<int>(cell) % terminal::kPanelColumns;
    };
    const auto rowOf = [](std::size_t cell) {
      return static_cast<int>(cell) / terminal::kPanelColumns;
    };
    for (std::size_t j = 0; j < map.nations.size(); ++j) {
      const std::size_t cell = capitalCell(panels[j]);
      ASSERT_LT(cell, panel.size());
      // Beside its own capital a nation may be drawn as a ring.
      const bool near =
          std::abs(columnOf(cell) - columnOf(own)) <= 3 && std::abs(rowOf(cell) - rowOf(own)) <= 3;
      // A cell of letters is this many map units high; a capital closer than
      // that to the nation may share a cell with it.
      const double cellUnits = 2 * std::max(map.width / 39.0, map.height / 42.0);
      const MapPoint other = map.nations[j].capitalAt;
      if (j == i || near || insideShape(map, i, other) ||
          unitsToOutline(map, i, other) < cellUnits) {
        continue;
      }
      EXPECT_NE(panel[cell].glyph, U'#') << name << " at " << edition.nations[j].capital;
    }
  }
}

// The map takes the nation from the engine's facts: the one the question
// on the screen asks, at the panel only, with the verdict shown.
TEST_P(EditionMapTest, DrawsTheNationTheEngineJudged) {
  const engine::Edition& edition = *GetParam().edition;
  for (const char* answer : {"1", "2", "3", "4", "5"}) {
    testing_support::ScriptedRun atQuestion(edition);
    atQuestion.keys.add({" "});
    atQuestion.play();
    EXPECT_FALSE(terminal::answeredNation(atQuestion.facts).has_value());

    testing_support::ScriptedRun run(edition);
    run.keys.add({" ", answer});
    ASSERT_EQ(run.play(), testing_support::ScriptedRun::Outcome::kWaitingForKey);
    const auto shown = testing_support::readOptions(run.screen);
    ASSERT_TRUE(shown.has_value());
    const engine::NationRow* asked = testing_support::askedNation(edition, *shown);
    ASSERT_NE(asked, nullptr);
    const auto answered = terminal::answeredNation(run.facts);
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(&edition.nations[answered->nation], asked);
    const auto chosen = static_cast<std::size_t>(answer[0] - '1');
    EXPECT_EQ(answered->right, shown->texts[chosen] == asked->capital);
  }
}

INSTANTIATE_TEST_SUITE_P(Classic, EditionMapTest,
                         ::testing::ValuesIn(testing_support::classicEditions()),
                         testing_support::editionName);
INSTANTIATE_TEST_SUITE_P(Today, EditionMapTest,
                         ::testing::ValuesIn(testing_support::todayEditions()),
                         testing_support::editionName);

// A name that wraps over two rows, with a run of blanks inside it, is the
// engine's nation like any other; a wrong answer leaves the capital
// unnamed.
TEST(AnsweredNationTest, TakesALongNameAndAWrongAnswerFromTheFacts) {
  const engine::Edition& edition = *editions::findProgram("europe")->classic;
  std::size_t ussr = 0;
  while (edition.nations[ussr].name.find("(USSR)") == std::string_view::npos) ++ussr;
  engine::ScreenFacts facts;
  facts.screen = engine::KeyScreen::kQuestion;
  facts.nation = static_cast<int>(ussr) + 1;
  EXPECT_FALSE(terminal::answeredNation(facts).has_value());
  facts.screen = engine::KeyScreen::kPanel;
  facts.right = false;
  const auto answered = terminal::answeredNation(facts);
  ASSERT_TRUE(answered.has_value());
  EXPECT_EQ(answered->nation, ussr);
  EXPECT_FALSE(answered->right);
  const MapPanel panel = terminal::mapPanel(*editions::maps::findMap("europe", false), edition,
                                            answered, MapStyle::kBraille);
  EXPECT_EQ(panelRow(panel, terminal::kMapBottom + 1).find("Moscow"), std::string::npos);
  EXPECT_NE(panelRow(panel, 1).find("Union of Soviet Socialist Republics"), std::string::npos);
}

TEST(MapStyleTest, BrailleInUtf8BlocksOnTheLinuxConsoleLettersOtherwise) {
  EXPECT_EQ(terminal::mapStyleFor("xterm-256color", true), MapStyle::kBraille);
  EXPECT_EQ(terminal::mapStyleFor("linux", true), MapStyle::kBlocks);
  EXPECT_EQ(terminal::mapStyleFor("linux-16color", true), MapStyle::kBlocks);
  EXPECT_EQ(terminal::mapStyleFor("linux", false), MapStyle::kLetters);
  EXPECT_EQ(terminal::mapStyleFor("xterm", false), MapStyle::kLetters);
  EXPECT_EQ(terminal::mapStyleFor("linuxish", true), MapStyle::kBraille);
}

}  // namespace
