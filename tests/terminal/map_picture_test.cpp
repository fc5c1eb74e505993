#include "terminal/map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Neighbours drawn from different sources (a subdivision, a shape of the
// atlas) may leave this much between their outlines, in map units.
constexpr double kTouchUnits = 2;

// The least panel, beside a 40-column screen in an 80 by 24 terminal.
constexpr int kLeastColumns = terminal::kLeastPanelColumns;
constexpr int kLeastRows = terminal::kLeastPanelRows;

const EditionMap& mapOf(const NamedEdition& named) {
  const EditionMap* map = editions::maps::findMap(named.program, named.era());
  if (map == nullptr) throw std::runtime_error("no map for " + named.name);
  return *map;
}

// Even-odd rule: counts the edges crossed by a ray running from the point towards greater x. The
// flag carries over from ring to ring, so a ring inside another cuts a hole. In a square from
// (0,0) to (10,10), the point (5,5) crosses only the edge at x = 10 and is inside.
bool insideShape(const EditionMap& map, std::size_t shape, MapPoint at) {
  bool inside = false;
  for (const auto& ring : map.ringsOf(shape)) {
    // Starting j at the last point includes the edge that closes the ring.
    for (std::uint32_t i = 0, j = ring.count - 1; i < ring.count; j = i++) {
      const MapPoint a = map.point(ring.first + i);
      const MapPoint b = map.point(ring.first + j);
      // One end must be strictly below the other in this comparison, so a level edge is skipped
      // before the division by b.y - a.y, and a corner shared by two edges is not counted twice as
      // the ray passes through.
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
  // A shape without rings keeps this value, so it never counts as close to a point.
  double nearest = INFINITY;
  for (const auto& ring : map.ringsOf(shape)) {
    for (std::uint32_t i = 0; i < ring.count; ++i) {
      const MapPoint a = map.point(ring.first + i);
      const MapPoint b = map.point(ring.first + (i + 1) % ring.count);
      const double dx = b.x - a.x;
      const double dy = b.y - a.y;
      const double length = dx * dx + dy * dy;
      // The length is squared, which makes t the fraction along the edge of the point's
      // projection; clamping keeps it between the ends. For an edge from (0,0) to (10,0) and a
      // point (13,4), t is 130 / 100, cut to 1, and the distance is 5. A zero-length edge would
      // otherwise divide by zero.
      const double t =
          length == 0 ? 0 : std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / length, 0.0, 1.0);
      nearest = std::min(nearest, std::hypot(a.x + t * dx - at.x, a.y + t * dy - at.y));
    }
  }
  return nearest;
}

// The nearest one shape's outline comes to another's.
double unitsBetween(const EditionMap& map, std::size_t a, std::size_t b) {
  double nearest = INFINITY;
  for (const auto& ring : map.ringsOf(a)) {
    for (std::uint32_t i = 0; i < ring.count; ++i) {
      nearest = std::min(nearest, unitsToOutline(map, b, map.point(ring.first + i)));
    }
  }
  return nearest;
}

// A row of the panel as plain text, after the blank column.
std::string panelRow(const MapPanel& panel, int row) {
  std::string text;
  for (int column = 1; column < panel.columns(); ++column) {
    const char32_t glyph = panel.at(row, column).glyph;
    text += glyph < 0x80 ? static_cast<char>(glyph) : '?';
  }
  return text;
}

class EditionMapTest : public ::testing::TestWithParam<NamedEdition> {};

TEST_P(EditionMapTest, HoldsEveryNationInTableOrderAsTheScreensNameIt) {
  const engine::Edition& edition = *GetParam().edition;
  const EditionMap& map = mapOf(GetParam());
  ASSERT_EQ(map.nations.size(), static_cast<std::size_t>(edition.nationCount()));
  ASSERT_GE(map.shapes.size(), map.nations.size());
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    const std::string shown = engine::shownNationName(edition.nations[i].name);
    EXPECT_EQ(map.name(i), shown);
    EXPECT_TRUE(map.shapes[i].ringCount > 0 || map.nations[i].small) << shown;
    EXPECT_EQ(map.nations[i].capital, edition.nations[i].capital);
    EXPECT_FALSE(map.nations[i].region.empty()) << shown;
    // Its own name where an option's line holds it, a shorter one else.
    if (shown.size() <= editions::maps::kOptionColumns) {
      EXPECT_EQ(map.shortName(i), shown);
    } else {
      EXPECT_LE(map.shortName(i).size(), editions::maps::kOptionColumns) << shown;
    }
  }
}

