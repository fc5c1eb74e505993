#pragma once

#include <cstdint>

#include "engine/edition.h"
#include "engine/platform.h"

namespace engine {

// Counters since the program started; never reset.
struct Score {
  std::int64_t questionsAsked = 0;
  std::int64_t answersRight = 0;
};

// The reverse-video score rows and the prompt under them. Returns when the
// learner presses the space bar; X or x end the run in 80 columns.
void showScorePanel(const Edition& edition, const Score& score, Platform& platform);

}  // namespace engine
