#pragma once

// What both editions of the andes program show around their nation tables:
// the title, the introduction, the start-up variant and the screen rows.

#include <string_view>

#include "editions/edition_parts.h"

namespace editions::andes_screens {

inline constexpr std::string_view kTitle[] = {"  GEOVANTA OF THE AMERICAS"};

inline constexpr std::string_view kIntro[] = {
    "",
    "This tutorial, multiple-choice program",
    "challenges you to learn and recall the",
    "capital cities of the nations of the",
    "Americas -- North, Central and South",
    "America.",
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
    .warmUpAfterIntro = false,
    .pleaseWaitRow = 3,
    .scoreRow = 17,
    .promptRow = 20,
};

}  // namespace editions::andes_screens
