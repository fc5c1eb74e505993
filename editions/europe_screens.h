#pragma once

// What both editions of the europe program show around their nation tables:
// the title, the introduction, the start-up variant and the screen rows.

#include <string_view>

#include "editions/edition_parts.h"

namespace editions::europe_screens {

inline constexpr std::string_view kTitle[] = {"     GEOVANTA OF EUROPE"};

inline constexpr std::string_view kIntro[] = {
    "",
    "This tutorial, multiple-choice program",
    "challenges you to learn and recall the",
    "capital cities of the nations of",
    "Europe.",
    "",
    "The program continues repeating a ques-",
    "tion as long as you are making in-",
    "correct responses. Watch the selections",
    "change somewhat with each incorrect",
    "response, however -- the changes pro-",
    "vide clues to the correct answer.",
};

inline constexpr Screens kScreens{
    .titleLines = kTitle,
    .introLines = kIntro,
    .warmUpAfterIntro = true,
    .pleaseWaitRow = 3,
    .scoreRow = 17,
    .promptRow = 20,
};

}  // namespace editions::europe_screens
