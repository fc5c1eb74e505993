#pragma once

// What both editions of the monsoon program show around their nation tables:
// the title, the introduction, the start-up variant and the screen rows.

#include <string_view>

#include "editions/edition_parts.h"

namespace editions::monsoon_screens {

// Two title lines: the heading takes three rows, so everything under it and
// the three screen rows stand one row lower than in the other editions.
inline constexpr std::string_view kTitle[] = {"        GEOVANTA OF",
                                              "         ASIA AND THE PACIFIC"};

inline constexpr std::string_view kOpening[] = {
    "",
    "This tutorial, multiple-choice program",
    "challenges you to learn and recall the",
    "capital cities of the nations of Asia",
    "and the Pacific Islands.",
};

inline constexpr auto kIntro = followedBy(kOpening, kRetryNote);

inline constexpr Screens kScreens{
    .titleLines = kTitle,
    .introLines = kIntro,
    .warmUpAfterIntro = false,
    .pleaseWaitRow = 4,
    .scoreRow = 18,
    .promptRow = 21,
};

}  // namespace editions::monsoon_screens
