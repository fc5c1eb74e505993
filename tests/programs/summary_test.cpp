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

// Checks the texts printed after a run in two ways. The first four tests build a RunResult, or
// stored progress with its counts, in memory and hand it to summaryText, learnSummaryText or
// progressTable. The last two run the africa program on a pseudo-terminal through outputOfARun,
// type keys and look at how its output ends. runOf fills only the score and the missed nations,
// numbered from 1 in the edition's order, so 28 is Mali in the Africa edition.
engine::RunResult runOf(std::int64_t asked, std::int64_t right, std::vector<int> missed) {
  engine::RunResult run;
  run.score = {asked, right};
  run.missedNations = std::move(missed);
  return run;
}

// Each kind's summary is the drill's, its score's line beginning with the
// kind's name; the drill's own has no name before it.
TEST(SummaryTest, AKindOfQuestionNamesItselfBeforeTheScore) {
  const engine::Edition& africa = editions::africaClassic;
  const engine::RunResult run = runOf(4, 3, {28});
  EXPECT_EQ(
      summaryText(africa, run),
      "3 correct out of 4, for a score of 75 %.\nMissed, with their capitals:\n  Mali: Bamako\n");
  for (const auto& [kind, name] : std::vector<std::pair<engine::QuestionKind, std::string>>{
           {engine::QuestionKind::kNationOf, "Nation of the capital"},
           {engine::QuestionKind::kWhereIs, "Where it lies"},
           {engine::QuestionKind::kTypeCapital, "Type the capital"},
       }) {
    EXPECT_EQ(summaryText(africa, run, kind),
              name +
                  ": 3 correct out of 4, for a score of 75 %.\nMissed, with their capitals:\n"
                  "  Mali: Bamako\n");
    EXPECT_EQ(summaryText(africa, runOf(0, 0, {}), kind), name + ": No question answered.\n");
  }
}

TEST(SummaryTest, TheLearnModeNamesTheNationsMovedUpAndMetAndWhenToComeBack) {
  constexpr int kDay = 20458;  // 2026-01-05
  // The score and the missed nation are set but must not show: this summary speaks only of
  // progress, nations moved up, nations met and the lesson.
  engine::RunResult run = runOf(6, 4, {2});
  run.nationsMovedUp = {1, 30};
  run.nationsMet = {2};
  // 10 met against a limit of 10 leaves no new nation, and none is due, so the lesson is done and
  // the next due day, two days on, is named.
  run.countsAfter = {.known = 1,
                     .dueToday = 0,
                     .newToday = 10,
                     .newPerDay = 10,
                     .fresh = 20,
                     .total = 33,
                     .nextDueDay = kDay + 2,
                     .nextDueCount = 3};
  const engine::Edition& europe = editions::europeClassic;
  EXPECT_EQ(learnSummaryText(europe, run, kDay),
            "Progress: 1 of 33 nations known, 20 new; 0 due today, 10 met today, 0 new left "
            "today.\n"
            "Moved up: Albania, Union of Soviet Socialist Republics (USSR).\n"
            "Met for the first time: Andorra.\n"
            "Done for today. Come back in 2 days, on 2026-01-07, from 4 a.m.: 3 nations fall due "
            "then.\n");
  // Empty lists keep their lines, worded as none, and 2 due with 10 - 4 = 6 new left turn the last
  // line back to a lesson not done.
  run.nationsMovedUp.clear();
  run.nationsMet.clear();
  run.countsAfter.dueToday = 2;
  run.countsAfter.newToday = 4;
  EXPECT_EQ(learnSummaryText(europe, run, kDay),
            "Progress: 1 of 33 nations known, 20 new; 2 due today, 4 met today, 6 new left "
            "today.\n"
            "No nation moved up in this run.\n"
            "No new nation met in this run.\n"
            "Today's lesson is not done yet: 2 due, 6 new left.\n");
}

