/*
 * Holds, for each of the two eras, one flat list of bordering nations and a table of nations that
 * cuts this list into runs, and binds the pair with the map's size into one constant atlas. A
 * nation's row gives a start and a count in its own era's list, and the values found there are row
 * numbers in the same era's table, counted from 1. The rows carry no number of their own, so their
 * order is what ties them to the edition's nation table. The eras share no list, so a start and
 * count mean nothing against the other era's.
 */
#pragma once

// The atlas of the europe program's two editions (engine/atlas.h): each
// nation's region, a point well inside it on the program's map and the nations
// of its table it borders, as the maps beside it draw them
// (editions/maps/europe_map.cpp); the name its option shows where the table's
// is too long for one (short_names.tsv); and the other names its capital is
// right under when typed (capital_names.tsv, two_capitals.tsv, and the
// dataset's other capitals).
//
// Written by scripts/editions/generate.js from the packages pinned in
// scripts/editions/package-lock.json and the reviewed files beside it;
// change those and run it again rather than editing this file.

#include <cstdint>

#include "engine/atlas.h"

namespace editions::europe_atlas {

// clang-format off
inline constexpr std::uint16_t kClassicNeighbours[] = {
    12, 33, 9, 27, 6, 11, 13, 16, 17, 29, 33, 9, 11, 18, 21, 12, 25, 33, 3, 10, 11, 13, 23, 30, 11,
    22, 28, 30, 2, 4, 11, 16, 18, 20, 27, 29, 6, 11, 23, 3, 4, 6, 7, 9, 10, 18, 21, 29, 1, 5, 33, 3,
    6, 25, 30, 33, 31, 3, 9, 26, 29, 32, 33, 3, 29, 4, 9, 11, 9, 4, 11, 8, 28, 30, 6, 10, 30, 27, 5,
    13, 30, 33, 16, 2, 9, 24, 8, 22, 3, 9, 11, 16, 17, 6, 8, 13, 22, 23, 25, 15, 16, 1, 3, 5, 12,
    13, 16, 25,
};

// The two numbers after the point are the start of the nation's run in kClassicNeighbours, from 0,
// and its length. The eighth row has 25 and 3, so it takes entries 25 to 27, which are 22, 28 and
// 30; each of those rows lists 8 in turn, since a border is stored from both sides. Each start is
// the sum of the lengths before it, so adding or dropping one neighbour moves every later start. A
// nation that borders none of the others, such as the fourteenth, has length 0 and shares its
// start with the next row.
inline constexpr engine::AtlasNation kClassicNations[] = {
    {"Southeast Europe", {381, 360}, 0, 2, "", ""},
    {"Southern Europe", {234, 333}, 2, 2, "", ""},
    {"Central Europe", {340, 287}, 4, 7, "", ""},
    {"Western Europe", {270, 249}, 11, 4, "", ""},
    {"Southeast Europe", {413, 336}, 15, 3, "", ""},
    {"Central Europe", {337, 263}, 18, 6, "", ""},
    {"Northern Europe", {305, 197}, 24, 1, "", ""},
    {"Northern Europe", {395, 124}, 25, 3, "", ""},
    {"Western Europe", {249, 284}, 28, 8, "", ""},
    {"Central Europe", {325, 243}, 36, 3, "", "Berlin"},
    {"Western Europe", {307, 272}, 39, 9, "", ""},
    {"Southern Europe", {395, 371}, 48, 3, "", ""},
    {"Central Europe", {363, 296}, 51, 5, "", ""},
    {"Northern Europe", {194, 70}, 56, 0, "", ""},
    {"Northern Europe", {198, 206}, 56, 1, "", ""},
    {"Southern Europe", {306, 312}, 57, 6, "", ""},
    {"Western Europe", {300, 292}, 63, 2, "", ""},
    {"Western Europe", {278, 261}, 65, 3, "", "Luxembourg City"},
    {"Southern Europe", {335, 412}, 68, 0, "", ""},
    {"Western Europe", {281, 326}, 68, 1, "", ""},
    {"Western Europe", {279, 233}, 69, 2, "", ""},
    {"Northern Europe", {312, 146}, 71, 3, "", ""},
    {"Central Europe", {368, 239}, 74, 3, "", ""},
    {"Southern Europe", {150, 350}, 77, 1, "", ""},
    {"Southeast Europe", {413, 303}, 78, 4, "", ""},
    {"Southern Europe", {320, 327}, 82, 1, "", ""},
    {"Southern Europe", {187, 356}, 83, 3, "", ""},
    {"Northern Europe", {340, 159}, 86, 2, "", ""},
    {"Western Europe", {287, 293}, 88, 5, "", "Berne"},
    {"Eastern Europe", {509, 170}, 93, 6, "Soviet Union", ""},
    {"Northern Europe", {232, 222}, 99, 1, "United Kingdom", ""},
    {"Southern Europe", {319, 348}, 100, 1, "", "Vatican"},
    {"Southeast Europe", {371, 323}, 101, 7, "", ""},
};

// The runs lie end to end with no marker between them, each in ascending order; the starts and
// counts in kTodayNations alone tell them apart. Values count from 1, unlike the indices from 0 in
// EditionMap::neighbours: the 16, 28 and 30 at the head are Greece, Montenegro and North
// Macedonia, the neighbours of Albania. To index kTodayNations with a value, take 1 off first.
inline constexpr std::uint16_t kTodayNeighbours[] = {
    16, 28, 30, 14, 40, 10, 15, 17, 20, 22, 38, 39, 42, 21, 23, 32, 35, 43, 14, 15, 24, 29, 8, 28,
    37, 16, 30, 34, 37, 6, 17, 28, 37, 39, 3, 15, 32, 38, 15, 21, 35, 31, 35, 41, 2, 5, 15, 20, 24,
    27, 40, 42, 3, 5, 10, 11, 14, 24, 29, 32, 42, 1, 7, 30, 3, 8, 34, 37, 38, 39, 43, 44, 3, 14, 36,
    39, 42, 45, 4, 12, 23, 35, 3, 42, 4, 21, 32, 35, 5, 14, 15, 34, 43, 14, 1, 6, 8, 37, 5, 15, 1,
    7, 16, 37, 13, 35, 41, 4, 10, 15, 23, 35, 38, 43, 40, 7, 17, 26, 37, 43, 4, 12, 13, 21, 23, 31,
    32, 43, 20, 6, 7, 8, 17, 28, 30, 34, 3, 10, 17, 32, 43, 3, 8, 17, 20, 2, 14, 33, 13, 31, 3, 14,
    15, 20, 22, 4, 17, 26, 32, 34, 35, 38, 19, 20,
};

// The order must match kNations in europe_today.cpp, row for row, as a slip would give nations
// each other's region and borders. Cyprus, the ninth, borders no nation of this table, so its run
// is empty and Czechia after it starts at 34 too. The last text adds to the capital in the nation
// table rather than replacing it: Bern stands there and Berne here. The text before it is empty in
// every row, so no nation of this era has a shorter option name.
inline constexpr engine::AtlasNation kTodayNations[] = {
    {"Southeast Europe", {381, 360}, 0, 3, "", ""},
    {"Southern Europe", {234, 333}, 3, 2, "", ""},
    {"Central Europe", {340, 287}, 5, 8, "", ""},
    {"Eastern Europe", {424, 216}, 13, 5, "", ""},
    {"Western Europe", {270, 249}, 18, 4, "", ""},
    {"Southeast Europe", {362, 324}, 22, 3, "", ""},
    {"Southeast Europe", {413, 336}, 25, 4, "", ""},
    {"Southeast Europe", {350, 307}, 29, 5, "", ""},
    {"Southern Europe", {497, 403}, 34, 0, "", ""},
    {"Central Europe", {337, 263}, 34, 4, "", ""},
    {"Northern Europe", {305, 197}, 38, 1, "", ""},
    {"Northern Europe", {400, 165}, 39, 2, "", ""},
    {"Northern Europe", {395, 124}, 41, 3, "", ""},
    {"Western Europe", {249, 284}, 44, 8, "", ""},
    {"Western Europe", {310, 241}, 52, 9, "", ""},
    {"Southern Europe", {395, 371}, 61, 3, "", ""},
    {"Central Europe", {363, 296}, 64, 7, "", ""},
    {"Northern Europe", {194, 70}, 71, 0, "", ""},
    {"Northern Europe", {198, 206}, 71, 1, "", ""},
    {"Southern Europe", {306, 312}, 72, 6, "", ""},
    {"Northern Europe", {405, 185}, 78, 4, "", ""},
    {"Western Europe", {300, 292}, 82, 2, "", ""},
    {"Northern Europe", {396, 202}, 84, 4, "", ""},
    {"Western Europe", {278, 261}, 88, 3, "", "Luxembourg City"},
    {"Southern Europe", {335, 412}, 91, 0, "", ""},
    {"Eastern Europe", {439, 285}, 91, 2, "", ""},
    {"Western Europe", {281, 326}, 93, 1, "", ""},
    {"Southeast Europe", {371, 338}, 94, 4, "", ""},
    {"Western Europe", {279, 233}, 98, 2, "", ""},
    {"Southeast Europe", {390, 350}, 100, 4, "", ""},
    {"Northern Europe", {312, 146}, 104, 3, "", ""},
    {"Central Europe", {368, 239}, 107, 7, "", ""},
    {"Southern Europe", {150, 350}, 114, 1, "", ""},
    {"Southeast Europe", {413, 303}, 115, 5, "", ""},
    {"Eastern Europe", {500, 148}, 120, 8, "", ""},
    {"Southern Europe", {320, 327}, 128, 1, "", "City of San Marino"},
    {"Southeast Europe", {384, 323}, 129, 7, "", ""},
    {"Central Europe", {367, 275}, 136, 5, "", ""},
    {"Central Europe", {338, 305}, 141, 4, "", ""},
    {"Southern Europe", {187, 356}, 145, 3, "", ""},
    {"Northern Europe", {340, 159}, 148, 2, "", ""},
    {"Western Europe", {287, 293}, 150, 5, "", "Berne"},
    {"Eastern Europe", {459, 258}, 155, 7, "", ""},
    {"Northern Europe", {232, 222}, 162, 1, "", ""},
    {"Southern Europe", {319, 348}, 163, 1, "", "Vatican"},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 433, kClassicNations, kClassicNeighbours};
// Nations and neighbours must come from the same era: the last row's run starts at 163, beyond the
// 108 entries of kClassicNeighbours. Both eras are measured on the same 600 by 433 map.
inline constexpr engine::Atlas kToday{600, 433, kTodayNations, kTodayNeighbours};

}  // namespace editions::europe_atlas
