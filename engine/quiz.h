#pragma once

#include <vector>

#include "engine/edition.h"
#include "engine/platform.h"
#include "engine/score_panel.h"

namespace engine {

// What a run leaves behind when the learner quits: the counters, and the
// nations answered wrongly at least once (indices 1 to nationCount, in the
// order of their first miss, each once).
struct RunResult {
  Score score;
  std::vector<int> missedNations;
};

// Runs one quiz program from start-up until the learner quits: Esc at a
// question, or X at the score panel. Either calls the platform's endProgram
// at once, with nothing more shown, and the run then returns to its edge.
RunResult runQuiz(const Edition& edition, Platform& platform);

}  // namespace engine
