#pragma once

// The atlas of the andes program's two editions (engine/atlas.h): each nation's
// region, a point well inside it on the program's map and the nations of its
// table it borders, as the maps beside it draw them
// (editions/maps/andes_map.cpp); the name its option shows where the table's is
// too long for one (short_names.tsv); and the other names its capital is right
// under when typed (capital_names.tsv, two_capitals.tsv, and the dataset's
// other capitals).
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
    {"the Caribbean", {397, 276}, 0, 0, "", ""},
    {"the Caribbean", {338, 246}, 0, 0, "", ""},
    {"the Caribbean", {407, 291}, 0, 0, "", ""},
    {"Central America", {293, 278}, 0, 2, "", ""},
    {"North America", {382, 215}, 2, 0, "", ""},
    {"North America", {265, 100}, 2, 1, "", ""},
    {"Central America", {310, 305}, 3, 2, "", ""},
    {"the Caribbean", {342, 264}, 5, 0, "", ""},
    {"the Caribbean", {400, 283}, 5, 0, "", ""},
    {"the Caribbean", {362, 270}, 5, 1, "", ""},
    {"Central America", {291, 289}, 6, 2, "", ""},
    {"North America", {392, 49}, 8, 0, "", ""},
    {"the Caribbean", {399, 296}, 8, 0, "", ""},
    {"Central America", {285, 284}, 8, 4, "", "Guatemala"},
    {"the Caribbean", {357, 269}, 12, 1, "", ""},
    {"Central America", {298, 287}, 13, 3, "", ""},
    {"the Caribbean", {340, 274}, 16, 0, "", ""},
    {"North America", {245, 234}, 16, 3, "", ""},
    {"the Caribbean", {371, 298}, 19, 0, "", ""},
    {"Central America", {307, 295}, 19, 2, "", ""},
    {"Central America", {323, 313}, 21, 2, "", "Panama City"},
    {"the Caribbean", {394, 275}, 23, 0, "", ""},
    {"the Caribbean", {401, 288}, 23, 0, "", ""},
    {"the Caribbean", {401, 292}, 23, 0, "Saint Vincent", ""},
    {"the Caribbean", {400, 302}, 23, 0, "", ""},
    {"North America", {273, 183}, 23, 2, "", "Washington"},
    {"South America", {387, 467}, 25, 5, "", ""},
    {"South America", {388, 411}, 30, 5, "", "Sucre"},
    {"South America", {451, 390}, 35, 9, "", ""},
    {"South America", {370, 437}, 44, 3, "", ""},
    {"South America", {353, 333}, 47, 5, "", ""},
    {"South America", {332, 351}, 52, 2, "", ""},
    {"South America", {412, 321}, 54, 3, "", ""},
    {"South America", {406, 430}, 57, 3, "", ""},
    {"South America", {356, 398}, 60, 5, "", ""},
    {"South America", {424, 327}, 65, 2, "", ""},
    {"South America", {418, 471}, 67, 2, "", ""},
    {"South America", {389, 317}, 69, 3, "", ""},
};

inline constexpr std::uint16_t kTodayNeighbours[] = {
    6, 7, 9, 26, 34, 18, 23, 2, 7, 9, 26, 27, 2, 6, 10, 19, 26, 27, 31, 34, 35, 33, 2, 6, 27, 7, 15,
    25, 27, 35, 24, 25, 20, 10, 27, 18, 21, 5, 16, 21, 23, 7, 31, 35, 14, 16, 18, 24, 5, 18, 33, 11,
    21, 10, 11, 2, 6, 7, 6, 7, 9, 10, 15, 7, 19, 8, 23, 2, 7, 7, 10, 19,
};

inline constexpr engine::AtlasNation kTodayNations[] = {
    {"the Caribbean", {397, 276}, 0, 0, "", ""},
    {"South America", {387, 467}, 0, 5, "", ""},
    {"the Caribbean", {338, 246}, 5, 0, "", ""},
    {"the Caribbean", {407, 291}, 5, 0, "", ""},
    {"Central America", {293, 278}, 5, 2, "", ""},
    {"South America", {388, 411}, 7, 5, "", "La Paz"},
    {"South America", {451, 390}, 12, 9, "", ""},
    {"North America", {265, 100}, 21, 1, "", ""},
    {"South America", {370, 437}, 22, 3, "", ""},
    {"South America", {353, 333}, 25, 5, "", ""},
    {"Central America", {310, 305}, 30, 2, "", ""},
    {"the Caribbean", {342, 264}, 32, 0, "", ""},
    {"the Caribbean", {400, 283}, 32, 0, "", ""},
    {"the Caribbean", {362, 270}, 32, 1, "", ""},
    {"South America", {332, 351}, 33, 2, "", ""},
    {"Central America", {291, 289}, 35, 2, "", ""},
    {"the Caribbean", {399, 296}, 37, 0, "", "St. George's"},
    {"Central America", {285, 284}, 37, 4, "", "Guatemala"},
    {"South America", {412, 321}, 41, 3, "", ""},
    {"the Caribbean", {357, 269}, 44, 1, "", ""},
    {"Central America", {298, 287}, 45, 3, "", ""},
    {"the Caribbean", {340, 274}, 48, 0, "", ""},
    {"North America", {245, 234}, 48, 3, "", ""},
    {"Central America", {307, 295}, 51, 2, "", ""},
    {"Central America", {323, 313}, 53, 2, "", "Panama"},
    {"South America", {406, 430}, 55, 3, "", ""},
    {"South America", {356, 398}, 58, 5, "", ""},
    {"the Caribbean", {394, 275}, 63, 0, "", ""},
    {"the Caribbean", {401, 288}, 63, 0, "", ""},
    {"the Caribbean", {401, 292}, 63, 0, "Saint Vincent", ""},
    {"South America", {424, 327}, 63, 2, "", ""},
    {"the Caribbean", {400, 302}, 65, 0, "", ""},
    {"North America", {273, 183}, 65, 2, "", "Washington"},
    {"South America", {418, 471}, 67, 2, "", ""},
    {"South America", {389, 317}, 69, 3, "", ""},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 572, kClassicNations, kClassicNeighbours};
inline constexpr engine::Atlas kToday{600, 572, kTodayNations, kTodayNeighbours};

}  // namespace editions::andes_atlas
