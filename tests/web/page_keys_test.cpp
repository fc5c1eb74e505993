/*
 * Pins what the page says about and does with the quiz's keys: the on-screen keys, the keys each
 * table row sends, the three texts and the number codes. The first tests read the engine's own key
 * table, so a change of keys there shows up here as a failed expectation. One test passes a table
 * of its own to show that the texts are built from the rows. The last sends keys to page codes and
 * back, since the page passes a key to the drill as a single integer.
 */
#include "web/page_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/keyboard.h"
#include "console/scan_codes.h"
#include "engine/screen_keys.h"
#include "web/page_data.h"
#include "web/page_protocol.h"

namespace {

using Phase = web::ScreenMeaning::Phase;
using Acts = std::vector<std::pair<Phase, std::string>>;

// The keys under the grid: the digits at a question, the space bar that
// begins and goes on, one X for both of its cases, Esc at a question.
TEST(PageKeysTest, TheOnScreenKeysAreThoseTheScreensTake) {
  struct Shown {
    std::string name;
    std::string label;
    int code;
    bool wide;
    Acts acts;
  };
  std::vector<Shown> expected;
  // A digit serves as name, label and act, and its code is the character itself, so '1' is 49. It
  // acts at a question and nowhere else.
  for (const char digit : std::string("12345")) {
    expected.push_back({std::string(1, digit), std::string(1, digit), digit, false,
                        Acts{{Phase::kQuestion, std::string(1, digit)}}});
  }
  // One key with two acts: the same code, 32, begins at the introduction and goes on at the panel,
  // under a different word in each phase.
  expected.push_back({"space", "Space", ' ', true,
                      Acts{{Phase::kIntroduction, "Begin"}, {Phase::kPanel, "Space"}}});
  expected.push_back({"x", "X", 'x', false, Acts{{Phase::kPanel, "X"}}});
  expected.push_back({"escape", "Esc", 27, false, Acts{{Phase::kQuestion, "Esc"}}});

  const std::vector<web::OnScreenKey> keys = web::onScreenKeys();
  // Asserted rather than expected: the loop below indexes both vectors by i, and a longer keys
  // would read past the end of expected.
  ASSERT_EQ(keys.size(), expected.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].name, expected[i].name);
    EXPECT_EQ(keys[i].label, expected[i].label) << keys[i].name;
    EXPECT_EQ(keys[i].code, expected[i].code) << keys[i].name;
    EXPECT_EQ(keys[i].wide, expected[i].wide) << keys[i].name;
    EXPECT_EQ(keys[i].acts, expected[i].acts) << keys[i].name;
  }
}

TEST(PageKeysTest, AsTheSiteBuildIsHandedThem) {
  const std::string json = web::onScreenKeysJson();
  // Only the start is compared, which fixes the order of the members and puts the key 1 first in
  // the array.
  EXPECT_TRUE(json.starts_with(
      R"([{"key":"1","label":"1","code":49,"wide":false,"acts":{"question":"1"}},)"))
      << json;
  // A key that acts in two phases gets one member for each phase inside "acts".
  EXPECT_NE(json.find(R"({"key":"space","label":"Space","code":32,"wide":true,)"
                      R"("acts":{"introduction":"Begin","panel":"Space"}})"),
            std::string::npos)
      << json;
}

// The accessible layer's buttons send the on-screen key of their row: the
// space bar where any key begins, the lower case of a letter the row names
// in both cases.
TEST(PageKeysTest, EachRowSendsItsOnScreenKeys) {
  using Names = std::vector<std::string>;
  struct Row {
    Phase screen;
    std::string does;
    Names sends;
  };
  // The order counts, as rows are compared index by index. The introduction's row names no key of
  // its own in the table yet sends the space bar, and the panel's end sends "x" once for its two
  // cases.
  const Row expected[] = {
      {Phase::kIntroduction, "begin", {"space"}},
      {Phase::kQuestion, "answer", {"1", "2", "3", "4", "5"}},
      {Phase::kQuestion, "end", {"escape"}},
      {Phase::kPanel, "goOn", {"space"}},
      {Phase::kPanel, "end", {"x"}},
  };
  const std::vector<web::PageKeyRow> rows = web::pageKeyRows();
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].screen, expected[i].screen) << i;
    EXPECT_EQ(rows[i].does, expected[i].does) << i;
    EXPECT_EQ(rows[i].sends, expected[i].sends) << i;
  }
  const std::string json = web::keyRowsJson();
  EXPECT_TRUE(json.starts_with(R"([{"screen":"introduction","does":"begin","sends":["space"]},)"))
      << json;
  EXPECT_TRUE(json.ends_with(R"({"screen":"panel","does":"end","sends":["x"]}])")) << json;
}

