#pragma once

// The atlas of the europe program's two editions (engine/atlas.h): each
// nation's region, its capital on the program's map and the nations of its
// table it borders, as the maps beside it draw them
// (editions/maps/europe_map.cpp); the name its option shows where the table's
// is too long for one (short_names.tsv); and the other names its capital is
// right under when typed (capital_names.tsv, and the dataset's other capitals).
//
// Written by scripts/editions/generate.js from the packages pinned in
// scripts/editions/package-lock.json and the reviewed files beside it;
// change those and run it again rather than editing this file.

#include <cstdint>

#include "engine/atlas.h"

namespace editions::europe_atlas {

// clang-format off
inline constexpr std::uint16_t kClassicNeighbours[] = {
    12, 33, 9, 27, 6, 10, 11, 13, 16, 17, 29, 33, 9, 10, 11, 18, 21, 12, 25, 33, 3, 10, 11, 13, 23,
    30, 10, 11, 22, 28, 30, 2, 4, 10, 11, 16, 18, 20, 27, 29, 3, 4, 6, 7, 9, 11, 18, 23, 29, 3, 4,
    6, 7, 9, 10, 18, 21, 23, 29, 1, 5, 33, 3, 6, 25, 30, 33, 31, 3, 9, 26, 29, 32, 33, 3, 29, 4, 9,
    10, 11, 9, 4, 11, 8, 28, 30, 6, 10, 11, 30, 27, 5, 13, 30, 33, 16, 2, 9, 24, 8, 22, 3, 9, 10,
    11, 16, 17, 6, 8, 13, 22, 23, 25, 15, 16, 1, 3, 5, 12, 13, 16, 25,
};

inline constexpr engine::AtlasNation kClassicNations[] = {
    {"Southeast Europe", {378, 353}, 0, 2, "", ""},
    {"Southern Europe", {234, 333}, 2, 2, "", ""},
    {"Central Europe", {349, 282}, 4, 8, "", ""},
    {"Western Europe", {268, 248}, 12, 5, "", ""},
    {"Southeast Europe", {405, 337}, 17, 3, "", ""},
    {"Central Europe", {336, 262}, 20, 6, "", ""},
    {"Northern Europe", {325, 202}, 26, 2, "", ""},
    {"Northern Europe", {392, 151}, 28, 3, "", ""},
    {"Western Europe", {251, 267}, 31, 9, "", ""},
    {"Central Europe", {329, 236}, 40, 9, "", "Berlin"},
    {"Western Europe", {286, 252}, 49, 10, "", ""},
    {"Southern Europe", {413, 386}, 59, 3, "", ""},
    {"Central Europe", {369, 288}, 62, 5, "", ""},
    {"Northern Europe", {177, 68}, 67, 0, "", ""},
    {"Northern Europe", {207, 207}, 67, 1, "", ""},
    {"Southern Europe", {320, 348}, 68, 6, "", ""},
    {"Western Europe", {300, 292}, 74, 2, "", ""},
    {"Western Europe", {279, 263}, 76, 4, "", "Luxembourg City"},
    {"Southern Europe", {335, 412}, 80, 0, "", ""},
    {"Western Europe", {281, 326}, 80, 1, "", ""},
    {"Western Europe", {274, 233}, 81, 2, "", ""},
    {"Northern Europe", {317, 156}, 83, 3, "", ""},
    {"Central Europe", {379, 237}, 86, 4, "", ""},
    {"Southern Europe", {142, 351}, 90, 1, "", ""},
    {"Southeast Europe", {424, 315}, 91, 4, "", ""},
    {"Southern Europe", {320, 327}, 95, 1, "", ""},
    {"Southern Europe", {189, 346}, 96, 3, "", ""},
    {"Northern Europe", {356, 163}, 99, 2, "", ""},
    {"Western Europe", {285, 292}, 101, 6, "", "Berne"},
    {"Eastern Europe", {472, 180}, 107, 6, "Soviet Union (USSR)", ""},
    {"Northern Europe", {240, 236}, 113, 1, "United Kingdom", ""},
    {"Southern Europe", {319, 348}, 114, 1, "", "Vatican"},
    {"Southeast Europe", {381, 316}, 115, 7, "", ""},
};

inline constexpr std::uint16_t kTodayNeighbours[] = {
    16, 28, 30, 14, 40, 10, 15, 17, 20, 22, 38, 39, 42, 21, 23, 32, 35, 43, 14, 15, 24, 29, 8, 28,
    37, 16, 30, 34, 37, 6, 17, 28, 37, 39, 3, 15, 32, 38, 15, 21, 35, 31, 35, 41, 2, 5, 15, 20, 24,
    27, 40, 42, 3, 5, 10, 11, 14, 24, 29, 32, 42, 1, 7, 30, 3, 8, 34, 37, 38, 39, 43, 44, 3, 14, 36,
    39, 42, 45, 4, 12, 23, 35, 3, 42, 4, 21, 32, 35, 5, 14, 15, 34, 43, 14, 1, 6, 8, 37, 5, 15, 1,
    7, 16, 37, 13, 35, 41, 4, 10, 15, 23, 35, 38, 43, 40, 7, 17, 26, 37, 43, 4, 12, 13, 21, 23, 31,
    32, 43, 20, 6, 7, 8, 17, 28, 30, 34, 3, 10, 17, 32, 43, 3, 8, 17, 20, 2, 14, 33, 13, 31, 3, 14,
    15, 20, 22, 4, 17, 26, 32, 34, 35, 38, 19, 20,
};

inline constexpr engine::AtlasNation kTodayNations[] = {
    {"Southeast Europe", {378, 353}, 0, 3, "", ""},
    {"Southern Europe", {234, 333}, 3, 2, "", ""},
    {"Central Europe", {349, 282}, 5, 8, "", ""},
    {"Eastern Europe", {418, 214}, 13, 5, "", ""},
    {"Western Europe", {268, 248}, 18, 4, "", ""},
    {"Southeast Europe", {365, 327}, 22, 3, "", ""},
    {"Southeast Europe", {405, 337}, 25, 4, "", ""},
    {"Southeast Europe", {347, 307}, 29, 5, "", ""},
    {"Southern Europe", {499, 401}, 34, 0, "", ""},
    {"Central Europe", {336, 262}, 34, 4, "", ""},
    {"Northern Europe", {325, 202}, 38, 1, "", ""},
    {"Northern Europe", {392, 159}, 39, 2, "", ""},
    {"Northern Europe", {392, 151}, 41, 3, "", ""},
    {"Western Europe", {251, 267}, 44, 8, "", ""},
    {"Western Europe", {329, 236}, 52, 9, "", ""},
    {"Southern Europe", {413, 386}, 61, 3, "", ""},
    {"Central Europe", {369, 288}, 64, 7, "", ""},
    {"Northern Europe", {177, 68}, 71, 0, "", ""},
    {"Northern Europe", {207, 207}, 71, 1, "", ""},
    {"Southern Europe", {320, 348}, 72, 6, "", ""},
    {"Northern Europe", {392, 185}, 78, 4, "", ""},
    {"Western Europe", {300, 292}, 82, 2, "", ""},
    {"Northern Europe", {403, 208}, 84, 4, "", ""},
    {"Western Europe", {279, 263}, 88, 3, "", "Luxembourg City"},
    {"Southern Europe", {335, 412}, 91, 0, "", ""},
    {"Eastern Europe", {439, 285}, 91, 2, "", ""},
    {"Western Europe", {281, 326}, 93, 1, "", ""},
    {"Southeast Europe", {373, 342}, 94, 4, "", ""},
    {"Western Europe", {274, 233}, 98, 2, "", ""},
    {"Southeast Europe", {390, 345}, 100, 4, "", ""},
    {"Northern Europe", {317, 156}, 104, 3, "", ""},
    {"Central Europe", {379, 237}, 107, 7, "", ""},
    {"Southern Europe", {142, 351}, 114, 1, "", ""},
    {"Southeast Europe", {424, 315}, 115, 5, "", ""},
    {"Eastern Europe", {472, 180}, 120, 8, "", ""},
    {"Southern Europe", {320, 327}, 128, 1, "", "City of San Marino"},
    {"Southeast Europe", {381, 316}, 129, 7, "", ""},
    {"Central Europe", {354, 282}, 136, 5, "", ""},
    {"Central Europe", {336, 305}, 141, 4, "", ""},
    {"Southern Europe", {189, 346}, 145, 3, "", ""},
    {"Northern Europe", {356, 163}, 148, 2, "", ""},
    {"Western Europe", {285, 292}, 150, 5, "", "Berne"},
    {"Eastern Europe", {444, 247}, 155, 7, "", ""},
    {"Northern Europe", {240, 236}, 162, 1, "", ""},
    {"Southern Europe", {319, 348}, 163, 1, "", "Vatican"},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 433, kClassicNations, kClassicNeighbours};
inline constexpr engine::Atlas kToday{600, 433, kTodayNations, kTodayNeighbours};

}  // namespace editions::europe_atlas
