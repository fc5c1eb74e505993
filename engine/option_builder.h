#pragma once

#include <array>
#include <string_view>

#include "console/random.h"
#include "console/text_screen.h"
#include "engine/edition.h"

namespace engine {

inline constexpr std::string_view kNoneOfTheAbove = "None of the above";
inline constexpr std::string_view kPleaseWait = "PLEASE WAIT ...";
// The draw for one option position from which on the note is shown.
inline constexpr int kPleaseWaitDraw = 10;

// The five answers of one question. Slots: capital, otherCity1, otherCity2,
// the foreign city, "None of the above". Options: the first four slots in a
// random order, then "None of the above". Index 0 holds number 1.
struct QuestionOptions {
  std::array<std::string_view, 5> candidateSlots;
  std::array<std::string_view, 5> optionList;
};

// Draws the foreign city and the order for nation n (1 to nationCount). A
// position that takes ten or more draws writes the blinking "PLEASE WAIT ..."
// note at column 1 of the edition's pleaseWaitRow, over what the screen holds.
QuestionOptions buildOptions(const Edition& edition, int n, console::RandomSource& random,
                             console::TextScreen& screen);

}  // namespace engine
