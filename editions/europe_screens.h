#pragma once

// What both editions of the europe program show around their nation tables:
// the title, the introduction, the start-up variant and the screen rows.

#include <string_view>

#include "editions/edition_parts.h"

namespace editions::europe_screens {

inline constexpr std::string_view kTitle[] = {"     GEOVANTA OF EUROPE"};

inline constexpr std::string_view kOpening[] = {
    "",
    "This tutorial, multiple-choice program",
    "challenges you to learn and recall the",
    "capital cities of the nations of",
    "Europe.",
};

inline constexpr auto kIntro = followedBy(kOpening, kRetryNote);

inline constexpr Screens kScreens{
    .titleLines = kTitle,
    .introLines = kIntro,
    .warmUpAfterIntro = true,
    .pleaseWaitRow = 3,
    .scoreRow = 17,
    .promptRow = 20,
};

}  // namespace editions::europe_screens
