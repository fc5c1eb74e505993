#pragma once

// What both editions of the andes program show around their nation tables:
// the title, the introduction, the start-up variant and the screen rows.

#include <string_view>

#include "editions/edition_parts.h"

namespace editions::andes_screens {

inline constexpr std::string_view kTitle[] = {"  GEOVANTA OF THE AMERICAS"};

inline constexpr std::string_view kOpening[] = {
    "",
    "This tutorial, multiple-choice program",
    "challenges you to learn and recall the",
    "capital cities of the nations of the",
    "Americas -- North, Central and South",
    "America.",
};

inline constexpr auto kIntro = followedBy(kOpening, kRetryNote);

inline constexpr Screens kScreens{
    .titleLines = kTitle,
    .introLines = kIntro,
    .warmUpAfterIntro = false,
    .pleaseWaitRow = 3,
    .scoreRow = 17,
    .promptRow = 20,
};

}  // namespace editions::andes_screens