TEST_P(EditionMapTest, EveryCapitalAndCentreLiesInItsOwnNation) {
  const engine::Edition& edition = *GetParam().edition;
  const EditionMap& map = mapOf(GetParam());
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    const MapPoint at = map.nations[i].capitalAt;
    EXPECT_TRUE(at.x >= 0 && at.x <= map.width && at.y >= 0 && at.y <= map.height)
        << edition.nations[i].capital << " off the map";
    if (map.nations[i].small) continue;  // drawn as a ring about the capital
    EXPECT_TRUE(insideShape(map, i, at) || unitsToOutline(map, i, at) <= kCoastUnits)
        << edition.nations[i].capital << " lies outside " << edition.nations[i].name;
    EXPECT_TRUE(insideShape(map, i, map.nations[i].centre)) << edition.nations[i].name;
  }
}

// Nations of the edition that border each other are drawn touching (a
// nation drawn as a ring, its capital near the other), and a neighbour named
// beyond the edition's region is none of its nations.
TEST_P(EditionMapTest, NeighboursTouchAndThoseBeyondAreNoNationOfTheEdition) {
  const EditionMap& map = mapOf(GetParam());
  const auto touch = [&](std::size_t a, std::size_t b) {
    if (map.shapes[a].ringCount == 0) {
      const MapPoint at = map.nations[a].capitalAt;
      return insideShape(map, b, at) || unitsToOutline(map, b, at) <= kCoastUnits;
    }
    return std::min(unitsBetween(map, a, b), unitsBetween(map, b, a)) <= kTouchUnits;
  };
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    for (const std::size_t n : map.neighboursOf(i)) {
      EXPECT_TRUE(map.shapes[n].ringCount == 0 ? touch(n, i) : touch(i, n))
          << map.name(i) << " and " << map.name(n);
    }
    for (const std::string_view beyond : map.beyondOf(i)) {
      for (std::size_t k = 0; k < map.nations.size(); ++k) {
        EXPECT_NE(map.name(k), beyond) << map.name(i);
      }
    }
  }
}

// The words of some rows of a panel, one blank between them.
std::string panelWords(const MapPanel& panel, int from, int to) {
  std::string words;
  for (int row = from; row < to; ++row) {
    for (const char ch : panelRow(panel, row) + " ") {
      if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
    }
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

std::size_t capitalCount(const MapPanel& panel, int& row, int& column) {
  std::size_t count = 0;
  for (int r = 0; r < panel.rows(); ++r) {
    for (int c = 0; c < panel.columns(); ++c) {
      if (panel.at(r, c).glyph != U'*') continue;
      ++count;
      row = r;
      column = c;
    }
  }
  return count;
}

TEST_P(EditionMapTest, ThePanelDrawsTheNationAnsweredAndNoOther) {
  const engine::Edition& edition = *GetParam().edition;
  const EditionMap& map = mapOf(GetParam());
  const auto layout = terminal::panelLayout(map, kLeastColumns, kLeastRows);
  std::vector<MapPanel> panels;
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    panels.push_back(
        terminal::mapPanel(map, Answered{i, true}, MapStyle::kLetters, kLeastColumns, kLeastRows));
  }
  std::vector<std::array<int, 2>> capitals(map.nations.size());
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    ASSERT_EQ(capitalCount(panels[i], capitals[i][0], capitals[i][1]), 1U) << map.name(i);
  }
  // A cell of letters is this many map units high; a capital closer than
  // that to the nation may share a cell with it.
  const double cellUnits = 2 * std::max(map.width / static_cast<double>(layout.textColumns),
                                        map.height / (2.0 * layout.mapRows));
  for (std::size_t i = 0; i < map.nations.size(); ++i) {
    const MapPanel& panel = panels[i];
    const std::string name(map.name(i));
    EXPECT_EQ(panelWords(panel, 0, layout.titleRows),
              name + ", in " + std::string(map.nations[i].region));
    const std::string capitalRow = panelRow(panel, layout.capitalRow);
    EXPECT_EQ(capitalRow, "capital " + std::string(edition.nations[i].capital) +
                              std::string(31 - edition.nations[i].capital.size(), ' '))
        << name;
    int filled = 0;
    for (int row = layout.mapTop; row < layout.mapTop + layout.mapRows; ++row) {
      for (const char ch : panelRow(panel, row)) filled += ch == '#' ? 1 : 0;
    }
    EXPECT_GT(filled, 0) << name;  // its shape, or the ring of one too small
    // Where the capitals of nations well away from it stand, nothing is
    // filled: the nation drawn is the one answered.
    for (std::size_t j = 0; j < map.nations.size(); ++j) {
      const auto [row, column] = capitals[j];
      // Beside its own capital a nation may be drawn as a ring.
      const bool near =
          std::abs(column - capitals[i][1]) <= 3 && std::abs(row - capitals[i][0]) <= 3;
      const MapPoint other = map.nations[j].capitalAt;
      if (j == i || near || insideShape(map, i, other) ||
          unitsToOutline(map, i, other) < cellUnits) {
        continue;
      }
      EXPECT_NE(panel.at(row, column).glyph, U'#') << name << " at " << edition.nations[j].capital;
    }
  }
}

