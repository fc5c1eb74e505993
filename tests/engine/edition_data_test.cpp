// Edition data that is easy to damage, and the cities that stand in two rows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "editions/editions.h"
#include "engine/edition.h"
#include "engine/option_builder.h"
#include "support/fakes.h"

namespace {

using engine::Edition;
using engine::NationRow;

std::map<std::string_view, int> citiesInSeveralRows(const Edition& edition) {
  std::map<std::string_view, int> rows;
  for (const NationRow& nation : edition.nations) {
    for (int field = 1; field <= 3; ++field) ++rows[engine::cityField(nation, field)];
  }
  std::erase_if(rows, [](const auto& entry) { return entry.second < 2; });
  return rows;
}

// One cell of a table, by row and field, and what it must hold.
struct Cell {
  const Edition* edition;
  int row;
  int field;  // 0 name, 1 capital, 2 otherCity1, 3 otherCity2
  std::string_view text;
};

void expectCells(std::initializer_list<Cell> cells) {
  for (const Cell& c : cells) {
    const NationRow& nation = c.edition->nations[static_cast<std::size_t>(c.row - 1)];
    EXPECT_EQ(c.field == 0 ? nation.name : engine::cityField(nation, c.field), c.text)
        << "row " << c.row << ", field " << c.field;
  }
}

TEST(EditionDataTest, CitiesStandingInTwoRows) {
  using Shared = std::map<std::string_view, int>;
  EXPECT_EQ(citiesInSeveralRows(editions::africa), Shared{});
  EXPECT_EQ(citiesInSeveralRows(editions::monsoon), Shared{});
  EXPECT_EQ(citiesInSeveralRows(editions::andes), (Shared{{"Concepcion", 2}, {"Georgetown", 2}}));
  EXPECT_EQ(citiesInSeveralRows(editions::europe), Shared{});
}

TEST(EditionDataTest, LiteralsKeptAsStored) {
  expectCells({
      Cell{&editions::africa, 3, 3, "Save'"},
      Cell{&editions::africa, 9, 1, "N'Djamena"},
      Cell{&editions::monsoon, 8, 0, "People's Republic of China"},
      Cell{&editions::monsoon, 18, 3, "Ch'ongjin"},
      Cell{&editions::monsoon, 31, 3, "Umm Sa\x60id"},
      Cell{&editions::monsoon, 48, 1, "Nuku'alofa"},
      Cell{&editions::monsoon, 51, 2, "Savai'i"},
      Cell{&editions::andes, 1, 1, "St. John's"},
      Cell{&editions::andes, 13, 1, "St. George's"},
      Cell{&editions::andes, 26, 0, "United States of America (USA)"},
      Cell{&editions::andes, 26, 1, "Washington D.C."},
      Cell{&editions::europe, 18, 2, "Esch-Sur-Alzette"},
      Cell{&editions::europe, 30, 0, "Union of Soviet Socialist Republics     (USSR)"},
  });
  EXPECT_EQ(editions::europe.nations[29].name.size(), 46u);
  EXPECT_EQ(editions::europe.nations[29].name.substr(35, 5), "     ");
}

// The cells of the tables as once printed that were misspelt, contradictory or
// wrong for their own years, and what they hold now; every other cell is as
// printed.
TEST(EditionDataTest, CorrectedCells) {
  expectCells({
      Cell{&editions::africa, 6, 3, "Garoua"},  // once Yaounde, the capital, again
      Cell{&editions::monsoon, 1, 1, "Kabul"},
      Cell{&editions::andes, 28, 1, "La Paz"},
      Cell{&editions::andes, 29, 1, "Brasilia"},
      Cell{&editions::andes, 37, 0, "Uruguay"},
      Cell{&editions::europe, 13, 0, "Hungary"},
      Cell{&editions::andes, 32, 2, "Guayaquil"},
      Cell{&editions::andes, 17, 3, "Savanna-la-Mar"},
      Cell{&editions::andes, 13, 2, "Carriacou Island"},
      Cell{&editions::andes, 14, 3, "Amatitlan"},
      Cell{&editions::andes, 2, 3, "Andros I."},
      Cell{&editions::andes, 36, 2, "Nieuw Nickerie"},
      Cell{&editions::andes, 36, 3, "Moengo"},
      Cell{&editions::monsoon, 42, 2, "Viti Levu"},
      Cell{&editions::monsoon, 49, 2, "Nanumea"},
      Cell{&editions::monsoon, 23, 3, "Melaka"},
      Cell{&editions::monsoon, 48, 3, "Neiafu"},
      Cell{&editions::monsoon, 20, 3, "Jahra"},
      Cell{&editions::europe, 1, 3, "Vlore"},
      Cell{&editions::africa, 26, 3, "Mahajanga"},
      Cell{&editions::africa, 39, 2, "Kenema"},
      Cell{&editions::africa, 45, 2, "Lama-Kara"},
      // Wrong for the mid-1980s: renamed capitals, towns of a neighbour, names
      // out of use, misspellings.
      Cell{&editions::africa, 17, 1, "Banjul"},
      Cell{&editions::africa, 21, 3, "Kong"},
      Cell{&editions::africa, 23, 3, "Mohale's Hoek"},
      Cell{&editions::africa, 27, 3, "Mangochi"},
      Cell{&editions::africa, 43, 2, "Manzini"},
      Cell{&editions::africa, 48, 3, "Al Ain"},
      Cell{&editions::africa, 50, 3, "Basoko"},
      Cell{&editions::monsoon, 2, 3, "Riffa"},
      Cell{&editions::monsoon, 5, 1, "Bandar Seri Begawan"},
      Cell{&editions::monsoon, 5, 3, "Kuala Belait"},
      Cell{&editions::monsoon, 8, 3, "Canton"},
      Cell{&editions::monsoon, 24, 0, "Maldives"},
      Cell{&editions::monsoon, 30, 1, "Manila"},
      Cell{&editions::monsoon, 30, 2, "Quezon City"},
      Cell{&editions::monsoon, 44, 1, "Kolonia"},
      Cell{&editions::andes, 4, 1, "Belmopan"},
      Cell{&editions::europe, 2, 2, "Les Escaldes"},
      Cell{&editions::europe, 2, 3, "Encamp"},
      Cell{&editions::europe, 3, 2, "Linz"},
      Cell{&editions::europe, 20, 3, "La Condamine"},
      Cell{&editions::europe, 21, 3, "The Hague"},
      Cell{&editions::europe, 26, 2, "Serravalle"},
      Cell{&editions::europe, 26, 3, "Borgo Maggiore"},
      Cell{&editions::europe, 28, 2, "Goteborg"},
  });
  // Kuwait's capital stays "Kuwait", and the same city is no longer offered
  // under another name.
  EXPECT_EQ(editions::monsoon.nations[19].capital, "Kuwait");
}

TEST(EditionDataTest, SharedCitiesAreNeverOfferedTwice) {
  struct Case {
    const Edition* edition;
    int nation;
    int field, from;  // the first foreign draw
    bool rejected;
  };
  for (const Case& c : {
           Case{&editions::monsoon, 51, 3, 48, false},  // Tonga's "Neiafu" for Western Samoa
           Case{&editions::andes, 33, 2, 24, true},     // "Georgetown" for Guyana
           Case{&editions::andes, 24, 1, 33, true},     // "Georgetown" for Saint Vincent
           Case{&editions::andes, 30, 3, 34, true},     // "Concepcion" for Chile
           Case{&editions::andes, 34, 3, 30, true},     // "Concepcion" for Paraguay
           Case{&editions::andes, 30, 2, 8, false},     // "Santiago de Cuba" for Chile
           Case{&editions::andes, 16, 2, 34, false},    // "San Pedro" for Honduras
           Case{&editions::andes, 13, 2, 5, false},     // "Saint George" for Grenada
           Case{&editions::europe, 11, 1, 10, false},   // "East Berlin" for West Germany
       }) {
    testing_support::RiggedRandom random;
    random.then(c.field, 3);
    random.then(c.from, c.edition->nationCount);
    console::TextScreen screen;
    const auto options = engine::buildOptions(*c.edition, c.nation, random, screen);
    const std::string_view first =
        engine::cityField(c.edition->nations[static_cast<std::size_t>(c.from - 1)], c.field);
    EXPECT_EQ(options.candidateSlots[3] != first, c.rejected) << first;
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = i + 1; j < 4; ++j)
        EXPECT_NE(options.optionList[i], options.optionList[j]);
    }
  }
}

}  // namespace
