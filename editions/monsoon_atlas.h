/*
 * Gives the engine two constant atlases of Asia and the Pacific, one for each era, that can be
 * read without any set-up at run time. Each atlas joins a table of nations to a flat list of
 * borders: a row says where its run begins in the list and how long it is, and each value in the
 * run leads back to another row of the same table, counted from 1. Rows stand in the order of the
 * edition's nation table, so a nation added, removed or moved there changes the row numbers, the
 * runs and the starts here together.
 */
#pragma once

// The atlas of the monsoon program's two editions (engine/atlas.h): each
// nation's region, a point well inside it on the program's map and the nations
// of its table it borders, as the maps beside it draw them
// (editions/maps/monsoon_map.cpp); the name its option shows where the table's
// is too long for one (short_names.tsv); and the other names its capital is
// right under when typed (capital_names.tsv, two_capitals.tsv, and the
// dataset's other capitals).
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
    8, 19, 18, 14, 32, 6, 7, 8, 36, 38, 15, 35, 5, 12, 36, 8, 8, 11, 32, 40, 1, 8, 11, 13, 12, 32,
    14, 17, 20, 27, 31, 39, 40, 14, 15, 17, 22, 37, 6, 7, 21, 23, 13, 14, 35, 7, 8, 21, 32, 40, 27,
    32, 39,
};

// Rows follow kNations in monsoon.cpp, 51 in all. Iran, the thirteenth, starts at 34 with 4
// entries: 1, 14, 28 and 37, which are Afghanistan, Iraq, Pakistan and Turkey. The Soviet Union
// bordered it too but has no row in this table, so it is left out. The last eleven rows have start
// 104 and count 0; 104 is the length of the list, a valid start only because nothing is read from
// it. Where a capital has more than one other name, a bar parts them, as in Sri Lanka's row.
inline constexpr engine::AtlasNation kClassicNations[] = {
    {"Southern Asia", {143, 86}, 0, 3, "", ""},
    {"Western Asia", {96, 113}, 3, 0, "", ""},
    {"Southern Asia", {220, 122}, 3, 2, "", ""},
    {"Southern Asia", {221, 108}, 5, 2, "", ""},
    {"Southeast Asia", {300, 207}, 7, 1, "", ""},
    {"Southeast Asia", {239, 133}, 8, 5, "", ""},
    {"Southeast Asia", {265, 171}, 13, 3, "", ""},
    {"East Asia", {277, 86}, 16, 10, "", ""},
    {"East Asia", {318, 126}, 26, 0, "", ""},
    {"Southern Europe", {51, 77}, 26, 0, "", ""},
    {"Southern Asia", {186, 127}, 26, 6, "", ""},
    {"Southeast Asia", {295, 233}, 32, 2, "", ""},
    {"Southern Asia", {114, 88}, 34, 4, "", ""},
    {"Western Asia", {81, 88}, 38, 6, "", ""},
    {"Western Asia", {52, 92}, 44, 3, "", ""},
    {"East Asia", {370, 73}, 47, 0, "", ""},
    {"Western Asia", {56, 94}, 47, 4, "", ""},
    {"East Asia", {334, 62}, 51, 2, "", ""},
    {"East Asia", {339, 70}, 53, 1, "", ""},
    {"Western Asia", {89, 100}, 54, 2, "", "Kuwait City"},
    {"Southeast Asia", {259, 140}, 56, 5, "", ""},
    {"Western Asia", {57, 81}, 61, 2, "", ""},
    {"Southeast Asia", {295, 218}, 63, 3, "", ""},
    {"Southern Asia", {162, 210}, 66, 0, "", ""},
    {"East Asia", {261, 33}, 66, 1, "", "Ulan Bator"},
    {"Southern Asia", {196, 101}, 67, 2, "", ""},
    {"Western Asia", {115, 130}, 69, 2, "", ""},
    {"Southern Asia", {148, 107}, 71, 4, "", ""},
    {"Melanesia", {395, 256}, 75, 1, "", ""},
    {"Southeast Asia", {321, 150}, 76, 0, "", ""},
    {"Western Asia", {98, 117}, 76, 1, "", ""},
    {"Western Asia", {77, 128}, 77, 7, "", ""},
    {"Southeast Asia", {263, 223}, 84, 0, "", ""},
    {"Southern Asia", {186, 194}, 84, 0, "", "Sri Jayewardenepura Kotte|Kotte"},
    {"Western Asia", {67, 76}, 84, 5, "", ""},
    {"Southeast Asia", {255, 159}, 89, 4, "", ""},
    {"Western Asia", {65, 60}, 93, 3, "", ""},
    {"Southeast Asia", {268, 132}, 96, 3, "", ""},
    {"Western Asia", {70, 157}, 99, 2, "", ""},
    {"Western Asia", {89, 153}, 101, 3, "", ""},
    {"Australasia", {355, 331}, 104, 0, "", ""},
    {"Melanesia", {505, 308}, 104, 0, "", ""},
    {"Micronesia", {493, 223}, 104, 0, "", ""},
    {"the Caroline Islands", {444, 198}, 104, 0, "", ""},
    {"Micronesia", {473, 231}, 104, 0, "", ""},
    {"Australasia", {453, 421}, 104, 0, "", ""},
    {"Melanesia", {449, 271}, 104, 0, "", ""},
    {"Polynesia", {525, 323}, 104, 0, "", ""},
    {"Polynesia", {513, 267}, 104, 0, "", ""},
    {"Melanesia", {474, 308}, 104, 0, "", "Port Vila"},
    {"Polynesia", {541, 291}, 104, 0, "", ""},
};

