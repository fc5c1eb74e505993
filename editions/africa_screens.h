#pragma once

// What both editions of the africa program show around their nation tables:
// the title, the introduction, the start-up variant and the screen rows.

#include <string_view>

#include "editions/edition_parts.h"

namespace editions::africa_screens {

inline constexpr std::string_view kTitle[] = {"     GEOVANTA OF AFRICA"};

inline constexpr std::string_view kIntro[] = {
    "",
    "This tutorial, multiple-choice program",
    "challenges you to learn and recall the",
    "capital cities of the nations of Africa.",
    "",
    "The program continues repeating a ques-",
    "tion as long as you are making in-",
    "correct responses. Watch the selections",
    "change somewhat with each incorrect re-",
    "sponse, however -- the changes provide",
    "clues to the correct answer.",
    "",
    "Note:  Where a nation has more than one",
    "capital, cite the legal or administra- ",
    "tive center",
};

inline constexpr Screens kScreens{
    .titleLines = kTitle,
    .introLines = kIntro,
    .warmUpAfterIntro = true,
    .pleaseWaitRow = 3,
    .scoreRow = 17,
    .promptRow = 20,
};

}  // namespace editions::africa_screens
