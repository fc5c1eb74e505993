/*
 * Tests the choice of the next nation to ask and the rules that set its interval and due day.
 * Progress records go into a scheduler, next() names a nation, judged() applies the answer, and
 * the records or counts are then compared with values worked out by hand. The day is passed in
 * with the calls and most random values are scripted, so expected orders can be exact. The rules
 * for a single answer are also checked without a scheduler, through changed(), and the totals
 * through countProgress().
 */
#include "engine/learn_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "console/calendar.h"
#include "testing/fakes.h"

namespace {

using engine::LearnScheduler;
using engine::NationProgress;
using engine::ProgressChange;
using testing_support::RiggedRandom;

// Days are counted from 1970-01-01: 56 years of 365 days, 14 leap days and 4 days more make 20458.
constexpr int kDay = 20458;  // 2026-01-05

// The intervals below are worked out for a growth of one and a half: the
// days waited 1, 2, 3, 5, 8, 20 give 2, 3, 5, 8, 12, 30.
static_assert(engine::learn_rules::kGrowthPercent == 150);

// A default record stands for a nation not met yet; its interval reads 0, as the table's expected
// intervals show for one held back by the day's limit.
NationProgress fresh() {
  return {};
}
// A nation answered on `last`, met on `met` (the same day unless given).
NationProgress seen(int interval, int due, int last, int met = -2) {
  // The value -2 marks an omitted argument, so it cannot be passed as a real day of meeting. With
  // it left out, a nation last answered on kDay also counts as met on kDay, which uses up one of
  // that day's new nations.
  return {interval, due, last, met == -2 ? last : met};
}
// A nation answered right `interval` days before it falls due on `due`.
NationProgress dueOn(int interval, int due) {
  // Meeting it 30 days before the last answer keeps it out of the day's new nations: dueOn(8,
  // kDay) was last answered on kDay - 8 and met on kDay - 38.
  return seen(interval, due, due - interval, due - interval - 30);
}

// One question: the nation the scheduler must choose, on which day, and the
// answers given to it until the right one (false is a wrong answer).
struct Question {
  // Nations are numbered from 1, while the progress vector starts at 0: nation 3 is progress[2].
  int nation;
  std::vector<bool> answers = {true};
  // A later day moves the same scheduler on without building a new one, as when a case asks on
  // kDay, kDay + 2 and kDay + 3.
  int day = kDay;
};

struct Case {
  const char* what;
  std::vector<NationProgress> progress;
  // Choices among several nations and interval spreads share this one sequence, so their order
  // must follow the calls. In the case of overdue ties, pick(3, 3) chooses 4, 0.5 spreads its new
  // interval, pick(1, 2) chooses 2, and the last two values spread 2 and 3. Choosing 3, the one
  // left of the tie, takes no value, nor does nation 1, whose 3 days waited give 5, too short to
  // spread.
  std::vector<double> draws;  // the generator's values, in order
  std::vector<Question> questions;
  std::vector<int> intervalsAfter;  // empty: not checked
  int newPerDay = engine::learn_rules::kDefaultNewPerDay;
};

// The index counts from 1 among the k candidates in order of number. With four new nations,
// pick(3, 4) gives 3, then pick(1, 3) gives 1 out of 1, 2 and 4, then pick(2, 2) gives 4 out of 2
// and 4.
double pick(int index, int k) {
  return RiggedRandom::pick(index, k);
}

// Returns nothing because ASSERT_EQ needs a void function. A wrong choice ends this function but
// not the test that called it, so the checks after the call still run and may fail as a
// consequence.
void play(LearnScheduler& scheduler, const std::vector<Question>& questions,
          console::RandomSource& random) {
  for (std::size_t q = 0; q < questions.size(); ++q) {
    const Question& question = questions[q];
    const int n = scheduler.next(question.day, random);
    ASSERT_EQ(n, question.nation) << "question " << q + 1;
    // All answers go to the same nation without another next() between them, so repeated misses
    // belong to one question and count once towards the wait of the others.
    for (const bool right : question.answers) scheduler.judged(n, right, question.day, random);
  }
}

std::vector<int> intervals(const std::vector<NationProgress>& progress) {
  std::vector<int> out;
  out.reserve(progress.size());
  for (const NationProgress& nation : progress) out.push_back(nation.interval);
  return out;
}

// Nations due come before new ones, and practice follows when neither is left. A missed nation is
// held back although it is due, and goes ahead of the new ones once three questions on others have
// passed. With 2 missed in question 1 and 5 in question 2, questions on 5, 1 and 3 bring 2 back in
// question 5, and 1, 3 and 2 bring 5 back in question 6.
TEST(LearnSchedulerTest, ChoosesTheNextNationInItsOrder) {
  // A value 0.5 among the draws is the spread of an interval that grew to 7
  // days or more, drawn as it is judged.
  const std::vector<Case> cases = {
      {"the most overdue first, then the next most",
       {dueOn(2, kDay - 1), dueOn(1, kDay - 3), dueOn(2, kDay)},
       {},
       {{2}, {1}, {3}},
       {5, 6, 3}},
      {"a nation due before a new one", {fresh(), dueOn(1, kDay)}, {}, {{2}, {1}}, {1, 2}},
      {"new nations drawn among the new, the one just asked left out",
       {fresh(), fresh(), fresh(), fresh()},
       {pick(3, 4), pick(1, 3), pick(2, 2)},
       {{3}, {1}, {4}, {2}},
       {1, 1, 1, 1}},
      {"no new nation past the day's limit: practice, no interval longer",
       {fresh(), dueOn(8, kDay + 5), fresh(), dueOn(3, kDay + 2)},
       {pick(2, 2)},
       {{3}, {4}, {2}, {3}},
       {0, 8, 1, 3},
       1},
      // (days waited + 1) / (interval + 1): 21/31, 7/10, 3/4, 4/6, 2/3, 1/2.
      {"practice: the nation most likely forgotten for its interval first, then the one "
       "answered on the earliest day; a tie left goes to the generator",
       {seen(30, kDay + 10, kDay - 20), seen(9, kDay + 3, kDay - 6), seen(3, kDay + 1, kDay - 2),
        seen(5, kDay + 2, kDay - 3), seen(2, kDay + 1, kDay - 1), seen(1, kDay + 1, kDay),
        seen(1, kDay + 1, kDay)},
       {pick(2, 2)},
       {{3}, {2}, {1}, {4}, {5}, {7}, {6}},
       {30, 9, 3, 5, 2, 1, 1}},
      {"practice goes round: those asked the fewest times in this run first, then the one "
       "asked longest ago, never one of the last three",
       {seen(1, kDay + 1, kDay), seen(1, kDay + 1, kDay), seen(1, kDay + 1, kDay),
        seen(1, kDay + 1, kDay), seen(1, kDay + 1, kDay)},
       {pick(3, 5), pick(1, 4), pick(3, 3), pick(1, 2)},
       {{3}, {1}, {5}, {2}, {4}, {3}, {1}, {5}, {2}},
       {1, 1, 1, 1, 1}},
      {"overdue ties go to the generator over the tied nations only",
       {dueOn(1, kDay - 2), dueOn(3, kDay - 9), dueOn(1, kDay - 9), dueOn(2, kDay - 9)},
       {pick(3, 3), 0.5, pick(1, 2), 0.5, 0.5},
       {{4}, {2}, {3}, {1}},
       {5, 18, 15, 17}},
      // Practice then takes 2, asked longest ago of those not among the
      // last three questions.
      {"a miss comes back after three questions on other nations, once however often it was "
       "missed, then due the next day",
       {fresh(), fresh(), fresh(), fresh(), fresh()},
       {pick(1, 5), pick(1, 4), pick(1, 3), pick(1, 2)},
       {{1, {false, false, true}}, {2}, {3}, {4}, {1}, {5}, {2}},
       {1, 1, 1, 1, 1}},
      {"a miss does not come back before its three questions while others remain",
       {seen(10, kDay + 9, kDay - 1), seen(10, kDay + 8, kDay - 2), seen(10, kDay + 7, kDay - 3),
        fresh()},
       {},
       {{4, {false, true}}, {3}, {2}, {1}, {4}},
       {10, 10, 10, 1}},
      {"a nation met before today and missed: after its comeback, once more three questions "
       "later, before the new ones, still due the next day",
       {dueOn(8, kDay), fresh(), fresh(), fresh(), fresh(), fresh()},
       {pick(1, 5), pick(1, 4), pick(1, 3), pick(1, 2)},
       {{1, {false, true}}, {2}, {3}, {4}, {1}, {5}, {6}, {2}, {1}},
       {1, 1, 1, 1, 1, 1}},
      {"a miss in its learning step: missed again, its comeback and step again",
       {dueOn(8, kDay), dueOn(20, kDay + 10), dueOn(30, kDay + 20)},
       {},
       {{1, {false, true}},
        {2},
        {3},
        {2},
        {1},
        {3},
        {2},
        {3},
        {1, {false, true}},
        {2},
        {3},
        {2},
        {1},
        {3},
        {2},
        {3},
        {1}},
       {1, 20, 30}},
      // A learning step would keep 1 waiting until after the fourth question.
      {"a nation missed yesterday and not answered since: right today, no learning step",
       {seen(0, kDay - 1, kDay - 1, kDay - 20), dueOn(20, kDay + 10), fresh()},
       {},
       {{1}, {3}, {2}, {1}},
       {1, 20, 1},
       1},
      {"a miss comes back sooner when no other nation is left",
       {fresh(), fresh()},
       {pick(1, 2)},
       {{1, {false, true}}, {2}, {1}, {2}},
       {1, 1}},
      {"two misses come back in the order they were missed",
       {fresh(), fresh(), fresh(), fresh(), fresh(), fresh()},
       {pick(2, 6), pick(4, 5), pick(1, 4), pick(1, 3), pick(1, 2)},
       {{2, {false, true}}, {5, {false, true}}, {1}, {3}, {2}, {5}, {4}, {6}},
       {1, 1, 1, 1, 1, 1}},
      {"the nation just asked is not asked again while another can be",
       {seen(8, kDay + 5, kDay - 3), fresh()},
       {},
       {{2}, {1}, {2}},
       {8, 1}},
      {"a new day makes nations due that were not",
       {seen(2, kDay + 2, kDay), seen(3, kDay + 3, kDay), fresh()},
       {},
       {{3, {true}, kDay}, {1, {true}, kDay + 2}, {3, {true}, kDay + 2}, {2, {true}, kDay + 3}},
       {3, 5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so that the draws start at the case's first value and no questions
    // asked before affect the order.
    RiggedRandom random(c.draws);
    LearnScheduler scheduler(c.progress, c.newPerDay);
    play(scheduler, c.questions, random);
    if (!c.intervalsAfter.empty()) {
      EXPECT_EQ(intervals(scheduler.progress()), c.intervalsAfter);
    }
    // Catches a choice made without the generator as well as one draw too many, even where the
    // nations still come in the expected order.
    EXPECT_EQ(random.draws(), static_cast<int>(c.draws.size())) << "draws from the generator";
  }
}

TEST(LearnSchedulerTest, AnAnswerCountsOnlyTheDaysWaited) {
  struct Change {
    const char* what;
    NationProgress before;
    // Holds whether the answer was right, its day and, where given, the draw that spreads a longer
    // interval. Since the draw travels in the change, no generator is needed here: 5 days waited
    // grow to 8, and draws of 0.0, 0.5 and 0.999 make that 7, 8 and 9.
    ProgressChange change;
    NationProgress after;
  };
  // The last day that can be stored, 9999-12-31. Due days stop there while the interval keeps its
  // grown length: 12 days from last - 2 still fall due on last.
  const int last = console::kLastStoredDay;
  const std::vector<Change> changes = {
      {"new, right: due the next day", fresh(), {true, kDay}, seen(1, kDay + 1, kDay)},
      {"new, wrong: due the same day", fresh(), {false, kDay}, seen(0, kDay, kDay)},
      {"again the same day: never longer than a day",
       seen(1, kDay + 1, kDay),
       {true, kDay},
       seen(1, kDay + 1, kDay)},
      {"missed, right later that day: the next day",
       seen(0, kDay, kDay, kDay - 9),
       {true, kDay},
       seen(1, kDay + 1, kDay, kDay - 9)},
      {"missed yesterday, right today: the next day",
       seen(0, kDay - 1, kDay - 1, kDay - 9),
       {true, kDay},
       seen(1, kDay + 1, kDay, kDay - 9)},
      {"on time after a day: 2 days",
       seen(1, kDay, kDay - 1, kDay - 1),
       {true, kDay},
       seen(2, kDay + 2, kDay, kDay - 1)},
      {"on time after 2 days: 3",
       seen(2, kDay, kDay - 2, kDay - 3),
       {true, kDay},
       seen(3, kDay + 3, kDay, kDay - 3)},
      {"on time after 3 days: 5, too short to spread",
       seen(3, kDay, kDay - 3, kDay - 4),
       {true, kDay, 0.0},
       seen(5, kDay + 5, kDay, kDay - 4)},
      {"on time after 5 days: 8, spread by a day either way, here not at all",
       seen(5, kDay, kDay - 5, kDay - 6),
       {true, kDay, 0.5},
       seen(8, kDay + 8, kDay, kDay - 6)},
      {"the spread's lowest draw: a day sooner",
       seen(5, kDay, kDay - 5, kDay - 6),
       {true, kDay, 0.0},
       seen(7, kDay + 7, kDay, kDay - 6)},
      {"the spread's highest draw: a day later",
       seen(5, kDay, kDay - 5, kDay - 6),
       {true, kDay, 0.999},
       seen(9, kDay + 9, kDay, kDay - 6)},
      {"answered early on a long interval: a day's growth, and the spread's lowest draw keeps "
       "the interval it had",
       seen(40, kDay + 5, kDay - 27, kDay - 90),
       {true, kDay, 0.0},
       seen(40, kDay + 40, kDay, kDay - 90)},
      {"late: the days waited count, 20 give 30, spread by 2 days",
       seen(8, kDay - 12, kDay - 20, kDay - 30),
       {true, kDay, 0.0},
       seen(28, kDay + 28, kDay, kDay - 30)},
      {"early: 3 days of 20 waited give no longer interval, due 20 days on",
       seen(20, kDay + 17, kDay - 3, kDay - 30),
       {true, kDay, 0.0},
       seen(20, kDay + 20, kDay, kDay - 30)},
      {"wrong after a long interval: due the same day again",
       seen(45, kDay + 5, kDay - 40, kDay - 90),
       {false, kDay},
       seen(0, kDay, kDay, kDay - 90)},
      {"near 9999-12-31: never due past it, the interval as grown",
       seen(8, last - 2, last - 10, last - 30),
       {true, last - 2, 0.5},
       seen(12, last, last - 2, last - 30)},
      {"a clock decades ahead: set aside ten years at most",
       seen(3, kDay + 3, kDay, kDay),
       {true, kDay + 20000, 0.5},
       seen(3652, kDay + 20000 + 3652, kDay + 20000, kDay)},
      {"the longest interval on time: no longer, even at the spread's highest draw",
       seen(3652, kDay, kDay - 3652, kDay - 6000),
       {true, kDay, 0.999},
       seen(3652, kDay + 3652, kDay, kDay - 6000)},
      {"a clock set back before the first day: met then",
       seen(3, kDay + 3, kDay, kDay),
       {true, kDay - 5},
       seen(3, kDay - 2, kDay - 5, kDay - 5)},
      {"right on 9999-12-31 itself: right, due that day",
       seen(1, last, last - 1),
       {true, last},
       seen(2, last, last, last - 1)},
      {"wrong on 9999-12-31: missed",
       seen(1, last, last - 1),
       {false, last},
       seen(0, last, last, last - 1)},
  };
  for (const Change& c : changes) {
    // Compares the whole record, so a wrong day of meeting or last answer fails as well as a wrong
    // interval.
    EXPECT_EQ(engine::changed(c.before, c.change), c.after) << c.what;
  }
}

TEST(LearnSchedulerTest, ASittingOfRightAnswersLeavesNoNationKnownNorDueFar) {
  // The second limit equals the number of nations, so it holds none back and leaves none fresh.
  for (const int newPerDay : {engine::learn_rules::kDefaultNewPerDay, 33}) {
    console::LinearCongruential random;
    LearnScheduler scheduler(std::vector<NationProgress>(33), newPerDay);
    // Well past one round of the 33 nations: at most 33 questions meet a new one, so at least 167
    // are practice on the same day. Those repeats must not lengthen an interval beyond the single
    // day the first right answer gave.
    for (int question = 0; question < 200; ++question) {
      const int n = scheduler.next(kDay, random);
      scheduler.judged(n, true, kDay, random);
    }
    const engine::ProgressCounts counts = scheduler.counts(kDay);
    EXPECT_EQ(counts.known, 0) << newPerDay;
    EXPECT_EQ(counts.newToday, newPerDay);
    EXPECT_EQ(counts.fresh, 33 - newPerDay);
    for (const NationProgress& nation : scheduler.progress()) {
      // Nations held back by the day's limit were never answered, so they have no due day to
      // check.
      if (!nation.isNew()) {
        EXPECT_LE(nation.due, kDay + 2);
      }
    }
  }
}

TEST(LearnSchedulerTest, TheDaysLessonEndsOnceNothingIsDueAndTheNewAreMet) {
  // Met before today: 1 due, 2 not. New: 3 to 5, with 2 a day.
  RiggedRandom random({pick(1, 3), pick(1, 2)});
  LearnScheduler scheduler({dueOn(2, kDay), seen(6, kDay + 4, kDay - 2), fresh(), fresh(), fresh()},
                           2);
  EXPECT_FALSE(scheduler.lessonDone(kDay));
  play(scheduler, {{1}, {3, {false, true}}, {4}}, random);
  // 3, missed, is due again until it is answered right.
  EXPECT_FALSE(scheduler.lessonDone(kDay));
  EXPECT_EQ(scheduler.counts(kDay).dueToday, 1);
  // Practice on 2, not yet asked in this run, then on 1 while 4, asked just
  // before, and 3 wait out their questions. 3, met today, has no learning
  // step to wait for.
  play(scheduler, {{2}, {1}, {3}}, random);
  EXPECT_TRUE(scheduler.lessonDone(kDay));
  const engine::ProgressCounts done = scheduler.counts(kDay);
  EXPECT_TRUE(done.lessonDone());
  EXPECT_EQ(done.newToday, 2);
  EXPECT_EQ(done.nextDueDay, kDay + 1);  // 3 and 4, met today
  EXPECT_EQ(done.nextDueCount, 2);
  EXPECT_EQ(scheduler.nationsMet(), (std::vector<int>{3, 4}));
  EXPECT_EQ(scheduler.nationsMovedUp(), (std::vector<int>{1}));  // 2 practised, not lengthened
  // Its 2 days waited would give 3, less than the 6 it had, so the interval stays and the due day
  // is counted anew from today.
  EXPECT_EQ(scheduler.progress()[1], seen(6, kDay + 6, kDay, kDay - 2));
  // The next day's lesson brings the next new one.
  EXPECT_FALSE(scheduler.counts(kDay + 1).lessonDone());
}

TEST(LearnSchedulerTest, TheDaysLessonWaitsForALearningStep) {
  RiggedRandom random;
  LearnScheduler scheduler({dueOn(8, kDay), seen(10, kDay + 5, kDay - 5)}, 10);
  // 1 missed; 2 practised; 1 back sooner, the only other nation just asked.
  play(scheduler, {{1, {false, true}}, {2}, {1}}, random);
  // The right answer at the comeback already sets one day and moves the due day to tomorrow; the
  // day it was first met is kept through the miss.
  EXPECT_EQ(scheduler.progress()[0], seen(1, kDay + 1, kDay, kDay - 38));
  // The two answers differ here because the counts go by the progress records, where nothing is
  // due any more, while the scheduler also knows of the step still waiting in this run.
  EXPECT_TRUE(scheduler.counts(kDay).lessonDone());
  EXPECT_FALSE(scheduler.lessonDone(kDay));  // its learning step is still to come
  play(scheduler, {{2}, {1}}, random);
  EXPECT_TRUE(scheduler.lessonDone(kDay));
  // The step ends the lesson but leaves the record as it was, since another right answer on the
  // same day gives no longer interval.
  EXPECT_EQ(scheduler.progress()[0], seen(1, kDay + 1, kDay, kDay - 38));
}

TEST(LearnSchedulerTest, NewNationsMetInAnEarlierRunOfTheDayCountAgainstItsLimit) {
  RiggedRandom random;
  // The day of meeting defaults to the last answer, so both count as met on kDay and fill the
  // limit of 2 before this scheduler has asked anything.
  LearnScheduler scheduler({seen(1, kDay + 1, kDay), seen(1, kDay + 1, kDay), fresh()}, 2);
  EXPECT_TRUE(scheduler.counts(kDay).lessonDone());
  // Practice on 1 or 2 is equally right here, as the two are tied; what matters is that the new
  // nation stays back.
  EXPECT_NE(scheduler.next(kDay, random), 3);
  EXPECT_FALSE(scheduler.counts(kDay + 1).lessonDone());
}

TEST(LearnSchedulerTest, ARightAnswerAfterAMissChangesNothing) {
  RiggedRandom random;
  LearnScheduler scheduler({dueOn(8, kDay), dueOn(3, kDay + 1)}, 10);
  ASSERT_EQ(scheduler.next(kDay, random), 1);
  EXPECT_EQ(scheduler.judged(1, false, kDay, random), (ProgressChange{false, kDay}));
  // A second miss in the same question is reported like the first, though the interval is already
  // 0.
  EXPECT_EQ(scheduler.judged(1, false, kDay, random), (ProgressChange{false, kDay}));
  // No change is returned for the right answer that ends a missed question, so the interval stays
  // 0 and the nation remains due today until its comeback.
  EXPECT_EQ(scheduler.judged(1, true, kDay, random), std::nullopt);
  EXPECT_EQ(scheduler.progress()[0].interval, 0);
  ASSERT_EQ(scheduler.next(kDay, random), 2);
  EXPECT_EQ(scheduler.judged(2, true, kDay, random), (ProgressChange{true, kDay}));
  EXPECT_EQ(random.draws(), 0);  // 2 days waited give 3, no longer than it was
}

TEST(LearnSchedulerTest, DueDaysOfNationsLearnedTogetherSpread) {
  console::LinearCongruential random;
  std::vector<NationProgress> progress(40, dueOn(8, kDay));
  LearnScheduler scheduler(progress, 10);
  // One question for each nation: were one asked twice, another would keep kDay as its due day and
  // the set below would not match.
  for (int question = 0; question < 40; ++question) {
    const int n = scheduler.next(kDay, random);
    scheduler.judged(n, true, kDay, random);
  }
  std::set<int> dueDays;
  for (const NationProgress& nation : scheduler.progress()) dueDays.insert(nation.due);
  // The 8 days waited grow to 12, spread by a day either way. The exact set also requires that all
  // three days turn up among the 40 nations.
  EXPECT_EQ(dueDays, (std::set<int>{kDay + 11, kDay + 12, kDay + 13}));
}

TEST(LearnSchedulerTest, CountsKnownDueNewAndTheNextDueDay) {
  const std::vector<NationProgress> progress = {fresh(),
                                                dueOn(1, kDay + 1),
                                                dueOn(3, kDay),
                                                dueOn(8, kDay - 1),
                                                dueOn(16, kDay + 9),
                                                seen(0, kDay, kDay),
                                                dueOn(7, kDay + 1),
                                                fresh()};
  const engine::ProgressCounts counts = engine::countProgress(progress, kDay, 10);
  EXPECT_EQ(counts.total, 8);
  // Nations 4, 5 and 7, with 8, 16 and 7 days. Being overdue does not matter: 4 was due yesterday
  // and is still known.
  EXPECT_EQ(counts.known, 3);     // intervals of 7 days and more
  EXPECT_EQ(counts.dueToday, 3);  // due today or before, the one missed today included
  EXPECT_EQ(counts.fresh, 2);
  // Nation 6, missed on the day it was met. Nation 2 was also last answered today but met 30 days
  // before, so it does not count.
  EXPECT_EQ(counts.newToday, 1);
  // Looks past today: nations 2 and 7 fall due tomorrow, while those due today or overdue are left
  // to the count above.
  EXPECT_EQ(counts.nextDueDay, kDay + 1);
  EXPECT_EQ(counts.nextDueCount, 2);
  EXPECT_FALSE(counts.lessonDone());
  // Six and seven days stand on either side of the limit between the two states.
  EXPECT_STREQ(engine::stateName(engine::stateOf(dueOn(6, kDay))), "learning");
  EXPECT_STREQ(engine::stateName(engine::stateOf(dueOn(7, kDay))), "known");
  EXPECT_STREQ(engine::stateName(engine::stateOf(fresh())), "new");
}

}  // namespace
