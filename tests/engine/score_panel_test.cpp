// The score panel after runs longer than any learner's: counters past seven
// digits print in exponent form, and the rows follow the item rule.

#include "engine/score_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "editions/editions.h"
#include "testing/fakes.h"
#include "testing/screen_text.h"

namespace {

using testing_support::padded;
using testing_support::rowAttributes;
using testing_support::rowText;

struct LongRun {
  engine::Score score;
  std::string rows[3];  // from the edition's scoreRow on
  int reverseEnds[3];   // the last reverse column of each row, 0 for none
};

class LongRunPanelTest : public testing::TestWithParam<LongRun> {};

TEST_P(LongRunPanelTest, CountersPastSevenDigitsUseTheExponentForm) {
  const LongRun& c = GetParam();
  const engine::Edition& edition = editions::africaClassic;
  console::TextScreen screen = testing_support::fortyColumns();
  testing_support::ScriptedKeyboard keys(screen);
  keys.add(" ");
  testing_support::FixedClock clock({0});
  console::LinearCongruential generator;
  testing_support::RecordingEnd end(screen);
  testing_support::CountingDisplay display;
  engine::ScreenFacts facts;
  engine::Platform platform{screen, facts, display, keys, clock, generator, end};

  engine::showScorePanel(edition, c.score, platform);

  for (int i = 0; i < 3; ++i) {
    const int row = edition.scoreRow + i;
    EXPECT_EQ(rowText(screen, row), padded(c.rows[i])) << "row " << row;
    const auto reverse = static_cast<std::size_t>(c.reverseEnds[i]);
    EXPECT_EQ(rowAttributes(screen, row),
              std::string(reverse, 'R') + std::string(40 - reverse, '.'))
        << "row " << row;
  }
  EXPECT_EQ(rowText(screen, edition.promptRow), "Strike the SPACE BAR to continue (or    ");
}

INSTANTIATE_TEST_SUITE_P(Counters, LongRunPanelTest,
                         testing::Values(
                             // The last counts with all their digits, and the first that are not.
                             LongRun{{10'000'000, 9'999'999},
                                     {" 9999999 correct out of 1E+07", " for a score of 99 %", ""},
                                     {31, 31, 0}},
                             // A number that does not fit in the row moves whole to the next one,
                             // and the blanks up to column 31 follow it there.
                             LongRun{{123'456'789, 98'765'432},
                                     {" 9.876543E+07 correct out of", " 1.234568E+08",
                                      " for a score of 80 %"},
                                     {28, 31, 31}},
                             LongRun{{4'000'000'000'000, 4'000'000'000'000},
                                     {" 4E+12 correct out of 4E+12", " for a score of 100 %", ""},
                                     {31, 31, 0}}));

}  // namespace
