// Edition data that is easy to damage, and the cities that stand in two rows.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "editions/editions.h"
#include "engine/edition.h"
#include "engine/option_builder.h"
#include "testing/fakes.h"

namespace {

using engine::CityField;
using engine::Edition;
using engine::NationRow;
using enum engine::CityField;

std::map<std::string_view, int> citiesInSeveralRows(const Edition& edition) {
  std::map<std::string_view, int> rows;
  for (const NationRow& nation : edition.nations) {
    for (const CityField field : engine::kCityFields) ++rows[engine::cityField(nation, field)];
  }
  std::erase_if(rows, [](const auto& entry) { return entry.second < 2; });
  return rows;
}

// The name's column of a table, beside its three cities.
constexpr std::optional<CityField> kName;

// One cell of a table, by row and column, and what it must hold.
struct Cell {
  const Edition* edition;
  int row;
  std::optional<CityField> column;
  std::string_view text;
};

void expectCells(std::initializer_list<Cell> cells) {
  for (const Cell& c : cells) {
    const NationRow& nation = c.edition->nations[static_cast<std::size_t>(c.row - 1)];
    EXPECT_EQ(c.column ? engine::cityField(nation, *c.column) : nation.name, c.text)
        << "row " << c.row << ", field " << (c.column ? static_cast<int>(*c.column) : 0);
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

TEST(EditionDataTest, NationsOfTheClassicEditions) {
  EXPECT_EQ(editions::africaClassic.nationCount(), 52);
  EXPECT_EQ(editions::monsoonClassic.nationCount(), 51);
  EXPECT_EQ(editions::andesClassic.nationCount(), 38);
  EXPECT_EQ(editions::europeClassic.nationCount(), 33);
}

TEST(EditionDataTest, LiteralsKeptAsStored) {
  expectCells({
      Cell{&editions::africaClassic, 3, kOtherCity2, "Save'"},
      Cell{&editions::africaClassic, 9, kCapital, "N'Djamena"},
      Cell{&editions::monsoonClassic, 8, kName, "People's Republic of China"},
      Cell{&editions::monsoonClassic, 18, kOtherCity2, "Ch'ongjin"},
      Cell{&editions::monsoonClassic, 31, kOtherCity2, "Umm Sa\x60id"},
      Cell{&editions::monsoonClassic, 48, kCapital, "Nuku'alofa"},
      Cell{&editions::monsoonClassic, 51, kOtherCity1, "Savai'i"},
      Cell{&editions::andesClassic, 26, kName, "United States of America (USA)"},
      Cell{&editions::andesClassic, 26, kCapital, "Washington D.C."},
      Cell{&editions::europeClassic, 18, kOtherCity1, "Esch-Sur-Alzette"},
      Cell{&editions::europeClassic, 30, kName, "Union of Soviet Socialist Republics     (USSR)"},
  });
  EXPECT_EQ(editions::europeClassic.nations[29].name.size(), 46u);
  EXPECT_EQ(editions::europeClassic.nations[29].name.substr(35, 5), "     ");
}

// The cells of the tables as once printed that were misspelt, contradictory or
// wrong for their own years, and what they hold now; every other cell is as
// printed.
TEST(EditionDataTest, CorrectedCells) {
  expectCells({
      Cell{&editions::africaClassic, 6, kOtherCity2, "Garoua"},  // once Yaounde, the capital, again
      Cell{&editions::monsoonClassic, 1, kCapital, "Kabul"},
      Cell{&editions::andesClassic, 28, kCapital, "La Paz"},
      Cell{&editions::andesClassic, 29, kCapital, "Brasilia"},
      Cell{&editions::andesClassic, 37, kName, "Uruguay"},
      Cell{&editions::europeClassic, 13, kName, "Hungary"},
      Cell{&editions::andesClassic, 32, kOtherCity1, "Guayaquil"},
      Cell{&editions::andesClassic, 17, kOtherCity2, "Savanna-la-Mar"},
      Cell{&editions::andesClassic, 13, kOtherCity1, "Carriacou Island"},
      Cell{&editions::andesClassic, 14, kOtherCity2, "Amatitlan"},
      Cell{&editions::andesClassic, 2, kOtherCity2, "Andros I."},
      Cell{&editions::andesClassic, 36, kOtherCity1, "Nieuw Nickerie"},
      Cell{&editions::andesClassic, 36, kOtherCity2, "Moengo"},
      Cell{&editions::monsoonClassic, 42, kOtherCity1, "Viti Levu"},
      Cell{&editions::monsoonClassic, 49, kOtherCity1, "Nanumea"},
      Cell{&editions::monsoonClassic, 23, kOtherCity2, "Melaka"},
      Cell{&editions::monsoonClassic, 48, kOtherCity2, "Neiafu"},
      Cell{&editions::monsoonClassic, 20, kOtherCity2, "Jahra"},
      Cell{&editions::europeClassic, 1, kOtherCity2, "Vlore"},
      Cell{&editions::africaClassic, 26, kOtherCity2, "Mahajanga"},
      Cell{&editions::africaClassic, 39, kOtherCity1, "Kenema"},
      Cell{&editions::africaClassic, 45, kOtherCity1, "Lama-Kara"},
      // Wrong for the mid-1980s: renamed capitals, towns of a neighbour, names
      // out of use, misspellings.
      Cell{&editions::africaClassic, 17, kCapital, "Banjul"},
      Cell{&editions::africaClassic, 21, kOtherCity2, "Kong"},
      Cell{&editions::africaClassic, 23, kOtherCity2, "Mohale's Hoek"},
      Cell{&editions::africaClassic, 27, kOtherCity2, "Mangochi"},
      Cell{&editions::africaClassic, 43, kOtherCity1, "Manzini"},
      Cell{&editions::africaClassic, 48, kOtherCity2, "Al Ain"},
      Cell{&editions::africaClassic, 50, kOtherCity2, "Basoko"},
      Cell{&editions::monsoonClassic, 2, kOtherCity2, "Riffa"},
      Cell{&editions::monsoonClassic, 5, kCapital, "Bandar Seri Begawan"},
      Cell{&editions::monsoonClassic, 5, kOtherCity2, "Kuala Belait"},
      Cell{&editions::monsoonClassic, 8, kOtherCity2, "Canton"},
      Cell{&editions::monsoonClassic, 24, kName, "Maldives"},
      Cell{&editions::monsoonClassic, 30, kCapital, "Manila"},
      Cell{&editions::monsoonClassic, 30, kOtherCity1, "Quezon City"},
      Cell{&editions::monsoonClassic, 44, kCapital, "Kolonia"},
      Cell{&editions::andesClassic, 4, kCapital, "Belmopan"},
      Cell{&editions::europeClassic, 2, kOtherCity1, "Les Escaldes"},
      Cell{&editions::europeClassic, 2, kOtherCity2, "Encamp"},
      Cell{&editions::europeClassic, 3, kOtherCity1, "Linz"},
      Cell{&editions::europeClassic, 20, kOtherCity2, "La Condamine"},
      Cell{&editions::europeClassic, 21, kOtherCity2, "The Hague"},
      Cell{&editions::europeClassic, 26, kOtherCity1, "Serravalle"},
      Cell{&editions::europeClassic, 26, kOtherCity2, "Borgo Maggiore"},
      Cell{&editions::europeClassic, 28, kOtherCity1, "Goteborg"},
      // Saint written in full, as in the era's other names, and the
      // Vatican's town that lay in Italy.
      Cell{&editions::europeClassic, 32, kOtherCity2, "Vatican Gardens"},
  });
  // Kuwait's capital stays "Kuwait", and the same city is no longer offered
  // under another name.
  EXPECT_EQ(editions::monsoonClassic.nations[19].capital, "Kuwait");
}

TEST(EditionDataTest, SharedCitiesAreNeverOfferedTwice) {
  struct Case {
    const Edition* edition;
    int nation;
    CityField field;  // the first foreign draw: a field, then a nation
    int from;
    bool rejected;
  };
  for (const Case& c : {
           Case{&editions::monsoonClassic, 51, kOtherCity2, 48,
                false},  // Tonga's "Neiafu" for Western Samoa
           Case{&editions::andesClassic, 33, kOtherCity1, 24, true},  // "Georgetown" for Guyana
           Case{&editions::andesClassic, 24, kCapital, 33, true},  // "Georgetown" for Saint Vincent
           Case{&editions::andesClassic, 30, kOtherCity2, 34, true},  // "Concepcion" for Chile
           Case{&editions::andesClassic, 34, kOtherCity2, 30, true},  // "Concepcion" for Paraguay
           Case{&editions::andesClassic, 30, kOtherCity1, 8,
                false},  // "Santiago de Cuba" for Chile
           Case{&editions::andesClassic, 16, kOtherCity1, 34, false},  // "San Pedro" for Honduras
           Case{&editions::andesClassic, 13, kOtherCity1, 5, false},   // "Saint George" for Grenada
           Case{&editions::europeClassic, 11, kCapital, 10,
                false},  // "East Berlin" for West Germany
       }) {
    testing_support::RiggedRandom random;
    random.then(static_cast<int>(c.field), static_cast<int>(engine::kCityFields.size()));
    random.then(c.from, c.edition->nationCount());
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