TEST(SummaryTest, TheProgressTableListsTheDueFirstThenByDueDayTheKeptAndTheCounts) {
  constexpr int kDay = 20458;
  const engine::Edition& europe = editions::europeClassic;
  engine::StoredProgress stored = engine::freshProgress(33);
  // Rows follow the due day, the second value, not the edition: Andorra (kDay - 2), Austria
  // (kDay), Albania (kDay + 3), then the new nations. An interval, the first value, of 8 days
  // counts as known, 3 and 1 still as learning.
  stored.nations[0] = {8, kDay + 3, kDay - 5, kDay - 20};
  stored.nations[1] = {3, kDay - 2, kDay - 5, kDay - 9};
  stored.nations[2] = {1, kDay, kDay - 1, kDay - 1};
  // Kosovo has progress but no row in this edition: it gets its own section and stays out of the
  // counts, where 1 known, 2 learning and 30 new make the 33.
  stored.kept = {{"Kosovo", {3, kDay + 1, kDay - 2, kDay - 2}}};
  const engine::ProgressCounts counts = engine::countProgress(stored.nations, kDay, 10);
  const std::string table = progressTable(europe, stored, counts, kDay, "Kept in /x.");
  // Only the start and the end are compared; the rows between Belgium and Yugoslavia are left out.
  EXPECT_TRUE(table.starts_with(
      "Kept in /x.\nToday is 2026-01-05 (a day runs from 4 a.m. to 4 a.m.).\n\n"
      "State      Interval  Due                           Nation: capital\n"
      "learning     3 days  2026-01-03 (2 days overdue)   Andorra: Andorra la Vella\n"
      "learning      1 day  2026-01-05 (today)            Austria: Vienna\n"
      "known        8 days  2026-01-08 (in 3 days)        Albania: Tirana\n"
      "new               -  -                             Belgium: Brussels\n"))
      << table;
  EXPECT_TRUE(table.ends_with(
      "new               -  -                             Yugoslavia: Belgrade\n"
      "\nKept, not in this edition:\n"
      "learning     3 days  2026-01-06 (tomorrow)         Kosovo\n"
      "\nProgress: 1 of 33 nations known, 30 new; 2 due today, 0 met today, 10 new left today.\n"
      "Today's lesson is not done yet: 2 due, 10 new left.\n"))
      << table;
}

TEST(SummaryTest, TheScoreThenEachNationMissedWithItsCapital) {
  // Missed nations come in the order given, 9 before 6, not sorted by number, and 1 of 3 is cut to
  // 33 %.
  EXPECT_EQ(summaryText(editions::africaClassic, runOf(3, 1, {9, 6})),
            "1 correct out of 3, for a score of 33 %.\n"
            "Missed, with their capitals:\n"
            "  Chad: N'Djamena\n"
            "  Cameroon: Yaounde\n");
  EXPECT_EQ(summaryText(editions::africaClassic, runOf(4, 4, {})),
            "4 correct out of 4, for a score of 100 %.\nNo nation missed.\n");
  EXPECT_EQ(summaryText(editions::africaClassic, runOf(0, 0, {})), "No question answered.\n");
  // A name stored with a run of blanks, to wrap on the screen, in one line.
  EXPECT_EQ(summaryText(editions::europeClassic, runOf(1, 0, {30})),
            "0 correct out of 1, for a score of 0 %.\n"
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
  // Output can still lie unread in the terminal after the program ends, so it is collected before
  // the result is returned.
  program.readUntilQuiet(50);
  return program.output();
}

// Keys typed ahead, in order: a key for the introduction, a wrong answer,
// the space bar, the same nation wrong again, X.
TEST(SummaryTest, AfterXTheProgramPrintsItOnceTheTerminalIsBack) {
  const std::string output = outputOfARun({"--summary"}, "a5 5x");
  const std::string leftAlternateScreen = "\x1b[?1049l";
  const std::size_t back = output.rfind(leftAlternateScreen);
  // Without this stop, npos plus the length would wrap round to a small position, and the check
  // below would run on the wrong text.
  ASSERT_NE(back, std::string::npos) << testing::PrintToString(output);
  const std::string after = output.substr(back + leftAlternateScreen.size());
  bool namesANation = false;
  // The test does not know which nation was asked, so a match with one of them is enough. The row
  // must directly follow the heading and end the output: a nation missed twice is listed once.
  for (const engine::NationRow& nation : editions::africaClassic.nations) {
    namesANation |= after.ends_with(
        asOnTerminal("0 correct out of 2, for a score of 0 %.\n"
                     "Missed, with their capitals:\n  " +
                     std::string(nation.name) + ": " + std::string(nation.capital) + "\n"));
  }
  EXPECT_TRUE(namesANation) << testing::PrintToString(after);
}

TEST(SummaryTest, EscAtTheFirstQuestionAndWithoutTheOption) {
  EXPECT_TRUE(outputOfARun({"--summary"}, "a\x1b").ends_with("No question answered.\r\n"));
  const std::string output = outputOfARun({}, "a5 5x");
  // The search starts at the last return from the alternate screen, so a score shown before it
  // does not count.
  EXPECT_EQ(output.find("correct out of", output.rfind("\x1b[?1049l")), std::string::npos)
      << testing::PrintToString(output);
}

}  // namespace
}  // namespace programs
