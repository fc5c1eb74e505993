#pragma once

// The atlas of the andes program's two editions (engine/atlas.h): each nation's
// region, its capital on the program's map and the nations of its table it
// borders, as the maps beside it draw them (editions/maps/andes_map.cpp); the
// name its option shows where the table's is too long for one
// (short_names.tsv); and the other names its capital is right under when typed
// (capital_names.tsv, and the dataset's other capitals).
//
// Written by scripts/editions/generate.js from the packages pinned in
// scripts/editions/package-lock.json and the reviewed files beside it;
// change those and run it again rather than editing this file.

#include <cstdint>

#include "engine/atlas.h"

namespace editions::andes_atlas {

// clang-format off
inline constexpr std::uint16_t kClassicNeighbours[] = {
    14, 18, 26, 20, 21, 15, 14, 16, 4, 11, 16, 18, 10, 11, 14, 20, 4, 14, 26, 7, 16, 7, 31, 6, 18,
    28, 29, 30, 34, 37, 27, 29, 30, 34, 35, 27, 28, 31, 33, 34, 35, 36, 37, 38, 27, 28, 35, 21, 29,
    32, 35, 38, 31, 35, 29, 36, 38, 27, 28, 29, 28, 29, 30, 31, 32, 29, 33, 27, 29, 29, 31, 33,
};

inline constexpr engine::AtlasNation kClassicNations[] = {
    {"Caribbean", {397, 276}, 0, 0, "", ""},
    {"Caribbean", {338, 246}, 0, 0, "", ""},
    {"Caribbean", {407, 291}, 0, 0, "", ""},
    {"Central America", {294, 275}, 0, 2, "", ""},
    {"North America", {382, 215}, 2, 0, "", ""},
    {"North America", {345, 164}, 2, 1, "", ""},
    {"Central America", {310, 306}, 3, 2, "", ""},
    {"Caribbean", {319, 253}, 5, 0, "", ""},
    {"Caribbean", {400, 283}, 5, 0, "", ""},
    {"Caribbean", {366, 272}, 5, 1, "", ""},
    {"Central America", {291, 289}, 6, 2, "", ""},
    {"North America", {390, 87}, 8, 0, "", ""},
    {"Caribbean", {399, 296}, 8, 0, "", ""},
    {"Central America", {286, 285}, 8, 4, "", "Guatemala"},
    {"Caribbean", {357, 272}, 12, 1, "", ""},
    {"Central America", {299, 288}, 13, 3, "", ""},
    {"Caribbean", {340, 274}, 16, 0, "", ""},
    {"North America", {255, 262}, 16, 3, "", ""},
    {"Caribbean", {371, 298}, 19, 0, "", ""},
    {"Central America", {302, 297}, 19, 2, "", ""},
    {"Central America", {328, 310}, 21, 2, "", "Panama City"},
    {"Caribbean", {394, 275}, 23, 0, "", ""},
    {"Caribbean", {401, 288}, 23, 0, "", ""},
    {"Caribbean", {401, 292}, 23, 0, "St. Vincent and the Grenadines", ""},
    {"Caribbean", {400, 302}, 23, 0, "", ""},
    {"North America", {340, 190}, 23, 2, "", "Washington"},
    {"South America", {409, 478}, 25, 5, "", ""},
    {"South America", {375, 411}, 30, 5, "", "Sucre"},
    {"South America", {456, 404}, 35, 9, "", ""},
    {"South America", {363, 474}, 44, 3, "", ""},
    {"South America", {350, 328}, 47, 5, "", ""},
    {"South America", {332, 347}, 52, 2, "", ""},
    {"South America", {414, 317}, 54, 3, "", ""},
    {"South America", {415, 443}, 57, 3, "", ""},
    {"South America", {338, 394}, 60, 5, "", ""},
    {"South America", {426, 319}, 65, 2, "", ""},
    {"South America", {417, 479}, 67, 2, "", ""},
    {"South America", {379, 304}, 69, 3, "", ""},
};

inline constexpr std::uint16_t kTodayNeighbours[] = {
    6, 7, 9, 26, 34, 18, 23, 2, 7, 9, 26, 27, 2, 6, 10, 19, 26, 27, 31, 34, 35, 33, 2, 6, 27, 7, 15,
    25, 27, 35, 24, 25, 20, 10, 27, 18, 21, 5, 16, 21, 23, 7, 31, 35, 14, 16, 18, 24, 5, 18, 33, 11,
    21, 10, 11, 2, 6, 7, 6, 7, 9, 10, 15, 7, 19, 8, 23, 2, 7, 7, 10, 19,
};

inline constexpr engine::AtlasNation kTodayNations[] = {
    {"Caribbean", {397, 276}, 0, 0, "", ""},
    {"South America", {409, 478}, 0, 5, "", ""},
    {"Caribbean", {338, 246}, 5, 0, "", ""},
    {"Caribbean", {407, 291}, 5, 0, "", ""},
    {"Central America", {294, 275}, 5, 2, "", ""},
    {"South America", {386, 420}, 7, 5, "", "La Paz"},
    {"South America", {456, 404}, 12, 9, "", ""},
    {"North America", {345, 164}, 21, 1, "", ""},
    {"South America", {363, 474}, 22, 3, "", ""},
    {"South America", {350, 328}, 25, 5, "", ""},
    {"Central America", {310, 306}, 30, 2, "", ""},
    {"Caribbean", {319, 253}, 32, 0, "", ""},
    {"Caribbean", {400, 283}, 32, 0, "", ""},
    {"Caribbean", {366, 272}, 32, 1, "", ""},
    {"South America", {332, 347}, 33, 2, "", ""},
    {"Central America", {291, 289}, 35, 2, "", ""},
    {"Caribbean", {399, 296}, 37, 0, "", ""},
    {"Central America", {286, 285}, 37, 4, "", "Guatemala"},
    {"South America", {414, 317}, 41, 3, "", ""},
    {"Caribbean", {357, 272}, 44, 1, "", ""},
    {"Central America", {299, 288}, 45, 3, "", ""},
    {"Caribbean", {340, 274}, 48, 0, "", ""},
    {"North America", {255, 262}, 48, 3, "", ""},
    {"Central America", {302, 297}, 51, 2, "", ""},
    {"Central America", {328, 310}, 53, 2, "", "Panama"},
    {"South America", {415, 443}, 55, 3, "", ""},
    {"South America", {338, 394}, 58, 5, "", ""},
    {"Caribbean", {394, 275}, 63, 0, "", ""},
    {"Caribbean", {401, 288}, 63, 0, "", ""},
    {"Caribbean", {401, 292}, 63, 0, "St. Vincent and the Grenadines", ""},
    {"South America", {426, 319}, 63, 2, "", ""},
    {"Caribbean", {400, 302}, 65, 0, "", ""},
    {"North America", {340, 190}, 65, 2, "", "Washington"},
    {"South America", {417, 479}, 67, 2, "", ""},
    {"South America", {379, 304}, 69, 3, "", ""},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 572, kClassicNations, kClassicNeighbours};
inline constexpr engine::Atlas kToday{600, 572, kTodayNations, kTodayNeighbours};

}  // namespace editions::andes_atlas
