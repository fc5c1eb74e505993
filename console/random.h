#pragma once

#include <cstdint>

namespace console {

// A source of numbers in [0, 1), one draw per call.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double nextRandom() = 0;
};

// The process's one generator: a 24-bit linear congruential sequence that
// starts from the same state in every run and is never seeded.
class LinearCongruential final : public RandomSource {
 public:
  static constexpr std::uint32_t kStartState = 327680;  // 0x050000
  static constexpr std::uint32_t kMultiplier = 16598013;
  static constexpr std::uint32_t kIncrement = 12820163;
  static constexpr std::uint32_t kModulus = 1u << 24;

  double nextRandom() override;
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = kStartState;
};

// The whole part of (r * k) + 1: uniform over 1 to k for r in [0, 1). Exact
// for every r the generator yields, since r is a multiple of 2^-24.
int randomIndex(double r, int k);

}  // namespace console