// Its 154 entries stand for 77 borders, each written once from either side: the first run, 10, 15,
// 37, 50, 55 and 58, belongs to row 1, and the runs of rows 10 and 15 both begin with 1. A change
// to one side needs the same change to the other. Numbers do not carry over between eras: the
// nation at {277, 86} is row 8 in the classic table and row 10 here.
inline constexpr std::uint16_t kTodayNeighbours[] = {
    10, 15, 37, 50, 55, 58, 4, 12, 15, 54, 2, 12, 15, 54, 13, 31, 10, 13, 26, 24, 51, 60, 1, 7, 13,
    20, 23, 24, 30, 31, 33, 35, 37, 50, 60, 2, 4, 54, 6, 7, 10, 31, 33, 37, 26, 40, 52, 1, 2, 4, 16,
    37, 54, 55, 15, 19, 22, 44, 49, 54, 19, 25, 39, 49, 16, 17, 39, 44, 49, 10, 23, 55, 58, 16, 44,
    10, 20, 50, 58, 9, 10, 31, 51, 60, 17, 49, 8, 14, 51, 10, 6, 10, 13, 24, 51, 10, 13, 10, 47, 44,
    57, 61, 1, 10, 13, 15, 17, 19, 14, 44, 16, 19, 22, 36, 42, 57, 61, 35, 16, 17, 19, 25, 54, 1,
    10, 23, 58, 9, 24, 26, 31, 14, 2, 4, 12, 15, 16, 49, 1, 15, 20, 58, 36, 44, 1, 20, 23, 50, 55,
    9, 10, 24, 36, 44,
};

