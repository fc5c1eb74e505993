/*
 * Steps the generator's state and scales a draw to an index.
 */
#include "console/random.h"

#include <cmath>

namespace console {

double LinearCongruential::nextRandom() {
  // Widened first, since the product can need 48 bits.
  const std::uint64_t next =
      (static_cast<std::uint64_t>(state_) * kMultiplier + kIncrement) % kModulus;
  state_ = static_cast<std::uint32_t>(next);
  return static_cast<double>(state_) / kModulus;
}

int randomIndex(double r, int k) {
  return static_cast<int>(std::floor(r * k)) + 1;
}

}  // namespace console
