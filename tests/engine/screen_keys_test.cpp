// The keys each screen takes: what the table gives each key, and the faults
// its compile-time check finds in a table.

#include "engine/screen_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/scan_codes.h"

namespace {

using engine::KeyMeaning;
using engine::KeyScreen;
using engine::ScreenKeyRow;

// The cases sit at the edges: 0 and 6 beside the answers, and Esc and x each on a screen where
// they end the quiz and on one where they do nothing.
TEST(ScreenKeysTest, EachScreenTakesItsKeysAndIgnoresTheRest) {
  const std::string f1 = console::extendedKey(console::scan::kF1);
  struct Case {
    KeyScreen screen;
    std::string key;
    std::optional<KeyMeaning> meaning;  // nothing: ignored
    // Counted from 0, so key 1 is place 0 and key 5 is place 4. Only answers have it compared.
    std::size_t option = 0;             // an answer's, from 0
  };
  for (const Case& c : {
           Case{KeyScreen::kIntroduction, "a", KeyMeaning::kBegin},
           Case{KeyScreen::kIntroduction, f1, KeyMeaning::kBegin},
           Case{KeyScreen::kQuestion, "1", KeyMeaning::kAnswer, 0},
           Case{KeyScreen::kQuestion, "5", KeyMeaning::kAnswer, 4},
           Case{KeyScreen::kQuestion, "\x1b", KeyMeaning::kEnd},
           Case{KeyScreen::kQuestion, "0", std::nullopt},
           Case{KeyScreen::kQuestion, "6", std::nullopt},
           Case{KeyScreen::kQuestion, "x", std::nullopt},
           Case{KeyScreen::kQuestion, f1, std::nullopt},
           Case{KeyScreen::kPanel, " ", KeyMeaning::kGoOn},
           Case{KeyScreen::kPanel, "X", KeyMeaning::kEnd},
           Case{KeyScreen::kPanel, "x", KeyMeaning::kEnd},
           Case{KeyScreen::kPanel, "\x1b", std::nullopt},
           Case{KeyScreen::kPanel, "1", std::nullopt},
           Case{KeyScreen::kPanel, "\r", std::nullopt},
       }) {
    const auto judged = engine::judgeKey(c.screen, c.key);
    // Must stop the test on a mismatch, because the lines below read both optionals. Past the next
    // line both are known to hold a value.
    ASSERT_EQ(judged.has_value(), c.meaning.has_value()) << testing::PrintToString(c.key);
    if (!judged) continue;
    EXPECT_EQ(judged->meaning(), *c.meaning) << testing::PrintToString(c.key);
    if (*c.meaning == KeyMeaning::kAnswer) {
      EXPECT_EQ(judged->place, c.option) << c.key;
    }
  }
}

TEST(ScreenKeysTest, TheCheckFindsATableTheEngineCannotJudgeBy) {
  using std::string_view_literals::operator""sv;
  // The table rows hold spans, which do not own their keys, so these arrays have to live as long
  // as the tables built from them.
  static constexpr std::string_view kDigits[] = {"1", "2"};
  static constexpr std::string_view kTwice[] = {"1", "1"};
  static constexpr std::string_view kSpace[] = {" "};
  static constexpr std::string_view kLong[] = {"ab"};
  static constexpr std::string_view kEmpty[] = {""};
  // Builds a table whose introduction and panel rows are sound, so a fault found can come only
  // from the two question rows. An empty key list means any key, which is also what leaving out
  // the last argument gives.
  const auto withQuestion = [&](std::span<const std::string_view> keys, KeyMeaning meaning,
                                std::span<const std::string_view> more = {}) {
    return std::vector<ScreenKeyRow>{
        {KeyScreen::kIntroduction, KeyMeaning::kBegin, {}},
        {KeyScreen::kQuestion, meaning, keys},
        {KeyScreen::kQuestion, KeyMeaning::kEnd, more},
        {KeyScreen::kPanel, KeyMeaning::kGoOn, kSpace},
    };
  };
  struct Case {
    std::vector<ScreenKeyRow> rows;
    std::string_view fault;
  };
  // The first case is sound and yields an empty text. A repeated key is found within one row and
  // across two rows of a screen. "ab" is neither a single character nor an extended key, and an
  // empty string means no key at all. The last table has no rows for the question and the panel.
  for (const Case& c : {
           Case{withQuestion(kDigits, KeyMeaning::kAnswer, kSpace), ""sv},
           Case{withQuestion(kTwice, KeyMeaning::kAnswer, kSpace),
                "a key stands twice on a screen"},
           Case{withQuestion(kDigits, KeyMeaning::kAnswer, kDigits),
                "a key stands twice on a screen"},
           Case{withQuestion(kDigits, KeyMeaning::kAnswer, {}),
                "a screen takes any key and other rows too"},
           Case{withQuestion(kDigits, KeyMeaning::kGoOn, kSpace),
                "a row means what its screen does not do"},
           Case{withQuestion(kLong, KeyMeaning::kAnswer, kSpace),
                "a key that waitForKey never gives"},
           Case{withQuestion(kEmpty, KeyMeaning::kAnswer, kSpace),
                "a key that waitForKey never gives"},
           Case{{{KeyScreen::kIntroduction, KeyMeaning::kBegin, {}}}, "a screen takes no key"},
       }) {
    EXPECT_EQ(engine::keyTableFault(c.rows), c.fault);
  }
  // The engine's own table goes through the same function, so a fault would show up here with its
  // text.
  EXPECT_EQ(engine::keyTableFault(engine::kScreenKeys), "");
}

}  // namespace
