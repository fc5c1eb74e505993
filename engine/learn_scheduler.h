#pragma once

#include <optional>
#include <span>
#include <vector>

#include "console/random.h"

namespace engine {

// What the learn mode knows of one nation: its box, 0 (new) to 5, and the
// local calendar day (console/calendar.h) on which it is due again. A nation
// in box 0 has never been answered and has no due day.
struct NationProgress {
  int box = 0;
  int due = 0;
  friend bool operator==(const NationProgress&, const NationProgress&) = default;
};

inline constexpr int kTopBox = 5;
// A nation is known from this box on.
inline constexpr int kKnownBox = 3;
// Days until a nation is due again after a right first try took it into
// box 1, 2, 3, 4 or 5.
inline constexpr int kBoxIntervals[kTopBox] = {1, 3, 7, 16, 35};
// A nation missed in a run comes back after this many questions on other
// nations.
inline constexpr int kQuestionsBeforeComeback = 3;

// What one judged answer does to its nation's progress: a right answer at
// the question's first try moves the nation one box up; a wrong one puts it
// back in box 1, due the same day. A right answer after a wrong one changes
// nothing more.
struct ProgressChange {
  bool rightFirstTry = false;
  int day = 0;  // the day of the answer
  friend bool operator==(const ProgressChange&, const ProgressChange&) = default;
};

constexpr NationProgress changed(NationProgress progress, const ProgressChange& change) {
  if (!change.rightFirstTry) return {1, change.day};
  const int box = progress.box < kTopBox ? progress.box + 1 : kTopBox;
  return {box, change.day + kBoxIntervals[box - 1]};
}

enum class NationState { kNew, kLearning, kKnown };

constexpr NationState stateOf(const NationProgress& progress) {
  if (progress.box == 0) return NationState::kNew;
  return progress.box >= kKnownBox ? NationState::kKnown : NationState::kLearning;
}

// "new", "learning", "known".
const char* stateName(NationState state);

// The progress at a glance: nations known, due on `today` or before, new,
// and in all.
struct ProgressCounts {
  int known = 0;
  int dueToday = 0;
  int fresh = 0;
  int total = 0;
};
ProgressCounts countProgress(std::span<const NationProgress> progress, int today);

// Chooses the nation of each question in the learn mode, over nations 1 to
// N, and keeps their progress through the run. The next nation is, in this
// order:
//   1. a nation missed in this run after which three questions on other
//      nations have been asked (the one missed longest ago);
//   2. else the most overdue nation: the earliest due day up to today;
//   3. else a new nation, drawn among the new;
//   4. else the nation due soonest;
//   5. else (all others missed in this run, still waiting) the one missed
//      longest ago, sooner than its turn.
// A nation missed in this run waits out its three questions before steps 2
// to 4 can take it again. Ties go to the generator: the whole part of
// (nextRandom() x k) + 1 over the k tied nations in table order, drawn only
// when there are two or more. The nation just asked is never next while
// another one can be.
class LearnScheduler {
 public:
  explicit LearnScheduler(std::vector<NationProgress> progress);

  // The nation of the next question, on the day `today`.
  int next(int today, console::RandomSource& random);

  // The learner's answer to the question on nation n, judged right or wrong
  // on the day `today`: the change it makes to n's progress, if any. The
  // question goes on until it is answered right.
  std::optional<ProgressChange> judged(int n, bool right, int today);

  const std::vector<NationProgress>& progress() const { return progress_; }

  // Nations that stand in a higher box than at the start, moved there by
  // right answers (a new nation missed goes to box 1, but has not moved up).
  int nationsMovedUp() const;

 private:
  struct Missed {
    int nation = 0;
    long question = 0;  // the question in which it was missed
  };

  bool waiting(int n) const;

  std::vector<NationProgress> progress_;
  std::vector<NationProgress> start_;
  std::vector<bool> lastChangeUp_;
  std::vector<Missed> missed_;  // in the order of their misses
  long question_ = 0;           // questions so far, this one included
  int current_ = 0;             // the nation asked now, 0 before the first
  bool missedThisQuestion_ = false;
};

}  // namespace engine
