#pragma once

#include <optional>

#include "engine/screen_keys.h"

namespace engine {

// The ways a question asks: the drill's own is the capital of a nation
// among five cities.
enum class QuestionKind { kCapitalOf };

// What the screen the engine presents means, as the engine knows it: a
// value beside the text screen, filled in before every present, so that an
// edge that shows more than the cells (the map beside the screen, the
// page's words for a screen reader) is told which nation a screen asks and
// how it was judged, and never reads that back from the text.
struct ScreenFacts {
  KeyScreen screen = KeyScreen::kIntroduction;  // the screen waiting for a key
  QuestionKind kind = QuestionKind::kCapitalOf;
  int nation = 0;             // the nation asked, 1 to nationCount; 0 before the first
  std::optional<bool> right;  // at the score panel, whether the answer was right
  friend bool operator==(const ScreenFacts&, const ScreenFacts&) = default;
};

}  // namespace engine
