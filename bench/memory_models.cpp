/*
 * Gives the chance that a nation is recalled and updates its memory under the chosen model; the
 * nation's state lives in the Memory passed in. A question calls firstTry once, then answered when
 * it ends. The FSRS kinds review in firstTry and use answered only to learn an unseen nation,
 * while the exponential kind changes only in answered.
 */
#include "memory_models.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// The exponential model's first stability and growth.
constexpr double kFirstStability = 1.0;
constexpr double kGrowth = 2.0;

int calendarDay(double time) {
  return static_cast<int>(std::floor(time));
}

}  // namespace

const char* modelName(ModelKind kind) {
  switch (kind) {
    case ModelKind::kExponential:
      return "(i) exponential";
    case ModelKind::kFsrs6:
      return "(ii) FSRS-6";
    case ModelKind::kFsrs45:
      return "(ii-b) FSRS-6, decay 0.5";
    case ModelKind::kFsrs6Striking:
      return "(iii) FSRS-6, striking out";
  }
  return "";
}

MemoryModel::MemoryModel(ModelKind kind)
    : kind_(kind),
      fsrs_(fsrs::kDefaultWeights,
            kind == ModelKind::kFsrs45 ? kFsrs45Decay : fsrs::kDefaultWeights[20]) {}

double MemoryModel::recall(const Memory& memory, double now) const {
  if (!memory.seen) return 0.0;
  const double t = std::max(0.0, now - memory.lastSeen);
  if (kind_ == ModelKind::kExponential) return std::exp(-t / memory.state.stability);
  return fsrs_.recall(t, memory.state.stability);
}

void MemoryModel::firstTry(Memory& memory, double now, bool recalled) const {
  if (kind_ == ModelKind::kExponential || !memory.seen) return;
  // Days are counted by calendar date: last seen at 3.9 and asked at 4.1 gives 1, though only 0.2
  // days passed.
  const int elapsed = std::max(0, calendarDay(now) - calendarDay(memory.lastSeen));
  const double r = fsrs_.recall(elapsed, memory.state.stability);
  memory.state = fsrs_.next(memory.state, elapsed, r, recalled ? fsrs::kGood : fsrs::kAgain);
  memory.lastSeen = now;
}

void MemoryModel::answered(Memory& memory, double now, bool recalled, double difficulty) const {
  if (kind_ == ModelKind::kExponential) {
    // Recall is 0 for an unseen nation, so its first question sets S to 1 before any doubling; two
    // recalls then give 4.
    memory.state.stability = recalled ? kGrowth * memory.state.stability : kFirstStability;
    memory.seen = true;
    memory.lastSeen = now;
    return;
  }
  if (memory.seen) return;  // reviewed at the first try
  memory.seen = true;
  memory.lastSeen = now;
  memory.state = {fsrs_.initialStability(fsrs::kAgain), difficulty};
}

}  // namespace bench
