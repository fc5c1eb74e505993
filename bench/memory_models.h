#pragma once

// The memories of bench/learn_measure's simulated learner: how likely it
// recalls a capital after some time, and how a question changes that.
// Each model states its parameters here; none is tuned to the scheduler.
//
//   (i)   exponential: recalled with probability exp(-t / S); S = 1 day
//         when learned afresh, doubled by each recall at a question's
//         first try (the half-life baseline; no spacing effect).
//   (ii)  FSRS-6's memory model with its published default weights
//         (bench/fsrs.h): the power-law forgetting curve
//         R(t, S) = (1 + f t / S)^-w20, f = 0.9^(-1 / w20) - 1, and its
//         updates of stability and difficulty for a recall (rating Good) or
//         a lapse (Again), as FSRS applies them: t in whole calendar days
//         since the last review, and a review on the same calendar day by
//         its short-term formula. Each nation has a difficulty of its own,
//         drawn uniformly between FSRS-6's first difficulties for Easy (1)
//         and Again (w4), and a nation first seen starts at Again's
//         stability, w0. The probability of recall at a question is
//         R(t, S) at the time actually waited.
//   (ii-b) the same with the decay 0.5 of FSRS-4.5, which forgets faster.
//   (iii) model (ii), and a question answered without recall can still be
//         narrowed: the foreign city is struck out when the learner recalls
//         it as another nation's capital, and the guess falls among the
//         rest.

#include <array>

#include "fsrs.h"

namespace bench {

enum class ModelKind { kExponential, kFsrs6, kFsrs45, kFsrs6Striking };

inline constexpr std::array<ModelKind, 4> kModels = {ModelKind::kExponential, ModelKind::kFsrs6,
                                                     ModelKind::kFsrs45, ModelKind::kFsrs6Striking};

const char* modelName(ModelKind kind);

// FSRS-4.5's decay, in place of w20.
inline constexpr double kFsrs45Decay = 0.5;

// One nation in the learner's memory; times in days, whose whole part is
// the calendar day.
struct Memory {
  bool seen = false;
  double lastSeen = 0;
  fsrs::MemoryState state;  // the exponential model keeps S in it too
};

class MemoryModel {
 public:
  explicit MemoryModel(ModelKind kind);

  ModelKind kind() const { return kind_; }
  bool strikesOut() const { return kind_ == ModelKind::kFsrs6Striking; }

  // The probability of recalling a nation at `now`; 0 for one never seen.
  double recall(const Memory& memory, double now) const;

  // A question's first try at `now`: recalled or not. The FSRS models
  // review the memory here; the exponential one when the question ends.
  void firstTry(Memory& memory, double now, bool recalled) const;

  // The question ends with the capital shown right at `now`, first
  // recalled or not: a nation never seen is learned (with `difficulty` for
  // the FSRS models).
  void answered(Memory& memory, double now, bool recalled, double difficulty) const;

  // The range of the nations' drawn difficulties.
  static double easiestDifficulty() { return 1.0; }
  static double hardestDifficulty() { return fsrs::kDefaultWeights[4]; }

 private:
  ModelKind kind_;
  fsrs::Model fsrs_;
};

}  // namespace bench