// The page's texts name each row's keys as the help does, a letter's two
// cases once, with the words of the one table of what keys do.
TEST(PageKeysTest, TheTextsNameTheKeysOfTheTable) {
  const web::PageKeyTexts texts = web::pageKeyTexts();
  EXPECT_EQ(texts.help,
            "Keys typed here go to the drill: any key starts the quiz from the introduction; "
            "1 to 5 answers the question with that option; Esc ends the quiz at a question; "
            "Space goes on from the score panel to the next question; and X ends the quiz at "
            "the score panel.");
  EXPECT_EQ(texts.play,
            "Tap an answer or type its number, then tap or type Space to continue; tap or type "
            "Esc or X to end.");
  EXPECT_EQ(texts.panel, "Space to continue, X to end");
  // The texts are spliced in unescaped, which holds because none of them contains a quote or a
  // backslash.
  EXPECT_EQ(web::keyTextsJson(texts), R"({"help":")" + texts.help + R"(","play":")" + texts.play +
                                          R"(","panel":"Space to continue, X to end"})");
}

// A key added to a row is named wherever that row's keys are.
TEST(PageKeysTest, AKeyAddedToARowIsNamedInEveryText) {
  namespace keys = engine::screen_keys;
  // Four keys but two letters: the texts must give "X or Q", folding each pair of cases into one
  // capital.
  static constexpr std::string_view panelEnd[] = {"X", "x", "Q", "q"};
  static constexpr engine::ScreenKeyRow rows[] = {
      {engine::KeyScreen::kIntroduction, engine::KeyMeaning::kBegin, {}},
      {engine::KeyScreen::kQuestion, engine::KeyMeaning::kAnswer, keys::kAnswerKeys},
      {engine::KeyScreen::kQuestion, engine::KeyMeaning::kEnd, keys::kQuestionEndKeys},
      {engine::KeyScreen::kPanel, engine::KeyMeaning::kGoOn, keys::kPanelGoOnKeys},
      {engine::KeyScreen::kPanel, engine::KeyMeaning::kEnd, panelEnd},
  };
  // An empty fault means the table is valid. Checked at compile time, so the texts below are never
  // tried on a table the engine would refuse.
  static_assert(engine::keyTableFault(rows).empty());
  const web::PageKeyTexts texts = web::pageKeyTexts(rows);
  EXPECT_TRUE(texts.help.ends_with("; and X or Q ends the quiz at the score panel.")) << texts.help;
  // The play text merges the end keys of both screens, Esc from the question and X, Q from the
  // panel, with commas up to the last and "or" before it.
  EXPECT_TRUE(texts.play.ends_with("tap or type Esc, X or Q to end.")) << texts.play;
  EXPECT_EQ(texts.panel, "Space to continue, X or Q to end");
}

TEST(PageKeysTest, KeysGoToThePageAsCodesAndBack) {
  namespace scan = console::scan;
  // One sample of each sort: plain ASCII, a control character, a byte above 0x7f, and extended
  // keys.
  for (const std::string& key :
       {std::string("1"), std::string(" "), std::string("\x1b"), std::string("\xe9"),
        console::extendedKey(scan::kF1), console::extendedKey(scan::kF12)}) {
    EXPECT_EQ(web::keyOfPageCode(web::pageKeyCode(key)), key) << testing::PrintToString(key);
  }
  // An extended key's code is its scan code added to a fixed base, which keeps it apart from the
  // character codes.
  EXPECT_EQ(web::pageKeyCode(console::extendedKey(scan::kUp)),
            web::protocol::kExtendedKey + scan::kUp);
  // The code must be 233. Where char is signed, converting the byte without going through unsigned
  // char would give -23.
  EXPECT_EQ(web::pageKeyCode("\xe9"), 0xe9);
}

}  // namespace
