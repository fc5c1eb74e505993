#pragma once

// The atlas of the africa program's two editions (engine/atlas.h): each
// nation's region, its capital on the program's map and the nations of its
// table it borders, as the maps beside it draw them
// (editions/maps/africa_map.cpp); the name its option shows where the table's
// is too long for one (short_names.tsv); and the other names its capital is
// right under when typed (capital_names.tsv, and the dataset's other capitals).
//
// Written by scripts/editions/generate.js from the packages pinned in
// scripts/editions/package-lock.json and the reviewed files beside it;
// change those and run it again rather than editing this file.

#include <cstdint>

#include "engine/atlas.h"

namespace editions::africa_atlas {

// clang-format off
inline constexpr std::uint16_t kClassicNeighbours[] = {
    25, 28, 29, 31, 33, 46, 11, 50, 51, 33, 34, 45, 49, 41, 52, 35, 44, 50, 8, 9, 11, 14, 16, 34, 6,
    9, 11, 42, 50, 6, 8, 25, 33, 34, 42, 2, 6, 8, 16, 50, 15, 40, 25, 42, 6, 16, 12, 22, 40, 42, 6,
    11, 14, 37, 21, 45, 49, 20, 21, 24, 28, 37, 39, 19, 37, 18, 19, 24, 28, 49, 15, 40, 42, 44, 47,
    41, 19, 21, 39, 1, 9, 13, 33, 42, 46, 32, 44, 51, 1, 19, 21, 29, 33, 37, 49, 1, 28, 37, 1, 27,
    41, 43, 44, 51, 52, 1, 3, 9, 25, 28, 34, 49, 3, 6, 9, 33, 5, 44, 47, 50, 17, 19, 20, 28, 29, 19,
    24, 12, 15, 22, 4, 23, 32, 43, 52, 8, 9, 13, 15, 22, 25, 47, 50, 32, 41, 5, 22, 27, 32, 35, 47,
    50, 51, 3, 18, 49, 1, 25, 22, 35, 42, 44, 50, 3, 18, 21, 28, 33, 45, 2, 5, 8, 11, 35, 42, 44,
    47, 51, 2, 27, 32, 44, 50, 52, 4, 32, 41, 51,
};

inline constexpr engine::AtlasNation kClassicNations[] = {
    {"Northern Africa", {220, 32}, 0, 6, "", ""},
    {"Middle Africa", {272, 357}, 6, 3, "", ""},
    {"Western Africa", {197, 246}, 9, 4, "", ""},
    {"Southern Africa", {360, 468}, 13, 2, "", ""},
    {"Eastern Africa", {387, 318}, 15, 3, "", ""},
    {"Middle Africa", {260, 266}, 18, 6, "", ""},
    {"Western Africa", {27, 172}, 24, 0, "", ""},
    {"Middle Africa", {310, 263}, 24, 5, "", ""},
    {"Middle Africa", {285, 208}, 29, 6, "", ""},
    {"Eastern Africa", {483, 377}, 35, 0, "", ""},
    {"Middle Africa", {286, 325}, 35, 5, "", ""},
    {"Eastern Africa", {481, 208}, 40, 2, "", ""},
    {"Northern Africa", {391, 80}, 42, 2, "", ""},
    {"Middle Africa", {240, 267}, 44, 2, "", ""},
    {"Eastern Africa", {452, 228}, 46, 4, "", ""},
    {"Middle Africa", {245, 291}, 50, 3, "", ""},
    {"Western Africa", {70, 188}, 53, 1, "", ""},
    {"Western Africa", {177, 252}, 54, 3, "", ""},
    {"Western Africa", {86, 219}, 57, 6, "", ""},
    {"Western Africa", {75, 200}, 63, 2, "", ""},
    {"Western Africa", {151, 253}, 65, 5, "", "Yamoussoukro"},
    {"Eastern Africa", {440, 302}, 70, 5, "", ""},
    {"Southern Africa", {369, 500}, 75, 1, "", ""},
    {"Western Africa", {104, 244}, 76, 3, "", ""},
    {"Northern Africa", {278, 61}, 79, 6, "", ""},
    {"Eastern Africa", {508, 429}, 85, 0, "", ""},
    {"Eastern Africa", {417, 393}, 85, 3, "", ""},
    {"Western Africa", {127, 198}, 88, 7, "", ""},
    {"Western Africa", {79, 154}, 95, 3, "", ""},
    {"Eastern Africa", {573, 439}, 98, 0, "", ""},
    {"Northern Africa", {158, 45}, 98, 1, "", ""},
    {"Eastern Africa", {404, 477}, 99, 6, "", ""},
    {"Western Africa", {196, 196}, 105, 7, "", ""},
    {"Western Africa", {203, 247}, 112, 4, "", ""},
    {"Eastern Africa", {392, 308}, 116, 4, "", ""},
    {"Middle Africa", {225, 291}, 120, 0, "", ""},
    {"Western Africa", {66, 178}, 120, 5, "", ""},
    {"Eastern Africa", {569, 324}, 125, 0, "", ""},
    {"Western Africa", {89, 227}, 125, 2, "", ""},
    {"Eastern Africa", {499, 277}, 127, 3, "", ""},
    {"Southern Africa", {374, 476}, 130, 5, "", "Cape Town|Bloemfontein"},
    {"Northern Africa", {406, 182}, 135, 8, "", ""},
    {"Southern Africa", {394, 480}, 143, 2, "", "Lobamba"},
    {"Eastern Africa", {457, 342}, 145, 8, "", ""},
    {"Western Africa", {187, 249}, 153, 3, "", ""},
    {"Northern Africa", {262, 33}, 156, 2, "", ""},
    {"Eastern Africa", {410, 291}, 158, 5, "", ""},
    {"Western Asia", {543, 109}, 163, 0, "", ""},
    {"Western Africa", {170, 203}, 163, 6, "", ""},
    {"Middle Africa", {286, 325}, 169, 9, "", ""},
    {"Eastern Africa", {378, 404}, 178, 6, "", ""},
    {"Eastern Africa", {396, 421}, 184, 4, "", ""},
};

inline constexpr std::uint16_t kTodayNeighbours[] = {
    28, 31, 32, 34, 37, 51, 13, 36, 39, 53, 5, 37, 38, 50, 36, 46, 54, 3, 21, 24, 31, 37, 50, 13,
    40, 49, 9, 10, 15, 19, 38, 39, 7, 10, 13, 39, 47, 48, 7, 9, 28, 37, 38, 48, 16, 18, 45, 2, 6, 9,
    39, 40, 47, 49, 52, 53, 28, 48, 7, 19, 12, 18, 48, 35, 46, 12, 16, 25, 45, 47, 48, 7, 15, 39,
    42, 5, 24, 50, 23, 24, 27, 31, 42, 44, 22, 42, 5, 21, 22, 27, 31, 18, 45, 47, 49, 52, 46, 22,
    24, 44, 1, 10, 14, 37, 48, 51, 35, 49, 53, 1, 5, 22, 24, 32, 37, 42, 1, 31, 42, 1, 17, 30, 46,
    49, 53, 54, 2, 4, 46, 53, 1, 3, 5, 10, 28, 31, 38, 3, 7, 10, 37, 2, 7, 9, 13, 19, 6, 13, 49, 52,
    20, 22, 23, 31, 32, 22, 27, 12, 18, 25, 4, 17, 26, 35, 36, 54, 9, 13, 18, 25, 48, 52, 9, 10, 14,
    16, 18, 28, 47, 6, 13, 25, 30, 35, 40, 52, 53, 3, 5, 21, 1, 28, 13, 25, 40, 47, 49, 2, 13, 30,
    35, 36, 49, 54, 4, 35, 46, 53,
};

inline constexpr engine::AtlasNation kTodayNations[] = {
    {"Northern Africa", {220, 32}, 0, 6, "", ""},
    {"Middle Africa", {272, 357}, 6, 4, "", ""},
    {"Western Africa", {197, 246}, 10, 4, "", ""},
    {"Southern Africa", {360, 468}, 14, 3, "", ""},
    {"Western Africa", {170, 203}, 17, 6, "", ""},
    {"Eastern Africa", {391, 318}, 23, 3, "", ""},
    {"Middle Africa", {260, 266}, 26, 6, "", ""},
    {"Western Africa", {27, 172}, 32, 0, "", ""},
    {"Middle Africa", {310, 263}, 32, 6, "", ""},
    {"Middle Africa", {285, 208}, 38, 6, "", ""},
    {"Eastern Africa", {483, 377}, 44, 0, "", ""},
    {"Eastern Africa", {481, 208}, 44, 3, "", ""},
    {"Middle Africa", {286, 325}, 47, 9, "", ""},
    {"Northern Africa", {391, 80}, 56, 2, "", ""},
    {"Middle Africa", {240, 267}, 58, 2, "", ""},
    {"Eastern Africa", {450, 182}, 60, 3, "", ""},
    {"Southern Africa", {394, 480}, 63, 2, "", "Lobamba"},
    {"Eastern Africa", {452, 228}, 65, 6, "", ""},
    {"Middle Africa", {245, 291}, 71, 3, "", ""},
    {"Western Africa", {70, 188}, 74, 1, "", ""},
    {"Western Africa", {177, 252}, 75, 3, "", ""},
    {"Western Africa", {86, 219}, 78, 6, "", ""},
    {"Western Africa", {75, 200}, 84, 2, "", ""},
    {"Western Africa", {142, 242}, 86, 5, "", ""},
    {"Eastern Africa", {440, 302}, 91, 5, "", ""},
    {"Southern Africa", {369, 500}, 96, 1, "", ""},
    {"Western Africa", {104, 244}, 97, 3, "", ""},
    {"Northern Africa", {278, 61}, 100, 6, "", ""},
    {"Eastern Africa", {508, 429}, 106, 0, "", ""},
    {"Eastern Africa", {417, 393}, 106, 3, "", ""},
    {"Western Africa", {127, 198}, 109, 7, "", ""},
    {"Western Africa", {79, 154}, 116, 3, "", ""},
    {"Eastern Africa", {573, 439}, 119, 0, "", ""},
    {"Northern Africa", {158, 45}, 119, 1, "", ""},
    {"Eastern Africa", {404, 477}, 120, 6, "", ""},
    {"Southern Africa", {300, 453}, 126, 4, "", ""},
    {"Western Africa", {196, 196}, 130, 7, "", ""},
    {"Western Africa", {232, 229}, 137, 4, "", ""},
    {"Middle Africa", {286, 325}, 141, 5, "", ""},
    {"Eastern Africa", {392, 308}, 146, 4, "", ""},
    {"Middle Africa", {225, 291}, 150, 0, "", ""},
    {"Western Africa", {66, 178}, 150, 5, "", ""},
    {"Eastern Africa", {569, 324}, 155, 0, "", ""},
    {"Western Africa", {89, 227}, 155, 2, "", ""},
    {"Eastern Africa", {499, 277}, 157, 3, "", ""},
    {"Southern Africa", {374, 476}, 160, 6, "", "Bloemfontein|Cape Town"},
    {"Middle Africa", {402, 259}, 166, 6, "", ""},
    {"Northern Africa", {406, 182}, 172, 7, "", ""},
    {"Eastern Africa", {432, 338}, 179, 8, "", ""},
    {"Western Africa", {187, 249}, 187, 3, "", ""},
    {"Northern Africa", {262, 33}, 190, 2, "", ""},
    {"Eastern Africa", {410, 291}, 192, 5, "", ""},
    {"Eastern Africa", {378, 404}, 197, 7, "", ""},
    {"Eastern Africa", {396, 421}, 204, 4, "", ""},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 558, kClassicNations, kClassicNeighbours};
inline constexpr engine::Atlas kToday{600, 558, kTodayNations, kTodayNeighbours};

}  // namespace editions::africa_atlas
