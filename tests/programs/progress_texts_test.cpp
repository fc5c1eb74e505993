// The sentences both edges show of the score and the learn mode's
// progress, each built once (programs/progress_texts.h).

#include "programs/progress_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/calendar.h"
#include "editions/editions.h"

namespace programs {
namespace {

// Pins the exact wording of the sentences about a run's score and the learn mode's progress, with
// singulars, empty lists and limits among the cases. Counts from countsOf go through
// progressSentence and lessonSentence; single records, days and nation numbers go to the smaller
// text functions. Days are numbered from 1970-01-01, and today is passed in as kDay, which keeps
// the expected dates fixed.
constexpr int kDay = 20458;  // 2026-01-05

engine::ProgressCounts countsOf(int dueToday, int newToday, int newPerDay, int fresh) {
  return {.known = 3,
          .dueToday = dueToday,
          .newToday = newToday,
          .newPerDay = newPerDay,
          .fresh = fresh,
          .total = 52,
          .nextDueDay = kDay + 1,
          .nextDueCount = 4};
}

TEST(ProgressTextsTest, NewNationsLeftAreNeverBelowNoneNorMoreThanAreNew) {
  struct Case {
    int newToday, newPerDay, fresh, left;
  };
  const std::vector<Case> cases = {
      {4, 10, 40, 6}, {0, 10, 40, 10},
      {10, 5, 40, 0},  // more met today than the limit since set: none left, not -5
      {3, 10, 2, 2},   // only 2 new: never 7
      {3, 10, 0, 0},  {10, 10, 40, 0},
  };
  for (const Case& c : cases) {
    const engine::ProgressCounts counts = countsOf(0, c.newToday, c.newPerDay, c.fresh);
    // What is left is the limit less those met today, held between 0 and the number still new: 10
    // - 4 = 6 with 40 new, but 10 - 3 = 7 drops to 2 when only 2 are new.
    EXPECT_EQ(counts.newLeft(), c.left) << c.newToday << " " << c.newPerDay << " " << c.fresh;
    EXPECT_EQ(progressSentence(counts), "Progress: 3 of 52 nations known, " +
                                            std::to_string(c.fresh) + " new; 0 due today, " +
                                            std::to_string(c.newToday) + " met today, " +
                                            std::to_string(c.left) + " new left today.");
    // Nothing is due in these cases, so here the lesson is done exactly when no new nation is
    // left.
    EXPECT_EQ(counts.lessonDone(), c.left == 0);
  }
}

TEST(ProgressTextsTest, TheLessonSaysWhatIsLeftOrWhenToComeBack) {
  struct Case {
    const char* what;
    engine::ProgressCounts counts;
    const char* said;
  };
  // With kNoDay there is no day to come back on, so the sentence must end without a date.
  engine::ProgressCounts nothingFalls = countsOf(0, 10, 10, 40);
  nothingFalls.nextDueDay = engine::kNoDay;
  nothingFalls.nextDueCount = 0;
  // Three days ahead and a single nation: a count of days instead of "tomorrow", and the singular
  // "falls".
  engine::ProgressCounts inThree = countsOf(0, 10, 10, 40);
  inThree.nextDueDay = kDay + 3;
  inThree.nextDueCount = 1;
  const std::vector<Case> cases = {
      {"due and new left", countsOf(2, 4, 10, 40),
       "Today's lesson is not done yet: 2 due, 6 new left."},
      {"only new left, fewer than the limit", countsOf(0, 0, 10, 3),
       "Today's lesson is not done yet: 0 due, 3 new left."},
      {"done, back tomorrow", countsOf(0, 10, 10, 40),
       "Done for today. Come back tomorrow, 2026-01-06, from 4 a.m.: 4 nations fall due then."},
      {"done, more met than a lower limit", countsOf(0, 10, 5, 40),
       "Done for today. Come back tomorrow, 2026-01-06, from 4 a.m.: 4 nations fall due then."},
      {"done, back in three days, one nation", inThree,
       "Done for today. Come back in 3 days, on 2026-01-08, from 4 a.m.: 1 nation falls due "
       "then."},
      {"done, nothing met", nothingFalls, "Done for today; nothing falls due yet."},
  };
  for (const Case& c : cases) EXPECT_EQ(lessonSentence(c.counts, kDay), c.said) << c.what;
}

TEST(ProgressTextsTest, DaysIntervalsAndDueDaysAsTheTablesShowThem) {
  const std::vector<std::pair<int, const char*>> days = {
      {kDay, "today"},
      {kDay + 1, "tomorrow"},
      {kDay + 3, "in 3 days"},
      {kDay - 1, "1 day overdue"},
      {kDay - 2, "2 days overdue"},
  };
  for (const auto& [day, said] : days) EXPECT_EQ(relativeDay(day, kDay), said);
  // An empty record shows a dash for both, unlike a record with its days set and an interval of 0,
  // which shows "0 days".
  EXPECT_EQ(intervalText({}), "-");
  EXPECT_EQ(dueText({}, kDay), "-");
  EXPECT_EQ(intervalText({1, kDay + 1, kDay, kDay}), "1 day");
  EXPECT_EQ(intervalText({12, kDay + 12, kDay, kDay - 9}), "12 days");
  EXPECT_EQ(intervalText({0, kDay, kDay, kDay}), "0 days");
  EXPECT_EQ(dueText({1, kDay + 1, kDay, kDay}, kDay), "2026-01-06 (tomorrow)");
  EXPECT_EQ(dueText({3, kDay - 2, kDay - 5, kDay - 5}, kDay), "2026-01-03 (2 days overdue)");
  EXPECT_EQ(todaySentence(kDay), "Today is 2026-01-05 (a day runs from 4 a.m. to 4 a.m.).");
}

TEST(ProgressTextsTest, TheScoreTheMissedAndTheNationsOfARun) {
  // The percentage is cut, not rounded: 200 / 3 is 66.67 and shows as 66. With nothing asked there
  // is nothing to divide by, so no percentage is given.
  EXPECT_EQ(scoreSentence({3, 2}), "2 correct out of 3, for a score of 66 %.");
  EXPECT_EQ(scoreSentence({0, 0}), "No question answered.");
  EXPECT_EQ(missedHeading(true), "Missed, with their capitals:");
  EXPECT_EQ(missedHeading(false), "No nation missed.");
  const engine::Edition& europe = editions::europeClassic;
  EXPECT_EQ(nationAndCapital(europe.nations[29]),
            "Union of Soviet Socialist Republics (USSR): Moscow");
  // These lists number nations from 1, while europe.nations is indexed from 0: 30 here is
  // nations[29] above.
  const std::vector<int> two = {1, 30};
  EXPECT_EQ(movedUpSentence(europe, two),
            "Moved up: Albania, Union of Soviet Socialist Republics (USSR).");
  EXPECT_EQ(movedUpSentence(europe, {}), "No nation moved up in this run.");
  EXPECT_EQ(metSentence(europe, std::vector<int>{2}), "Met for the first time: Andorra.");
  EXPECT_EQ(metSentence(europe, {}), "No new nation met in this run.");
}

TEST(ProgressTextsTest, TheLimitsComeFromTheRules) {
  EXPECT_EQ(newPerDayRangeText(), "a whole number from 1 to 99");
  // Day 0 is 1970-01-01, so the day before the first stored one is -1 and must still print as a
  // date.
  EXPECT_EQ(clockOutsideText(console::kFirstStoredDay - 1),
            "the clock says 1969-12-31, and the learn mode keeps days from 1970-01-01 to "
            "9999-12-31 only");
  EXPECT_EQ(sentenceOf(clockOutsideText(console::kLastStoredDay + 1)),
            "The clock says 10000-01-01, and the learn mode keeps days from 1970-01-01 to "
            "9999-12-31 only.");
  struct Typed {
    const char* text;
    std::optional<int> newPerDay;
  };
  // The whole text must be decimal digits giving 1 to 99: "010" is 10, not octal 8, while a sign,
  // a trailing blank or an exponent gives nothing, and so does a number too long for 64 bits.
  const std::vector<Typed> typed = {
      {"1", 1},
      {"99", 99},
      {"010", 10},
      {"0", std::nullopt},
      {"100", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e1", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Typed& t : typed) EXPECT_EQ(engine::parseNewPerDay(t.text), t.newPerDay) << t.text;
  EXPECT_EQ(engine::newPerDayOf(std::nullopt), engine::learn_rules::kDefaultNewPerDay);
  EXPECT_EQ(engine::newPerDayOf(7), 7);
  // The second argument, when given, wins over the first; the default serves only when both are
  // missing.
  EXPECT_EQ(engine::newPerDayOf(7, 3), 3);
  EXPECT_EQ(engine::newPerDayOf(std::nullopt, 3), 3);
}

}  // namespace
}  // namespace programs
