#pragma once

#include <cstdint>
#include <optional>

namespace terminal {

// How long a wait for more bytes may last at nowMs: up to `deadline` (when
// the bytes waiting are decided without more), but never longer than
// idleMs, nor less than nothing. On a clock in whole milliseconds, the
// first look after such a wait is at the deadline or later.
int keyWaitMs(std::optional<std::int64_t> deadline, std::int64_t nowMs, int idleMs);

}  // namespace terminal
