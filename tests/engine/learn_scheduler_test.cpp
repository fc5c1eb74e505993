#include "engine/learn_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fakes.h"

namespace {

using engine::LearnScheduler;
using engine::NationProgress;
using engine::ProgressChange;
using testing_support::RiggedRandom;

constexpr int kDay = 20458;  // 2026-01-05

NationProgress fresh() {
  return {};
}
NationProgress box(int b, int due) {
  return {b, due};
}

// One question: the nation the scheduler must choose, on which day, and the
// answers given to it until the right one (false is a wrong answer).
struct Question {
  int nation;
  std::vector<bool> answers = {true};
  int day = kDay;
};

struct Case {
  const char* what;
  std::vector<NationProgress> progress;
  std::vector<double> draws;  // the generator's values, in order
  std::vector<Question> questions;
  std::vector<NationProgress> after;  // the progress at the end; empty: not checked
};

double pick(int index, int k) {
  return RiggedRandom::pick(index, k);
}

TEST(LearnSchedulerTest, ChoosesTheNextNationInItsOrder) {
  const std::vector<Case> cases = {
      {"the most overdue first, then the next most",
       {box(2, kDay - 1), box(1, kDay - 3), box(3, kDay)},
       {},
       {{2}, {1}, {3}},
       {box(3, kDay + 7), box(2, kDay + 3), box(4, kDay + 16)}},
      {"a nation overdue before a new one",
       {fresh(), box(1, kDay)},
       {},
       {{2}, {1}},
       {box(1, kDay + 1), box(2, kDay + 3)}},
      {"new nations drawn among the new, the one just asked left out",
       {fresh(), fresh(), fresh(), fresh()},
       {pick(3, 4), pick(1, 3), pick(2, 2)},
       {{3}, {1}, {4}, {2}},
       {}},
      {"the soonest due when none is due or new; a tie goes to the generator",
       {box(2, kDay + 5), box(1, kDay + 1), box(3, kDay + 1)},
       {pick(2, 2)},
       {{3}, {2}, {1}},
       {box(3, kDay + 7), box(2, kDay + 3), box(4, kDay + 16)}},
      {"overdue ties go to the generator over the tied nations only",
       {box(1, kDay - 2), box(4, kDay - 9), box(2, kDay - 9), box(5, kDay - 9)},
       {pick(3, 3), pick(1, 2)},
       {{4}, {2}, {3}, {1}},
       {box(2, kDay + 3), box(5, kDay + 35), box(3, kDay + 7), box(5, kDay + 35)}},
      {"a miss comes back after three questions on other nations",
       {fresh(), fresh(), fresh(), fresh(), fresh()},
       {pick(1, 5), pick(1, 4), pick(1, 3), pick(1, 2)},
       {{1, {false, false, true}}, {2}, {3}, {4}, {1}, {5}},
       {box(2, kDay + 3), box(1, kDay + 1), box(1, kDay + 1), box(1, kDay + 1), box(1, kDay + 1)}},
      {"a miss does not come back before its three questions while others remain",
       {box(4, kDay + 9), box(4, kDay + 8), box(4, kDay + 7), fresh()},
       {},
       {{4, {false, true}}, {3}, {2}, {1}, {4}},
       {box(5, kDay + 35), box(5, kDay + 35), box(5, kDay + 35), box(2, kDay + 3)}},
      {"a miss comes back sooner when no other nation is left",
       {fresh(), fresh()},
       {pick(1, 2)},
       {{1, {false, true}}, {2}, {1}, {2}},
       {box(2, kDay + 3), box(2, kDay + 3)}},
      {"two misses come back in the order they were missed",
       {fresh(), fresh(), fresh(), fresh(), fresh(), fresh()},
       {pick(2, 6), pick(4, 5), pick(1, 4), pick(1, 3), pick(1, 2)},
       {{2, {false, true}}, {5, {false, true}}, {1}, {3}, {2}, {5}, {4}, {6}},
       {}},
      {"the nation just asked is not asked again, though due soonest",
       {box(1, kDay + 5), fresh()},
       {},
       {{2}, {1}, {2}},
       {box(2, kDay + 3), box(2, kDay + 3)}},
      {"a new day makes nations due that were not",
       {box(1, kDay + 1), box(1, kDay + 3), fresh()},
       {},
       {{3, {true}, kDay}, {1, {true}, kDay + 2}, {3, {true}, kDay + 3}, {2, {true}, kDay + 3}},
       {box(2, kDay + 5), box(2, kDay + 6), box(2, kDay + 6)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RiggedRandom random(c.draws);
    LearnScheduler scheduler(c.progress);
    for (std::size_t q = 0; q < c.questions.size(); ++q) {
      const Question& question = c.questions[q];
      const int n = scheduler.next(question.day, random);
      ASSERT_EQ(n, question.nation) << "question " << q + 1;
      for (const bool right : question.answers) scheduler.judged(n, right, question.day);
    }
    EXPECT_EQ(random.draws(), static_cast<int>(c.draws.size())) << "draws from the generator";
    if (!c.after.empty()) {
      EXPECT_EQ(scheduler.progress(), c.after);
    }
  }
}

TEST(LearnSchedulerTest, AnAnswerMovesItsNationAsItsBoxSays) {
  struct Change {
    NationProgress before;
    bool rightFirstTry;
    NationProgress after;
  };
  const std::vector<Change> changes = {
      {fresh(), true, box(1, kDay + 1)},
      {box(1, kDay), true, box(2, kDay + 3)},
      {box(2, kDay - 4), true, box(3, kDay + 7)},
      {box(3, kDay), true, box(4, kDay + 16)},
      {box(4, kDay), true, box(5, kDay + 35)},
      {box(5, kDay - 40), true, box(5, kDay + 35)},
      {fresh(), false, box(1, kDay)},
      {box(5, kDay + 30), false, box(1, kDay)},
  };
  for (const Change& change : changes) {
    EXPECT_EQ(engine::changed(change.before, ProgressChange{change.rightFirstTry, kDay}),
              change.after)
        << "box " << change.before.box << (change.rightFirstTry ? " right" : " wrong");
  }
}

TEST(LearnSchedulerTest, ARightAnswerAfterAMissChangesNothing) {
  RiggedRandom random;
  LearnScheduler scheduler({box(4, kDay), box(2, kDay + 1)});
  ASSERT_EQ(scheduler.next(kDay, random), 1);
  EXPECT_EQ(scheduler.judged(1, false, kDay), (ProgressChange{false, kDay}));
  EXPECT_EQ(scheduler.judged(1, false, kDay), (ProgressChange{false, kDay}));
  EXPECT_EQ(scheduler.judged(1, true, kDay), std::nullopt);
  EXPECT_EQ(scheduler.progress()[0], box(1, kDay));
  ASSERT_EQ(scheduler.next(kDay, random), 2);
  EXPECT_EQ(scheduler.judged(2, true, kDay), (ProgressChange{true, kDay}));
  EXPECT_EQ(scheduler.progress()[1], box(3, kDay + 7));
}

TEST(LearnSchedulerTest, NationsMoveUpByRightAnswersOnly) {
  RiggedRandom random({pick(1, 2)});
  // 1 new, missed: box 1 but not moved up. 2 in box 2, 3 in box 4 and 4 new,
  // each right: up; then 2 is missed on a later day: no longer up.
  LearnScheduler scheduler({fresh(), box(2, kDay - 5), box(4, kDay - 4), fresh()});
  const std::vector<Question> questions = {{2}, {3}, {1, {false, true}}, {4}};
  for (const Question& question : questions) {
    const int n = scheduler.next(kDay, random);
    ASSERT_EQ(n, question.nation);
    for (const bool right : question.answers) scheduler.judged(n, right, kDay);
  }
  EXPECT_EQ(scheduler.nationsMovedUp(), 3);
  ASSERT_EQ(scheduler.next(kDay + 30, random), 2);  // the most overdue by then
  scheduler.judged(2, false, kDay + 30);
  scheduler.judged(2, true, kDay + 30);
  EXPECT_EQ(scheduler.nationsMovedUp(), 2);
  EXPECT_EQ(scheduler.progress()[1], box(1, kDay + 30));
}

TEST(LearnSchedulerTest, CountsKnownDueAndNew) {
  const std::vector<NationProgress> progress = {fresh(),          box(1, kDay + 1), box(2, kDay),
                                                box(3, kDay - 1), box(4, kDay + 9), box(5, kDay),
                                                fresh()};
  const engine::ProgressCounts counts = engine::countProgress(progress, kDay);
  EXPECT_EQ(counts.total, 7);
  EXPECT_EQ(counts.known, 3);     // boxes 3 to 5
  EXPECT_EQ(counts.dueToday, 3);  // due today or before
  EXPECT_EQ(counts.fresh, 2);
  EXPECT_STREQ(engine::stateName(engine::stateOf(box(2, kDay))), "learning");
  EXPECT_STREQ(engine::stateName(engine::stateOf(box(3, kDay))), "known");
  EXPECT_STREQ(engine::stateName(engine::stateOf(fresh())), "new");
}

}  // namespace
