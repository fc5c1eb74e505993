/*
 * Holds the map data of both editions as compile-time constants, two arrays to an edition. A
 * nation row carries no number: its place, counted from 1, is the number the neighbour lists use.
 * The borders of one edition lie end to end in a single flat array, and each nation row gives the
 * start and length of its own run there. Rows and runs therefore have to change together, since a
 * border added to one run moves the start of every later one. The two engine::Atlas constants at
 * the end join each edition's pair of arrays.
 */
#pragma once

// The atlas of the africa program's two editions (engine/atlas.h): each
// nation's region, a point well inside it on the program's map and the nations
// of its table it borders, as the maps beside it draw them
// (editions/maps/africa_map.cpp); the name its option shows where the table's
// is too long for one (short_names.tsv); and the other names its capital is
// right under when typed (capital_names.tsv, two_capitals.tsv, and the
// dataset's other capitals).
//
// Written by scripts/editions/generate.js from the packages pinned in
// scripts/editions/package-lock.json and the reviewed files beside it;
// change those and run it again rather than editing this file.

#include <cstdint>

#include "engine/atlas.h"

namespace editions::africa_atlas {

// clang-format off
inline constexpr std::uint16_t kClassicNeighbours[] = {
    25, 28, 29, 31, 33, 46, 11, 50, 51, 33, 34, 45, 49, 41, 51, 52, 35, 44, 50, 8, 9, 11, 14, 16,
    34, 6, 9, 11, 42, 50, 6, 8, 25, 33, 34, 42, 2, 6, 8, 16, 50, 15, 40, 25, 42, 6, 16, 12, 22, 40,
    42, 6, 11, 14, 37, 21, 45, 49, 20, 21, 24, 28, 37, 39, 19, 37, 18, 19, 24, 28, 49, 15, 40, 42,
    44, 47, 41, 19, 21, 39, 1, 9, 13, 33, 42, 46, 32, 44, 51, 1, 19, 21, 29, 33, 37, 49, 1, 28, 37,
    1, 27, 41, 43, 44, 51, 52, 1, 3, 9, 25, 28, 34, 49, 3, 6, 9, 33, 5, 44, 47, 50, 17, 19, 20, 28,
    29, 19, 24, 12, 15, 22, 4, 23, 32, 43, 52, 8, 9, 13, 15, 22, 25, 47, 50, 32, 41, 5, 22, 27, 32,
    35, 47, 50, 51, 3, 18, 49, 1, 25, 22, 35, 42, 44, 50, 3, 18, 21, 28, 33, 45, 2, 5, 8, 11, 35,
    42, 44, 47, 51, 2, 4, 27, 32, 44, 50, 52, 4, 32, 41, 51,
};

// Row n belongs to nation n of the edition's table, so the order here must match kNations in
// editions/africa.cpp. The two numbers after the point are the run's start, counted from 0, and
// its length: row 2, Angola, has 6 and 3, which picks 11, 50 and 51: Congo, Zaire and Zambia. A
// nation without land borders has length 0 and shares its start with the next row, as Cape Verde
// does at 25. Where the last string holds several capitals, "|" parts them, as in South Africa's
// "Cape Town|Bloemfontein".
inline constexpr engine::AtlasNation kClassicNations[] = {
    {"North Africa", {210, 99}, 0, 6, "", ""},
    {"Middle Africa", {305, 382}, 6, 3, "", ""},
    {"West Africa", {197, 218}, 9, 4, "", ""},
    {"Southern Africa", {349, 450}, 13, 3, "", ""},
    {"Eastern Africa", {391, 317}, 16, 3, "", ""},
    {"Middle Africa", {265, 262}, 19, 6, "", ""},
    {"West Africa", {27, 172}, 25, 0, "", ""},
    {"Middle Africa", {332, 244}, 25, 5, "", ""},
    {"Middle Africa", {316, 172}, 30, 6, "", ""},
    {"Eastern Africa", {483, 377}, 36, 0, "", ""},
    {"Middle Africa", {291, 293}, 36, 5, "", ""},
    {"Eastern Africa", {475, 207}, 41, 2, "", ""},
    {"North Africa", {381, 109}, 43, 2, "", ""},
    {"Middle Africa", {250, 283}, 45, 2, "", ""},
    {"Eastern Africa", {449, 231}, 47, 4, "", ""},
    {"Middle Africa", {256, 299}, 51, 3, "", ""},
    {"West Africa", {71, 189}, 54, 1, "", ""},
    {"West Africa", {171, 241}, 55, 3, "", ""},
    {"West Africa", {112, 213}, 58, 6, "", ""},
    {"West Africa", {80, 199}, 64, 2, "", ""},
    {"West Africa", {141, 236}, 66, 5, "", "Yamoussoukro"},
    {"Eastern Africa", {447, 290}, 71, 5, "", ""},
    {"Southern Africa", {375, 501}, 76, 1, "", ""},
    {"West Africa", {113, 242}, 77, 3, "", ""},
    {"North Africa", {322, 109}, 80, 6, "", ""},
    {"Eastern Africa", {503, 423}, 86, 0, "", ""},
    {"Eastern Africa", {417, 391}, 86, 3, "", ""},
    {"West Africa", {172, 158}, 89, 7, "", ""},
    {"West Africa", {119, 151}, 96, 3, "", ""},
    {"Eastern Africa", {573, 439}, 99, 0, "", ""},
    {"North Africa", {153, 62}, 99, 1, "", ""},
    {"Eastern Africa", {447, 393}, 100, 6, "", ""},
    {"West Africa", {253, 169}, 106, 7, "", ""},
    {"West Africa", {231, 226}, 113, 4, "", ""},
    {"Eastern Africa", {393, 307}, 117, 4, "", ""},
    {"Middle Africa", {225, 291}, 121, 0, "", ""},
    {"West Africa", {82, 176}, 121, 5, "", ""},
    {"Eastern Africa", {569, 324}, 126, 0, "", ""},
    {"West Africa", {98, 226}, 126, 2, "", ""},
    {"Eastern Africa", {484, 273}, 128, 3, "", ""},
    {"Southern Africa", {341, 507}, 131, 5, "", "Cape Town|Bloemfontein"},
    {"North Africa", {390, 181}, 136, 8, "", ""},
    {"Southern Africa", {396, 481}, 144, 2, "", "Lobamba"},
    {"Eastern Africa", {422, 334}, 146, 8, "", ""},
    {"West Africa", {187, 229}, 154, 3, "", ""},
    {"North Africa", {253, 56}, 157, 2, "", ""},
    {"Eastern Africa", {413, 279}, 159, 5, "", ""},
    {"Western Asia", {545, 115}, 164, 0, "", ""},
    {"West Africa", {174, 200}, 164, 6, "", ""},
    {"Middle Africa", {343, 307}, 170, 9, "", ""},
    {"Eastern Africa", {363, 399}, 179, 7, "", ""},
    {"Eastern Africa", {388, 428}, 186, 4, "", ""},
};

// The numbers count the rows of kTodayNations, not the classic ones, so the two neighbour arrays
// cannot be exchanged: the first nation's run begins 28, 31, 32 here and 25, 28, 29 in
// kClassicNeighbours. A border is entered from both sides: row 47's run (start 167, length 6)
// holds 48, and row 48's (start 173, length 7) holds 47. An entry changed on one side needs its
// partner changed too.
inline constexpr std::uint16_t kTodayNeighbours[] = {
    28, 31, 32, 34, 37, 51, 13, 36, 39, 53, 5, 37, 38, 50, 36, 46, 53, 54, 3, 21, 24, 31, 37, 50,
    13, 40, 49, 9, 10, 15, 19, 38, 39, 7, 10, 13, 39, 47, 48, 7, 9, 28, 37, 38, 48, 16, 18, 45, 2,
    6, 9, 39, 40, 47, 49, 52, 53, 28, 48, 7, 19, 12, 18, 48, 35, 46, 12, 16, 25, 45, 47, 48, 7, 15,
    39, 42, 5, 24, 50, 23, 24, 27, 31, 42, 44, 22, 42, 5, 21, 22, 27, 31, 18, 45, 47, 49, 52, 46,
    22, 24, 44, 1, 10, 14, 37, 48, 51, 35, 49, 53, 1, 5, 22, 24, 32, 37, 42, 1, 31, 42, 1, 17, 30,
    46, 49, 53, 54, 2, 4, 46, 53, 1, 3, 5, 10, 28, 31, 38, 3, 7, 10, 37, 2, 7, 9, 13, 19, 6, 13, 49,
    52, 20, 22, 23, 31, 32, 22, 27, 12, 18, 25, 4, 17, 26, 35, 36, 54, 9, 13, 18, 25, 48, 52, 9, 10,
    14, 16, 18, 28, 47, 6, 13, 25, 30, 35, 40, 52, 53, 3, 5, 21, 1, 28, 13, 25, 40, 47, 49, 2, 4,
    13, 30, 35, 36, 49, 54, 4, 35, 46, 53,
};

// Each start is the sum of the lengths before it: the rows open with 0 and 6, 6 and 4, 10 and 4,
// and the last, 206 and 4, ends at 210, the size of kTodayNeighbours. With 54 rows against the
// classic 52, places shift between the editions, so a row cannot be copied across with its start.
// The nation at {322, 109} is row 25 with start 80 in the classic table, but row 28 with start 101
// here.
inline constexpr engine::AtlasNation kTodayNations[] = {
    {"North Africa", {210, 99}, 0, 6, "", ""},
    {"Middle Africa", {305, 382}, 6, 4, "", ""},
    {"West Africa", {197, 218}, 10, 4, "", ""},
    {"Southern Africa", {349, 450}, 14, 4, "", ""},
    {"West Africa", {174, 200}, 18, 6, "", ""},
    {"Eastern Africa", {391, 317}, 24, 3, "", ""},
    {"Middle Africa", {265, 262}, 27, 6, "", ""},
    {"West Africa", {27, 172}, 33, 0, "", ""},
    {"Middle Africa", {332, 244}, 33, 6, "", ""},
    {"Middle Africa", {316, 172}, 39, 6, "", ""},
    {"Eastern Africa", {483, 377}, 45, 0, "", ""},
    {"Eastern Africa", {475, 207}, 45, 3, "", ""},
    {"Middle Africa", {343, 307}, 48, 9, "", ""},
    {"North Africa", {381, 109}, 57, 2, "", ""},
    {"Middle Africa", {250, 283}, 59, 2, "", ""},
    {"Eastern Africa", {444, 178}, 61, 3, "", ""},
    {"Southern Africa", {396, 481}, 64, 2, "", "Lobamba"},
    {"Eastern Africa", {449, 231}, 66, 6, "", ""},
    {"Middle Africa", {256, 299}, 72, 3, "", ""},
    {"West Africa", {71, 189}, 75, 1, "", ""},
    {"West Africa", {171, 241}, 76, 3, "", ""},
    {"West Africa", {112, 213}, 79, 6, "", ""},
    {"West Africa", {80, 199}, 85, 2, "", ""},
    {"West Africa", {141, 236}, 87, 5, "", "Abidjan"},
    {"Eastern Africa", {447, 290}, 92, 5, "", ""},
    {"Southern Africa", {375, 501}, 97, 1, "", ""},
    {"West Africa", {113, 242}, 98, 3, "", ""},
    {"North Africa", {322, 109}, 101, 6, "", ""},
    {"Eastern Africa", {503, 423}, 107, 0, "", ""},
    {"Eastern Africa", {417, 391}, 107, 3, "", ""},
    {"West Africa", {172, 158}, 110, 7, "", ""},
    {"West Africa", {119, 151}, 117, 3, "", ""},
    {"Eastern Africa", {573, 439}, 120, 0, "", ""},
    {"North Africa", {153, 62}, 120, 1, "", ""},
    {"Eastern Africa", {447, 393}, 121, 6, "", ""},
    {"Southern Africa", {300, 440}, 127, 4, "", ""},
    {"West Africa", {253, 169}, 131, 7, "", ""},
    {"West Africa", {231, 226}, 138, 4, "", ""},
    {"Middle Africa", {291, 293}, 142, 5, "", ""},
    {"Eastern Africa", {393, 307}, 147, 4, "", ""},
    {"Middle Africa", {225, 291}, 151, 0, "", ""},
    {"West Africa", {82, 176}, 151, 5, "", ""},
    {"Eastern Africa", {569, 324}, 156, 0, "", ""},
    {"West Africa", {98, 226}, 156, 2, "", ""},
    {"Eastern Africa", {484, 273}, 158, 3, "", ""},
    {"Southern Africa", {341, 507}, 161, 6, "", "Bloemfontein|Cape Town"},
    {"Middle Africa", {394, 243}, 167, 6, "", ""},
    {"North Africa", {385, 175}, 173, 7, "", ""},
    {"Eastern Africa", {422, 334}, 180, 8, "", ""},
    {"West Africa", {187, 229}, 188, 3, "", ""},
    {"North Africa", {253, 56}, 191, 2, "", ""},
    {"Eastern Africa", {413, 279}, 193, 5, "", ""},
    {"Eastern Africa", {363, 399}, 198, 8, "", ""},
    {"Eastern Africa", {388, 428}, 206, 4, "", ""},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 558, kClassicNations, kClassicNeighbours};
// Both arrays must come from the same edition. The two editions' arrays fill the same type, so a
// mixed pair would pick wrong borders through its starts and numbers. Both atlases share 600 and
// 558, and the points of both tables stay below them: the largest x is 573, the largest y 507.
inline constexpr engine::Atlas kToday{600, 558, kTodayNations, kTodayNeighbours};

}  // namespace editions::africa_atlas
