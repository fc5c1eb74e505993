// The screens of every edition: where the heading, the introduction, the
// question, the verdict, the panel and the prompt land.

#include <gtest/gtest.h>

#include <string>

#include "console/random.h"
#include "editions/editions.h"
#include "testing/catalogue_editions.h"
#include "testing/quiz_run.h"

namespace {

using testing_support::padded;
using testing_support::QuizRun;
using testing_support::rowAttributes;
using testing_support::rowText;
using Outcome = QuizRun::Outcome;

using testing_support::NamedEdition;

// The TEST_P tests below run once per edition, which they read through edition(). The plain TEST
// cases further down reuse this suite name but not the fixture: gtest registers the parameterised
// ones as Editions/EditionLayoutTest, so the two suites stay apart.
class EditionLayoutTest : public testing::TestWithParam<NamedEdition> {
 protected:
  // GetParam is valid only while a parameterised test runs, so neither helper can be used from the
  // plain TEST cases.
  static const engine::Edition& edition() { return *GetParam().edition; }
  static int titleRows() { return static_cast<int>(edition().titleLines.size()); }
};

// No key is queued, so the run stops at the first prompt with the introduction still on the
// screen. One row counter runs on through title, asterisks and text, so a line added to the
// edition moves the rows expected after it.
TEST_P(EditionLayoutTest, IntroductionLinesFollowTheHeading) {
  QuizRun run(edition());
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  int row = 1;
  for (std::string_view title : edition().titleLines) {
    EXPECT_EQ(rowText(run.screen, row++), padded(std::string(title)));
  }
  EXPECT_EQ(rowText(run.screen, row++), std::string(40, '*'));
  for (std::string_view line : edition().introLines) {
    EXPECT_EQ(rowText(run.screen, row), padded(std::string(line))) << "row " << row;
    ++row;
  }
  // The counter goes on from the last introduction line, so stray text on a row between there and
  // the prompt fails.
  for (; row <= 23; ++row) EXPECT_EQ(rowText(run.screen, row), padded("")) << "row " << row;
  EXPECT_EQ(rowText(run.screen, 24), padded("Strike any key to begin ..."));
  EXPECT_EQ(rowText(run.screen, 25), padded(""));
}

// The generator skips as many values as the clock reads: 7 at first, and 20 more after the key
// where warmUpAfterIntro is set, 27 together. A second generator, advanced by the same number,
// then predicts the first nation.
TEST_P(EditionLayoutTest, WarmUpRepeatsAfterTheKeyOnlyWhereTheEditionSaysSo) {
  QuizRun run(edition(), {7, 20});
  run.keys.add("a");
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  const int skipped = edition().warmUpAfterIntro ? 27 : 7;
  EXPECT_EQ(run.clock.readings(), edition().warmUpAfterIntro ? 2u : 1u);

  console::LinearCongruential generator;
  for (int i = 0; i < skipped; ++i) generator.nextRandom();
  // randomIndex counts from 1, hence the n - 1 below. The nations are compared by address, so the
  // one asked must be that very row of the edition's table.
  const int n = console::randomIndex(generator.nextRandom(), edition().nationCount());
  const auto shown = testing_support::readOptions(run.screen);
  ASSERT_TRUE(shown);
  EXPECT_EQ(testing_support::askedNation(edition(), *shown),
            &edition().nations[static_cast<std::size_t>(n - 1)]);
}

// The rows under the heading, after a right and after a wrong answer: with
// two title lines (monsoon) all of them stand one row lower.
TEST_P(EditionLayoutTest, JudgedQuestionScreenRows) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    QuizRun run(edition());
    run.random.then(1, edition().nationCount());  // the first nation: one row for its line
    run.keys.add("a");
    // The right town's place among the options depends on the draws, so the answer is worked out
    // from the screen when the key is asked for.
    run.keys.add(right ? testing_support::rightAnswer(edition())
                       : testing_support::wrongAnswer(edition()));
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);

    for (int row = 1; row <= titleRows(); ++row) {
      EXPECT_EQ(rowText(run.screen, row),
                padded(std::string(edition().titleLines[static_cast<std::size_t>(row - 1)])));
    }
    // With one title line top is 2, which puts the question on row 3, the nation on 4, the options
    // on 6 to 10, the verdict on 14 and the score on 17.
    const int top = titleRows() + 1;  // the asterisks
    const engine::NationRow& nation = edition().nations[0];
    EXPECT_EQ(rowText(run.screen, top), std::string(40, '*'));
    EXPECT_EQ(rowText(run.screen, top + 1), "Which of the following is the capital of");
    EXPECT_EQ(rowText(run.screen, top + 2), padded(std::string(nation.name) + " (1-5)?"));
    EXPECT_EQ(rowText(run.screen, top + 3), padded(""));
    EXPECT_EQ(testing_support::readOptions(run.screen)->firstRow, top + 4);
    for (int j = 1; j <= 5; ++j) {
      // Five spaces, the digit and the dash between blanks make nine characters, so the town
      // starts at index 9.
      EXPECT_EQ(rowText(run.screen, top + 3 + j).substr(0, 9), "     " + std::to_string(j) + " - ");
    }
    EXPECT_EQ(rowText(run.screen, top + 9), padded(""));
    EXPECT_EQ(rowText(run.screen, top + 10).substr(1), std::string(39, ' '));  // the key
    EXPECT_EQ(rowText(run.screen, top + 11), padded(""));
    EXPECT_EQ(rowText(run.screen, top + 12),
              padded(right ? "That is correct." : "Sorry, that is not correct."));
    EXPECT_EQ(rowText(run.screen, top + 13), padded(""));
    EXPECT_EQ(rowText(run.screen, top + 14), padded(""));
    // scoreRow and pleaseWaitRow are fields of their own beside titleLines. A title line added
    // without moving them fails here.
    EXPECT_EQ(edition().scoreRow, top + 15);
    EXPECT_EQ(rowText(run.screen, edition().scoreRow),
              padded(right ? " 1 correct out of 1" : " 0 correct out of 1"));
    // The marked band is a fixed 31 columns and does not follow the text: the score line has 19
    // characters, so 12 blanks after it are marked too.
    EXPECT_EQ(rowAttributes(run.screen, edition().scoreRow),
              std::string(31, 'R') + std::string(9, '.'));
    EXPECT_EQ(rowText(run.screen, edition().scoreRow + 1),
              padded(right ? " for a score of 100 %" : " for a score of 0 %"));
    EXPECT_EQ(rowText(run.screen, edition().promptRow),
              padded("Strike the SPACE BAR to continue (or "));
    EXPECT_EQ(rowText(run.screen, edition().promptRow + 1),
              padded("the X key to end the quiz) ..."));
    EXPECT_EQ(edition().pleaseWaitRow, top + 1);
  }
}

