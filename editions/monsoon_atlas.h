#pragma once

// The atlas of the monsoon program's two editions (engine/atlas.h): each
// nation's region, its capital on the program's map and the nations of its
// table it borders, as the maps beside it draw them
// (editions/maps/monsoon_map.cpp); the name its option shows where the table's
// is too long for one (short_names.tsv); and the other names its capital is
// right under when typed (capital_names.tsv, and the dataset's other capitals).
//
// Written by scripts/editions/generate.js from the packages pinned in
// scripts/editions/package-lock.json and the reviewed files beside it;
// change those and run it again rather than editing this file.

#include <cstdint>

#include "engine/atlas.h"

namespace editions::monsoon_atlas {

// clang-format off
inline constexpr std::uint16_t kClassicNeighbours[] = {
    8, 13, 28, 6, 11, 8, 11, 23, 3, 8, 11, 21, 36, 21, 36, 38, 1, 4, 6, 11, 18, 21, 25, 26, 28, 38,
    3, 4, 6, 8, 26, 28, 23, 29, 1, 14, 28, 37, 13, 17, 20, 32, 35, 37, 17, 22, 35, 14, 15, 32, 35,
    8, 19, 18, 14, 32, 6, 7, 8, 36, 38, 15, 35, 5, 12, 36, 8, 8, 11, 32, 39, 40, 1, 8, 11, 13, 12,
    32, 14, 17, 20, 27, 31, 39, 40, 14, 15, 17, 22, 37, 6, 7, 21, 23, 13, 14, 35, 7, 8, 21, 27, 32,
    40, 27, 32, 39,
};

inline constexpr engine::AtlasNation kClassicNations[] = {
    {"Southern Asia", {160, 79}, 0, 3, "", ""},
    {"Western Asia", {96, 113}, 3, 0, "", ""},
    {"Southern Asia", {221, 124}, 3, 2, "", ""},
    {"Southern Asia", {220, 108}, 5, 2, "", ""},
    {"South-Eastern Asia", {300, 207}, 7, 1, "", ""},
    {"South-Eastern Asia", {238, 154}, 8, 5, "", ""},
    {"South-Eastern Asia", {267, 177}, 13, 3, "", ""},
    {"Eastern Asia", {304, 58}, 16, 10, "", ""},
    {"Eastern Asia", {321, 118}, 26, 0, "", ""},
    {"Southern Europe", {52, 76}, 26, 0, "", ""},
    {"Southern Asia", {182, 103}, 26, 6, "", ""},
    {"South-Eastern Asia", {273, 257}, 32, 2, "", ""},
    {"Southern Asia", {107, 74}, 34, 4, "", ""},
    {"Western Asia", {83, 84}, 38, 6, "", ""},
    {"Western Asia", {53, 90}, 44, 3, "", ""},
    {"Eastern Asia", {375, 74}, 47, 0, "", ""},
    {"Western Asia", {56, 89}, 47, 4, "", ""},
    {"Eastern Asia", {332, 61}, 51, 2, "", ""},
    {"Eastern Asia", {336, 67}, 53, 1, "", ""},
    {"Western Asia", {90, 100}, 54, 2, "", "Kuwait City"},
    {"South-Eastern Asia", {260, 149}, 56, 5, "", ""},
    {"Western Asia", {57, 81}, 61, 2, "", ""},
    {"South-Eastern Asia", {256, 215}, 63, 3, "", ""},
    {"Southern Asia", {162, 210}, 66, 0, "", ""},
    {"Eastern Asia", {277, 28}, 66, 1, "", "Ulan Bator"},
    {"Southern Asia", {207, 107}, 67, 2, "", ""},
    {"Western Asia", {119, 125}, 69, 3, "", ""},
    {"Southern Asia", {172, 82}, 72, 4, "", ""},
    {"Melanesia", {406, 271}, 76, 1, "", ""},
    {"South-Eastern Asia", {320, 164}, 77, 0, "", ""},
    {"Western Asia", {98, 117}, 77, 1, "", ""},
    {"Western Asia", {82, 120}, 78, 7, "", ""},
    {"South-Eastern Asia", {263, 223}, 85, 0, "", ""},
    {"Southern Asia", {183, 198}, 85, 0, "", "Sri Jayawardenepura Kotte|Kotte"},
    {"Western Asia", {59, 83}, 85, 5, "", ""},
    {"South-Eastern Asia", {252, 167}, 90, 4, "", ""},
    {"Western Asia", {57, 57}, 94, 3, "", ""},
    {"South-Eastern Asia", {270, 136}, 97, 3, "", ""},
    {"Western Asia", {68, 160}, 100, 3, "", ""},
    {"Western Asia", {70, 172}, 103, 3, "", ""},
    {"Australia and New Zealand", {404, 382}, 106, 0, "", ""},
    {"Melanesia", {506, 310}, 106, 0, "", ""},
    {"Micronesia", {493, 223}, 106, 0, "", ""},
    {"Micronesia", {444, 198}, 106, 0, "", ""},
    {"Micronesia", {473, 231}, 106, 0, "", ""},
    {"Australia and New Zealand", {475, 406}, 106, 0, "", ""},
    {"Melanesia", {449, 271}, 106, 0, "", ""},
    {"Polynesia", {525, 323}, 106, 0, "", ""},
    {"Polynesia", {513, 267}, 106, 0, "", ""},
    {"Melanesia", {474, 308}, 106, 0, "", "Port Vila"},
    {"Polynesia", {541, 291}, 106, 0, "", ""},
};

inline constexpr std::uint16_t kTodayNeighbours[] = {
    10, 15, 37, 50, 55, 58, 4, 12, 15, 54, 2, 12, 15, 54, 13, 31, 10, 13, 26, 24, 51, 60, 1, 7, 13,
    20, 23, 24, 30, 31, 33, 35, 37, 50, 60, 2, 4, 54, 6, 7, 10, 31, 33, 37, 26, 40, 52, 1, 2, 4, 16,
    37, 54, 55, 15, 19, 22, 44, 49, 54, 19, 25, 39, 49, 16, 17, 39, 44, 49, 10, 23, 55, 58, 16, 44,
    10, 20, 50, 58, 9, 10, 31, 51, 60, 17, 49, 8, 14, 51, 10, 6, 10, 13, 24, 51, 10, 13, 10, 47, 44,
    57, 61, 1, 10, 13, 15, 17, 19, 14, 44, 16, 19, 22, 36, 42, 57, 61, 35, 16, 17, 19, 25, 54, 1,
    10, 23, 58, 9, 24, 26, 31, 14, 2, 4, 12, 15, 16, 49, 1, 15, 20, 58, 36, 44, 1, 20, 23, 50, 55,
    9, 10, 24, 36, 44,
};

inline constexpr engine::AtlasNation kTodayNations[] = {
    {"Southern Asia", {160, 79}, 0, 6, "", ""},
    {"Western Asia", {92, 56}, 6, 4, "", ""},
    {"Australia and New Zealand", {404, 382}, 10, 0, "", ""},
    {"Western Asia", {108, 56}, 10, 4, "", ""},
    {"Western Asia", {96, 113}, 14, 0, "", ""},
    {"Southern Asia", {221, 124}, 14, 2, "", ""},
    {"Southern Asia", {220, 108}, 16, 2, "", ""},
    {"South-Eastern Asia", {300, 207}, 18, 1, "", ""},
    {"South-Eastern Asia", {267, 177}, 19, 3, "", ""},
    {"Eastern Asia", {304, 58}, 22, 13, "", ""},
    {"Melanesia", {506, 310}, 35, 0, "", ""},
    {"Western Asia", {95, 51}, 35, 3, "", ""},
    {"Southern Asia", {182, 103}, 38, 6, "", ""},
    {"South-Eastern Asia", {273, 257}, 44, 3, "", ""},
    {"Southern Asia", {107, 74}, 47, 7, "", ""},
    {"Western Asia", {83, 84}, 54, 6, "", ""},
    {"Western Asia", {53, 90}, 60, 4, "", ""},
    {"Eastern Asia", {375, 74}, 64, 0, "", ""},
    {"Western Asia", {56, 89}, 64, 5, "", ""},
    {"Central Asia", {181, 16}, 69, 4, "", ""},
    {"Micronesia", {493, 223}, 73, 0, "", "Tarawa"},
    {"Western Asia", {90, 100}, 73, 2, "", "Kuwait"},
    {"Central Asia", {183, 46}, 75, 4, "", ""},
    {"South-Eastern Asia", {260, 149}, 79, 5, "", ""},
    {"Western Asia", {57, 81}, 84, 2, "", ""},
    {"South-Eastern Asia", {256, 215}, 86, 3, "", "Putrajaya"},
    {"Southern Asia", {162, 210}, 89, 0, "", ""},
    {"Micronesia", {487, 197}, 89, 0, "", ""},
    {"Micronesia", {443, 198}, 89, 0, "", ""},
    {"Eastern Asia", {277, 28}, 89, 1, "", "Ulan Bator"},
    {"South-Eastern Asia", {239, 141}, 90, 5, "", "Nay Pyi Taw"},
    {"Micronesia", {473, 231}, 95, 0, "", ""},
    {"Southern Asia", {207, 107}, 95, 2, "", ""},
    {"Australia and New Zealand", {475, 406}, 97, 0, "", ""},
    {"Eastern Asia", {332, 61}, 97, 2, "", ""},
    {"Western Asia", {119, 125}, 99, 3, "", ""},
    {"Southern Asia", {172, 82}, 102, 4, "", ""},
    {"Micronesia", {365, 195}, 106, 0, "", ""},
    {"Western Asia", {53, 90}, 106, 2, "", ""},
    {"Melanesia", {406, 271}, 108, 1, "", ""},
    {"South-Eastern Asia", {320, 164}, 109, 0, "", ""},
    {"Western Asia", {98, 117}, 109, 1, "", ""},
    {"Polynesia", {541, 291}, 110, 0, "", ""},
    {"Western Asia", {82, 120}, 110, 7, "", ""},
    {"South-Eastern Asia", {263, 223}, 117, 0, "", ""},
    {"Melanesia", {449, 271}, 117, 0, "", ""},
    {"Eastern Asia", {336, 67}, 117, 1, "", ""},
    {"Southern Asia", {183, 198}, 118, 0, "", "Sri Jayawardenepura Kotte|Kotte"},
    {"Western Asia", {59, 83}, 118, 5, "", ""},
    {"Central Asia", {162, 63}, 123, 4, "", ""},
    {"South-Eastern Asia", {252, 167}, 127, 4, "", ""},
    {"South-Eastern Asia", {335, 267}, 131, 1, "", ""},
    {"Polynesia", {525, 323}, 132, 0, "", ""},
    {"Western Asia", {57, 57}, 132, 6, "", ""},
    {"Central Asia", {131, 65}, 138, 4, "", ""},
    {"Polynesia", {513, 267}, 142, 0, "", ""},
    {"Western Asia", {107, 121}, 142, 2, "", ""},
    {"Central Asia", {166, 52}, 144, 5, "", ""},
    {"Melanesia", {474, 308}, 149, 0, "", "Vila"},
    {"South-Eastern Asia", {270, 136}, 149, 3, "", ""},
    {"Western Asia", {68, 160}, 152, 2, "", ""},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 431, kClassicNations, kClassicNeighbours};
inline constexpr engine::Atlas kToday{600, 431, kTodayNations, kTodayNeighbours};

}  // namespace editions::monsoon_atlas
