#pragma once

#include <cstdint>
#include <string_view>

#include "engine/edition.h"
#include "engine/platform.h"

namespace engine {

// Counters since the program started; never reset.
struct Score {
  std::int64_t questionsAsked = 0;
  std::int64_t answersRight = 0;
};

// The score in whole per cent, truncated: 2 of 3 is 66. At least one
// question must have been asked.
constexpr std::int64_t percentage(const Score& score) {
  return 100 * score.answersRight / score.questionsAsked;
}

enum class PanelChoice { kGoOn, kQuit };

// The reverse-video score rows and the prompt under them. Returns kGoOn for
// the panel's key that goes on (the space bar); its keys that end the quiz
// (X or x) switch to 80 columns, call the platform's endProgram and return
// kQuit. The keys are those of engine/screen_keys.h. A `note` that is not
// empty (the learn mode's) stands alone on its row,
// screen_texts::kLessonRowAfterPrompt rows below the prompt's first;
// the drill has none, and draws nothing there.
PanelChoice showScorePanel(const Edition& edition, const Score& score, Platform& platform,
                           std::string_view note = {});

}  // namespace engine
