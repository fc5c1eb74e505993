/*
 * Computes how likely a simulated learner is to recall a nation after a delay, and updates that
 * nation's memory as questions are played. The models are stateless apart from their kind; what
 * changes lives in the caller's Memory records. For each question the caller draws on recall,
 * passes the result to firstTry, and calls answered once the question ends. An FSRS memory already
 * seen changes in the first call, a new or exponential one in the second.
 */
#include "memory_models.h"

#include <algorithm>

namespace bench {

namespace {

constexpr const std::array<double, 21>& w = kFsrs6Weights;
constexpr int kAgain = 1;
constexpr int kGood = 3;
constexpr int kEasy = 4;

// The exponential model's first stability and growth.
constexpr double kFirstStability = 1.0;
constexpr double kGrowth = 2.0;

double clampedDifficulty(double d) {
  return std::clamp(d, 1.0, 10.0);
}

double firstDifficulty(int rating) {
  return clampedDifficulty(w[4] - std::exp(w[5] * (rating - 1)) + 1);
}

double nextDifficulty(double d, int rating) {
  const double delta = -w[6] * (rating - kGood);
  // The closer d is to 10, the less a lapse adds: about 6.04 at d = 1, nothing at 10. A Good
  // rating makes delta 0.
  const double damped = d + delta * (10 - d) / 9;
  return clampedDifficulty(w[7] * firstDifficulty(kEasy) + (1 - w[7]) * damped);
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

MemoryModel::MemoryModel(ModelKind kind) : kind_(kind) {}

double MemoryModel::decay() const {
  return kind_ == ModelKind::kFsrs45 ? kFsrs45Decay : w[20];
}

double MemoryModel::recall(const Memory& memory, double now) const {
  if (!memory.seen) return 0.0;
  const double t = std::max(0.0, now - memory.lastSeen);
  if (kind_ == ModelKind::kExponential) return std::exp(-t / memory.stability);
  // Scaled so that recall is 0.9 when t equals the stability, whatever the decay; decay 0.5 gives
  // a factor of about 0.235.
  const double factor = std::pow(0.9, -1.0 / decay()) - 1;
  return std::pow(1 + factor * t / memory.stability, -decay());
}

void MemoryModel::review(Memory& memory, double now, bool recalled) const {
  const double t = now - memory.lastSeen;
  const double r = recall(memory, now);
  const double s = memory.stability;
  const double d = memory.difficulty;
  const int rating = recalled ? kGood : kAgain;
  double next = 0;
  // Elapsed time decides, not the date: 18:03 to 18:01 the next evening still counts as the same
  // day.
  if (t < 1) {
    // The same day: FSRS-6's short-term stability.
    double growth = std::exp(w[17] * (rating - kGood + w[18])) * std::pow(s, -w[19]);
    // Above a stability of about 2.1 days the formula would shrink it after a recall.
    if (rating >= kGood) growth = std::max(growth, 1.0);
    next = s * growth;
  } else if (recalled) {
    next =
        s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1));
  } else {
    const double lapse =
        w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]);
    // The cap keeps a lapse from raising stability.
    next = std::min(lapse, s / std::exp(w[17] * w[18]));
  }
  // Later recalls divide by stability, so it must stay above zero.
  memory.stability = std::max(next, 0.001);
  memory.difficulty = nextDifficulty(d, rating);
  memory.lastSeen = now;
}

void MemoryModel::firstTry(Memory& memory, double now, bool recalled) const {
  if (kind_ == ModelKind::kExponential || !memory.seen) return;
  review(memory, now, recalled);
}

void MemoryModel::answered(Memory& memory, double now, bool recalled, double difficulty) const {
  if (kind_ == ModelKind::kExponential) {
    memory.stability = recalled ? kGrowth * memory.stability : kFirstStability;
    memory.seen = true;
    memory.lastSeen = now;
    return;
  }
  if (memory.seen) return;  // reviewed at the first try
  memory.seen = true;
  memory.lastSeen = now;
  memory.stability = w[0];
  memory.difficulty = difficulty;
}

}  // namespace bench