// Row 10 has the longest run, 13 entries from 22 to 34, so the next row starts at 35, though its
// own count is 0. The other capital names depend on what each era's nation table holds, so they
// can't be copied across. For the nation at {89, 100} the classic row adds "Kuwait City" to the
// stored "Kuwait", while the row here adds "Kuwait". An island nation can still have a border,
// such as the one at {335, 269}, whose single entry is 14.
inline constexpr engine::AtlasNation kTodayNations[] = {
    {"Southern Asia", {143, 86}, 0, 6, "", ""},
    {"Western Asia", {93, 55}, 6, 4, "", ""},
    {"Australasia", {355, 331}, 10, 0, "", ""},
    {"Western Asia", {103, 56}, 10, 4, "", ""},
    {"Western Asia", {96, 113}, 14, 0, "", ""},
    {"Southern Asia", {220, 122}, 14, 2, "", ""},
    {"Southern Asia", {221, 108}, 16, 2, "", ""},
    {"Southeast Asia", {300, 207}, 18, 1, "", ""},
    {"Southeast Asia", {265, 171}, 19, 3, "", ""},
    {"East Asia", {277, 86}, 22, 13, "", ""},
    {"Melanesia", {505, 308}, 35, 0, "", ""},
    {"Western Asia", {91, 49}, 35, 3, "", ""},
    {"Southern Asia", {186, 127}, 38, 6, "", ""},
    {"Southeast Asia", {295, 233}, 44, 3, "", ""},
    {"Southern Asia", {114, 88}, 47, 7, "", ""},
    {"Western Asia", {81, 88}, 54, 6, "", ""},
    {"Western Asia", {52, 92}, 60, 4, "", ""},
    {"East Asia", {370, 73}, 64, 0, "", ""},
    {"Western Asia", {56, 94}, 64, 5, "", ""},
    {"Central Asia", {175, 25}, 69, 4, "", ""},
    {"Micronesia", {493, 223}, 73, 0, "", "Tarawa"},
    {"Western Asia", {89, 100}, 73, 2, "", "Kuwait"},
    {"Central Asia", {182, 51}, 75, 4, "", ""},
    {"Southeast Asia", {259, 140}, 79, 5, "", ""},
    {"Western Asia", {57, 81}, 84, 2, "", ""},
    {"Southeast Asia", {295, 218}, 86, 3, "", "Putrajaya"},
    {"Southern Asia", {162, 210}, 89, 0, "", ""},
    {"Micronesia", {487, 197}, 89, 0, "", ""},
    {"the Caroline Islands", {443, 198}, 89, 0, "", ""},
    {"East Asia", {261, 33}, 89, 1, "", "Ulan Bator"},
    {"Southeast Asia", {239, 133}, 90, 5, "", "Nay Pyi Taw"},
    {"Micronesia", {473, 231}, 95, 0, "", ""},
    {"Southern Asia", {196, 101}, 95, 2, "", ""},
    {"Australasia", {453, 421}, 97, 0, "", ""},
    {"East Asia", {334, 62}, 97, 2, "", ""},
    {"Western Asia", {115, 130}, 99, 3, "", ""},
    {"Southern Asia", {148, 107}, 102, 4, "", ""},
    {"Micronesia", {365, 195}, 106, 0, "", ""},
    {"Western Asia", {53, 90}, 106, 2, "", ""},
    {"Melanesia", {395, 256}, 108, 1, "", ""},
    {"Southeast Asia", {321, 150}, 109, 0, "", ""},
    {"Western Asia", {98, 117}, 109, 1, "", ""},
    {"Polynesia", {541, 291}, 110, 0, "", ""},
    {"Western Asia", {77, 128}, 110, 7, "", ""},
    {"Southeast Asia", {263, 223}, 117, 0, "", ""},
    {"Melanesia", {449, 271}, 117, 0, "", ""},
    {"East Asia", {339, 70}, 117, 1, "", ""},
    {"Southern Asia", {186, 194}, 118, 0, "", "Sri Jayewardenepura Kotte|Kotte"},
    {"Western Asia", {67, 76}, 118, 5, "", ""},
    {"Central Asia", {164, 63}, 123, 4, "", ""},
    {"Southeast Asia", {255, 159}, 127, 4, "", ""},
    {"Southeast Asia", {335, 269}, 131, 1, "", ""},
    {"Polynesia", {525, 323}, 132, 0, "", ""},
    {"Western Asia", {65, 60}, 132, 6, "", ""},
    {"Central Asia", {135, 59}, 138, 4, "", ""},
    {"Polynesia", {513, 267}, 142, 0, "", ""},
    {"Western Asia", {106, 125}, 142, 2, "", ""},
    {"Central Asia", {151, 53}, 144, 5, "", ""},
    {"Melanesia", {474, 308}, 149, 0, "", "Vila"},
    {"Southeast Asia", {268, 132}, 149, 3, "", ""},
    {"Western Asia", {72, 160}, 152, 2, "", ""},
};

// clang-format on

inline constexpr engine::Atlas kClassic{600, 431, kClassicNations, kClassicNeighbours};
// The points fit this program's 600 by 431 map and no other: Cyprus is at {51, 77} in the classic
// table here but at {497, 403} in the europe atlas. The last run starts at 152, beyond the 104
// entries of kClassicNeighbours, so this table works only with its own list.
inline constexpr engine::Atlas kToday{600, 431, kTodayNations, kTodayNeighbours};

}  // namespace editions::monsoon_atlas