// Where name and capital are spelled alike, a mix-up of the two fields could go unnoticed on other
// screens. A fresh run per nation keeps score and draws from carrying over. An edition without
// such a nation passes with nothing checked.
TEST_P(EditionLayoutTest, NationsNamedLikeTheirCapitalAreJudgedByTheCapital) {
  for (std::size_t i = 0; i < edition().nations.size(); ++i) {
    const engine::NationRow& nation = edition().nations[i];
    if (nation.name != nation.capital) continue;
    QuizRun run(edition());
    run.random.then(static_cast<int>(i) + 1, edition().nationCount());
    run.keys.add("a");
    run.keys.add(testing_support::rightAnswer(edition()));
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    EXPECT_EQ(rowText(run.screen, titleRows() + 3), padded(std::string(nation.name) + " (1-5)?"));
    EXPECT_EQ(rowText(run.screen, titleRows() + 13), padded("That is correct.")) << nation.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionLayoutTest,
                         testing::ValuesIn(testing_support::everyEdition()),
                         testing_support::editionName);

// A nation's line that does not fit 40 columns takes a second row. The Soviet name is padded to
// 40, so its abbreviation starts the next row. Great Britain's has 34 characters, and the 7 of "
// (1-5)?" would make 41, so that part moves down whole, its leading space included.
TEST(EditionLayoutTest, EuropeLongNamesTakeTwoRowsAndPushTheQuestionDown) {
  struct Case {
    int nation;
    const char* row4;
    const char* row5;
  };
  for (const Case& c : {Case{30, "Union of Soviet Socialist Republics     ", "(USSR) (1-5)?"},
                        Case{31, "Great Britain and Northern Ireland", " (1-5)?"}}) {
    QuizRun run(editions::europeClassic);
    // The draw is made among all the nations of the edition, so 33 must equal its nation count for
    // c.nation to come up.
    run.random.then(c.nation, 33);
    run.keys.add("a");
    run.keys.add(testing_support::rightAnswer(editions::europeClassic));
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    EXPECT_EQ(rowText(run.screen, 3), "Which of the following is the capital of");
    EXPECT_EQ(rowText(run.screen, 4), padded(c.row4));
    EXPECT_EQ(rowText(run.screen, 5), padded(c.row5));
    EXPECT_EQ(rowText(run.screen, 6), padded(""));
    // The options start on row 7 instead of 6, and the key and verdict move down with them. The
    // score stays on row 17, so one empty row is left above it instead of two.
    EXPECT_EQ(testing_support::readOptions(run.screen)->firstRow, 7);
    EXPECT_EQ(rowText(run.screen, 12), padded(""));
    EXPECT_EQ(rowText(run.screen, 13).substr(1), std::string(39, ' '));  // the key
    EXPECT_EQ(rowText(run.screen, 14), padded(""));
    EXPECT_EQ(rowText(run.screen, 15), padded("That is correct."));
    EXPECT_EQ(rowText(run.screen, 16), padded(""));
    EXPECT_EQ(rowText(run.screen, 17), padded(" 1 correct out of 1"));
    EXPECT_EQ(rowText(run.screen, 20), padded("Strike the SPACE BAR to continue (or "));
    EXPECT_EQ(rowText(run.screen, 21), padded("the X key to end the quiz) ..."));
  }
}

// The counterpart of the two-row names: these lines still fit one row. Saint Vincent's is the
// tightest, 32 characters and 7 more making 39 of 40.
TEST(EditionLayoutTest, LongestNationLinesAndCities) {
  struct Case {
    const engine::Edition* edition;
    int nation;
    std::string line;
  };
  for (const Case& c : {
           Case{&editions::africaClassic, 8, "Central African Republic (1-5)?"},
           Case{&editions::monsoonClassic, 8, "People's Republic of China (1-5)?"},
           Case{&editions::andesClassic, 24, "Saint Vincent and the Grenadines (1-5)?"},
       }) {
    QuizRun run(*c.edition);
    run.random.then(c.nation, c.edition->nationCount());
    run.keys.add("a");
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    const int row = static_cast<int>(c.edition->titleLines.size()) + 3;
    EXPECT_EQ(rowText(run.screen, row), padded(c.line));
    // An empty row here shows that nothing wrapped.
    EXPECT_EQ(rowText(run.screen, row + 1), padded(""));
  }
  // Grenada's "Petit Martinique Island" ends at column 32 of its option row.
  QuizRun run(editions::andesClassic);
  run.random.then(13, 38);
  run.keys.add("a");
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  // The town's row depends on the draws, so the rows are searched. Without this flag the test
  // would pass when the town is not shown at all.
  bool found = false;
  for (int row = 6; row <= 9; ++row) {
    const std::string text = rowText(run.screen, row);
    if (text.find("Petit Martinique Island") == std::string::npos) continue;
    found = true;
    // Nine characters of prefix and 23 of name end at column 32, leaving 8 blank columns.
    EXPECT_EQ(text.substr(9, 23), "Petit Martinique Island");
    EXPECT_EQ(text.substr(32), std::string(8, ' '));
  }
  EXPECT_TRUE(found);
}

}  // namespace