// However many they are, every neighbour is named, the words wrapped over
// the rows under the map, in the least panel and in a wide one.
TEST_P(EditionMapTest, TheNeighbourLineWrapsAndNamesEveryNeighbour) {
  const EditionMap& map = mapOf(GetParam());
  for (const auto& [columns, rows] : {std::pair{kLeastColumns, kLeastRows}, std::pair{120, 50}}) {
    const auto layout = terminal::panelLayout(map, columns, rows);
    EXPECT_GE(layout.mapRows, rows / 2) << columns;
    for (std::size_t i = 0; i < map.nations.size(); ++i) {
      const MapPanel panel =
          terminal::mapPanel(map, Answered{i, false}, MapStyle::kBraille, columns, rows);
      std::vector<std::string_view> names;
      for (const auto n : map.neighboursOf(i)) names.push_back(map.name(n));
      for (const auto name : map.beyondOf(i)) names.push_back(name);
      const std::string joined = panelWords(panel, layout.capitalRow + 1, rows);
      for (const auto name : names) {
        EXPECT_NE(joined.find(std::string(name)), std::string::npos)
            << map.name(i) << " " << columns << ": " << name << " in " << joined;
      }
      if (names.empty()) {
        EXPECT_EQ(joined.find("no land borders"), 0U) << map.name(i);
      }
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
// engine's nation like any other, named single-spaced; a wrong answer
// leaves the capital unnamed.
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
  const EditionMap& map = *editions::maps::findMap("europe", engine::Era::kClassic);
  const auto layout = terminal::panelLayout(map, kLeastColumns, kLeastRows);
  const MapPanel panel =
      terminal::mapPanel(map, answered, MapStyle::kBraille, kLeastColumns, kLeastRows);
  EXPECT_EQ(panelRow(panel, layout.capitalRow).find("Moscow"), std::string::npos);
  EXPECT_EQ(panelRow(panel, 0), "Union of Soviet Socialist Republics    ");
  EXPECT_EQ(panelRow(panel, 1).substr(0, 10), "(USSR), in");
}

// The name must be "linux" itself or go on with a hyphen: "linuxish" would fail a plain prefix
// match. With the second argument false, even the console gets letters.
TEST(MapStyleTest, BrailleInUtf8BlocksOnTheLinuxConsoleLettersOtherwise) {
  EXPECT_EQ(terminal::mapStyleFor("xterm-256color", true), MapStyle::kBraille);
  EXPECT_EQ(terminal::mapStyleFor("linux", true), MapStyle::kBlocks);
  EXPECT_EQ(terminal::mapStyleFor("linux-16color", true), MapStyle::kBlocks);
  EXPECT_EQ(terminal::mapStyleFor("linux", false), MapStyle::kLetters);
  EXPECT_EQ(terminal::mapStyleFor("xterm", false), MapStyle::kLetters);
  EXPECT_EQ(terminal::mapStyleFor("linuxish", true), MapStyle::kBraille);
}

}  // namespace
