#pragma once

// FSRS, the free spaced repetition scheduler, written here from its
// published formulas for bench/learn_measure: its memory model (stability,
// difficulty and the forgetting curve), which the simulated learners of
// bench/memory_models.h follow, and its scheduler with learning steps as
// its reference implementation runs it by default, which the benchmark
// plays as a peer of the learn mode. Checked against reference values of
// that implementation (fsrs_reference.cpp).

#include <array>

namespace bench::fsrs {

// FSRS-6's default weights, w0 to w20, as its reference implementations
// publish them; w20 is the forgetting curve's decay.
inline constexpr std::array<double, 21> kDefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

enum Rating { kAgain = 1, kHard = 2, kGood = 3, kEasy = 4 };

// The memory of one item: stability S in days (the wait after which it is
// recalled at 90 %) and difficulty D, 1 to 10.
struct MemoryState {
  double stability = 0;
  double difficulty = 0;
};

// The formulas of one set of weights and decay.
class Model {
 public:
  explicit Model(const std::array<double, 21>& weights = kDefaultWeights)
      : Model(weights, weights[20]) {}
  Model(const std::array<double, 21>& weights, double decay);

  // R(t, S) = (1 + factor t / S)^-decay, factor = 0.9^(-1 / decay) - 1.
  double recall(double elapsedDays, double stability) const;
  // The memory after a review graded `rating`, `elapsedDays` calendar days
  // after the last (0: the same day, FSRS's short-term formula), recalled
  // with probability `recall` then; a first review when `memory` is empty
  // (both 0).
  MemoryState next(const MemoryState& memory, int elapsedDays, double recall, Rating rating) const;
  // The days after which recall falls to `retention`, rounded, at least 1.
  int interval(double stability, double retention) const;

  double initialStability(Rating rating) const;
  double initialDifficulty(Rating rating) const;

 private:
  double nextDifficulty(double difficulty, Rating rating) const;
  double recallStability(const MemoryState& memory, double recall, Rating rating) const;
  double forgetStability(const MemoryState& memory, double recall) const;
  double shortTermStability(double stability, Rating rating) const;

  std::array<double, 21> w_;
  double decay_;
  double factor_;
};

// The scheduler's record of one item, as FSRS's reference scheduler keeps
// it: times in days from an epoch whose whole days are calendar days.
enum class CardState { kNew = 0, kLearning = 1, kReview = 2, kRelearning = 3 };
struct Card {
  CardState state = CardState::kNew;
  int step = 0;  // the learning step reached
  MemoryState memory;
  double due = 0;
  double lastReview = 0;
  int scheduledDays = 0;
};

// FSRS's scheduler with its defaults: learning steps of 1 and 10 minutes,
// a relearning step of 10 minutes, the short-term formula the same day,
// no fuzz, intervals of at most 36 500 days; `retention` is the desired
// retention.
class Scheduler {
 public:
  explicit Scheduler(double retention) : retention_(retention) {}
  // The card after a review graded `rating` at `now` (Again and Good; the
  // benchmark grades no other).
  Card next(const Card& card, double now, Rating rating) const;
  const Model& model() const { return model_; }
  double retention() const { return retention_; }

 private:
  // The days until a memory of `stability` falls to the desired retention.
  int interval(double stability) const;

  Model model_;
  double retention_;
};

// Whether the code above gives FSRS's reference values (fsrs_reference.cpp);
// prints each difference.
bool matchesReference();

}  // namespace bench::fsrs
