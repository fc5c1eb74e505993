#pragma once

#include <cstdint>
#include <random>

#include "console/random.h"

namespace bench {

// A generator that differs per run: seeded, where the programs' one
// generator always starts from the same state. Its values are multiples of
// 2^-24, as the programs' are.
class SeededRandom final : public console::RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
  double nextRandom() override {
    return static_cast<double>(generator_() >> 40) / static_cast<double>(1u << 24);
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace bench
