#pragma once

#include <vector>

#include "console/random.h"
#include "console/text_screen.h"
#include "engine/edition.h"
#include "fsrs.h"
#include "simulated_learner.h"

namespace bench {

// An established scheduler as the learn mode's peer in bench/learn_measure:
// FSRS-6 with its default weights and steps (bench/fsrs.h) at a desired
// retention, a card per nation, graded Good on a question right at its
// first try and Again on a miss, 10 new nations a day. It asks, in this
// order:
//   1. a nation in its learning or relearning steps that is due;
//   2. a review due today or before, the earliest due first;
//   3. while fewer than 10 were met today, a new nation, drawn among them;
//   4. a nation in its steps due later today, the earliest first (as a
//      learner who waits for it would have it);
// and once none is left the day is done: practice then asks the nation
// whose recall is lowest. The nation just asked is never next while
// another can be.
class FsrsPeer {
 public:
  static constexpr int kNewPerDay = 10;

  FsrsPeer(int nations, double retention);

  // The nation of the next question at `now` (days; the whole part is the
  // day), drawing new ones with `random`.
  int next(double now, console::RandomSource& random);
  // The first try at the question on nation n, at `now`.
  void firstTry(int n, double now, bool right);
  // Whether nothing is left for today at `now`.
  bool done(double now) const;

 private:
  bool newLeft(int today) const;

  fsrs::Scheduler scheduler_;
  std::vector<fsrs::Card> cards_;
  std::vector<int> metOn_;  // the day each was first asked, -1 when new
  int last_ = 0;
};

// One run of the peer's lesson, each question shown on `screen` as the
// engine shows it, with options drawn by `random`, until the learner ends
// its run.
void playPeerRun(const engine::Edition& edition, Learner& learner, console::TextScreen& screen,
                 FsrsPeer& peer, console::RandomSource& random);

}  // namespace bench
