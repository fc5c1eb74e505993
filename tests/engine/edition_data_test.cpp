// Edition data that is easy to damage, and the cities that stand in two rows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "editions/editions.h"
#include "engine/edition.h"
#include "engine/option_builder.h"
#include "testing/fakes.h"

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
  EXPECT_EQ(citiesInSeveralRows(editions::africaClassic), Shared{});
  EXPECT_EQ(citiesInSeveralRows(editions::monsoonClassic), Shared{});
  EXPECT_EQ(citiesInSeveralRows(editions::andesClassic),
            (Shared{{"Concepcion", 2}, {"Georgetown", 2}}));
  EXPECT_EQ(citiesInSeveralRows(editions::europeClassic), Shared{});
}

TEST(EditionDataTest, LiteralsKeptAsStored) {
  expectCells({
      Cell{&editions::africaClassic, 3, 3, "Save'"},
      Cell{&editions::africaClassic, 9, 1, "N'Djamena"},
      Cell{&editions::monsoonClassic, 8, 0, "People's Republic of China"},
      Cell{&editions::monsoonClassic, 18, 3, "Ch'ongjin"},
      Cell{&editions::monsoonClassic, 31, 3, "Umm Sa\x60id"},
      Cell{&editions::monsoonClassic, 48, 1, "Nuku'alofa"},
      Cell{&editions::monsoonClassic, 51, 2, "Savai'i"},
      Cell{&editions::andesClassic, 1, 1, "St. John's"},
      Cell{&editions::andesClassic, 13, 1, "St. George's"},
      Cell{&editions::andesClassic, 26, 0, "United States of America (USA)"},
      Cell{&editions::andesClassic, 26, 1, "Washington D.C."},
      Cell{&editions::europeClassic, 18, 2, "Esch-Sur-Alzette"},
      Cell{&editions::europeClassic, 30, 0, "Union of Soviet Socialist Republics     (USSR)"},
  });
  EXPECT_EQ(editions::europeClassic.nations[29].name.size(), 46u);
  EXPECT_EQ(editions::europeClassic.nations[29].name.substr(35, 5), "     ");
}

// The cells of the tables as once printed that were misspelt, contradictory or
// wrong for their own years, and what they hold now; every other cell is as
// printed.
TEST(EditionDataTest, CorrectedCells) {
  expectCells({
      Cell{&editions::africaClassic, 6, 3, "Garoua"},  // once Yaounde, the capital, again
      Cell{&editions::monsoonClassic, 1, 1, "Kabul"},
      Cell{&editions::andesClassic, 28, 1, "La Paz"},
      Cell{&editions::andesClassic, 29, 1, "Brasilia"},
      Cell{&editions::andesClassic, 37, 0, "Uruguay"},
      Cell{&editions::europeClassic, 13, 0, "Hungary"},
      Cell{&editions::andesClassic, 32, 2, "Guayaquil"},
      Cell{&editions::andesClassic, 17, 3, "Savanna-la-Mar"},
      Cell{&editions::andesClassic, 13, 2, "Carriacou Island"},
      Cell{&editions::andesClassic, 14, 3, "Amatitlan"},
      Cell{&editions::andesClassic, 2, 3, "Andros I."},
      Cell{&editions::andesClassic, 36, 2, "Nieuw Nickerie"},
      Cell{&editions::andesClassic, 36, 3, "Moengo"},
      Cell{&editions::monsoonClassic, 42, 2, "Viti Levu"},
      Cell{&editions::monsoonClassic, 49, 2, "Nanumea"},
      Cell{&editions::monsoonClassic, 23, 3, "Melaka"},
      Cell{&editions::monsoonClassic, 48, 3, "Neiafu"},
      Cell{&editions::monsoonClassic, 20, 3, "Jahra"},
      Cell{&editions::europeClassic, 1, 3, "Vlore"},
      Cell{&editions::africaClassic, 26, 3, "Mahajanga"},
      Cell{&editions::africaClassic, 39, 2, "Kenema"},
      Cell{&editions::africaClassic, 45, 2, "Lama-Kara"},
      // Wrong for the mid-1980s: renamed capitals, towns of a neighbour, names
      // out of use, misspellings.
      Cell{&editions::africaClassic, 17, 1, "Banjul"},
      Cell{&editions::africaClassic, 21, 3, "Kong"},
      Cell{&editions::africaClassic, 23, 3, "Mohale's Hoek"},
      Cell{&editions::africaClassic, 27, 3, "Mangochi"},
      Cell{&editions::africaClassic, 43, 2, "Manzini"},
      Cell{&editions::africaClassic, 48, 3, "Al Ain"},
      Cell{&editions::africaClassic, 50, 3, "Basoko"},
      Cell{&editions::monsoonClassic, 2, 3, "Riffa"},
      Cell{&editions::monsoonClassic, 5, 1, "Bandar Seri Begawan"},
      Cell{&editions::monsoonClassic, 5, 3, "Kuala Belait"},
      Cell{&editions::monsoonClassic, 8, 3, "Canton"},
      Cell{&editions::monsoonClassic, 24, 0, "Maldives"},
      Cell{&editions::monsoonClassic, 30, 1, "Manila"},
      Cell{&editions::monsoonClassic, 30, 2, "Quezon City"},
      Cell{&editions::monsoonClassic, 44, 1, "Kolonia"},
      Cell{&editions::andesClassic, 4, 1, "Belmopan"},
      Cell{&editions::europeClassic, 2, 2, "Les Escaldes"},
      Cell{&editions::europeClassic, 2, 3, "Encamp"},
      Cell{&editions::europeClassic, 3, 2, "Linz"},
      Cell{&editions::europeClassic, 20, 3, "La Condamine"},
      Cell{&editions::europeClassic, 21, 3, "The Hague"},
      Cell{&editions::europeClassic, 26, 2, "Serravalle"},
      Cell{&editions::europeClassic, 26, 3, "Borgo Maggiore"},
      Cell{&editions::europeClassic, 28, 2, "Goteborg"},
  });
  // Kuwait's capital stays "Kuwait", and the same city is no longer offered
  // under another name.
  EXPECT_EQ(editions::monsoonClassic.nations[19].capital, "Kuwait");
}

TEST(EditionDataTest, SharedCitiesAreNeverOfferedTwice) {
  struct Case {
    const Edition* edition;
    int nation;
    int field, from;  // the first foreign draw
    bool rejected;
  };
  for (const Case& c : {
           Case{&editions::monsoonClassic, 51, 3, 48, false},  // Tonga's "Neiafu" for Western Samoa
           Case{&editions::andesClassic, 33, 2, 24, true},     // "Georgetown" for Guyana
           Case{&editions::andesClassic, 24, 1, 33, true},     // "Georgetown" for Saint Vincent
           Case{&editions::andesClassic, 30, 3, 34, true},     // "Concepcion" for Chile
           Case{&editions::andesClassic, 34, 3, 30, true},     // "Concepcion" for Paraguay
           Case{&editions::andesClassic, 30, 2, 8, false},     // "Santiago de Cuba" for Chile
           Case{&editions::andesClassic, 16, 2, 34, false},    // "San Pedro" for Honduras
           Case{&editions::andesClassic, 13, 2, 5, false},     // "Saint George" for Grenada
           Case{&editions::europeClassic, 11, 1, 10, false},   // "East Berlin" for West Germany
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
