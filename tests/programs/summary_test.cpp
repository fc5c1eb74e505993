// The summary --summary prints, as text and from the real program after the
// terminal is put back.

#include "programs/summary.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "editions/editions.h"
#include "testing/pty_process.h"

namespace programs {
namespace {

using testing_support::asOnTerminal;
using testing_support::PtyProcess;

engine::RunResult runOf(std::int64_t asked, std::int64_t right, std::vector<int> missed) {
  engine::RunResult run;
  run.score = {asked, right};
  run.missedNations = std::move(missed);
  return run;
}

TEST(SummaryTest, TheLearnModeAddsTheProgressAndTheNationsMovedUp) {
  constexpr int kDay = 20458;
  engine::RunResult run = runOf(6, 4, {2});
  run.progressBefore.resize(33);
  run.progressAfter.resize(33);
  run.progressAfter[0] = {1, kDay + 1};
  run.progressAfter[1] = {1, kDay};
  run.progressAfter[2] = {3, kDay - 1};
  run.nationsMovedUp = 2;
  EXPECT_EQ(learnSummaryText(run, kDay),
            "Progress: 1 of 33 nations known, 2 due today, 30 new.\n"
            "2 nations moved up in this run.\n");
  run.nationsMovedUp = 1;
  EXPECT_TRUE(learnSummaryText(run, kDay + 1).ends_with("\n1 nation moved up in this run.\n"));
}

TEST(SummaryTest, TheScoreThenEachNationMissedWithItsCapital) {
  EXPECT_EQ(summaryText(editions::africaClassic, runOf(3, 1, {9, 6})),
            "1 correct out of 3, for a score of 33 %\n"
            "Missed, with their capitals:\n"
            "  Chad: N'Djamena\n"
            "  Cameroon: Yaounde\n");
  EXPECT_EQ(summaryText(editions::africaClassic, runOf(4, 4, {})),
            "4 correct out of 4, for a score of 100 %\nNo nation missed.\n");
  EXPECT_EQ(summaryText(editions::africaClassic, runOf(0, 0, {})), "No question answered.\n");
  // A name stored with a run of blanks, to wrap on the screen, in one line.
  EXPECT_EQ(summaryText(editions::europeClassic, runOf(1, 0, {30})),
            "0 correct out of 1, for a score of 0 %\n"
            "Missed, with their capitals:\n"
            "  Union of Soviet Socialist Republics (USSR): Moscow\n");
}

// The program's output once it has ended, from `keys` typed all at once
// after the introduction.
std::string outputOfARun(const std::vector<std::string>& arguments, const std::string& keys) {
  PtyProcess::Options options;
  options.environment = {"TERM=xterm-256color"};
  options.arguments = arguments;
  PtyProcess program(std::string(PROGRAM_DIR) + "/africa", options);
  EXPECT_TRUE(program.readUntil("Strike any key to begin ...", 5000)) << program.output();
  program.type(keys);
  const auto status = program.waitForEnd(5000);
  EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << program.output();
  program.readUntilQuiet(50);
  return program.output();
}

// Keys typed ahead, in order: a key for the introduction, a wrong answer,
// the space bar, the same nation wrong again, X.
TEST(SummaryTest, AfterXTheProgramPrintsItOnceTheTerminalIsBack) {
  const std::string output = outputOfARun({"--summary"}, "a5 5x");
  const std::string leftAlternateScreen = "\x1b[?1049l";
  const std::size_t back = output.rfind(leftAlternateScreen);
  ASSERT_NE(back, std::string::npos) << testing::PrintToString(output);
  const std::string after = output.substr(back + leftAlternateScreen.size());
  bool namesANation = false;
  for (const engine::NationRow& nation : editions::africaClassic.nations) {
    namesANation |= after.ends_with(
        asOnTerminal("0 correct out of 2, for a score of 0 %\n"
                     "Missed, with their capitals:\n  " +
                     std::string(nation.name) + ": " + std::string(nation.capital) + "\n"));
  }
  EXPECT_TRUE(namesANation) << testing::PrintToString(after);
}

TEST(SummaryTest, EscAtTheFirstQuestionAndWithoutTheOption) {
  EXPECT_TRUE(outputOfARun({"--summary"}, "a\x1b").ends_with("No question answered.\r\n"));
  const std::string output = outputOfARun({}, "a5 5x");
  EXPECT_EQ(output.find("correct out of", output.rfind("\x1b[?1049l")), std::string::npos)
      << testing::PrintToString(output);
}

}  // namespace
}  // namespace programs
