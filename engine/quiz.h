#pragma once

#include "engine/edition.h"
#include "engine/platform.h"

namespace engine {

// Runs one quiz program from start-up to the end of the run. It never
// returns: Esc at a question and X at the score panel leave through the
// platform's programEnd.
[[noreturn]] void runQuiz(const Edition& edition, Platform& platform);

}  // namespace engine
