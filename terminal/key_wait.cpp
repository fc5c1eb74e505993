/*
 * Turns a deadline into a timeout: deadline 150 gives 20 at 130, 0 at 160.
 */
#include "terminal/key_wait.h"

#include <algorithm>

namespace terminal {

int keyWaitMs(std::optional<std::int64_t> deadline, std::int64_t nowMs, int idleMs) {
  if (!deadline) return idleMs;
  return static_cast<int>(std::clamp<std::int64_t>(*deadline - nowMs, 0, idleMs));
}

}  // namespace terminal
