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

TEST(EditionDataTest, CitiesStandingInTwoRows) {
  using Shared = std::map<std::string_view, int>;
  EXPECT_EQ(citiesInSeveralRows(editions::africa), Shared{});
  EXPECT_EQ(citiesInSeveralRows(editions::monsoon), Shared{});
  EXPECT_EQ(citiesInSeveralRows(editions::andes), (Shared{{"Concepcion", 2}, {"Georgetown", 2}}));
  EXPECT_EQ(citiesInSeveralRows(editions::europe), Shared{});
}

TEST(EditionDataTest, LiteralsKeptAsStored) {
  struct Case {
    const Edition* edition;
    int row;
    int field;  // 0 name, 1 capital, 2 otherCity1, 3 otherCity2
    std::string_view text;
  };
  for (const Case& c : {
           Case{&editions::africa, 3, 3, "Save'"},
           Case{&editions::africa, 9, 1, "N'Djamena"},
           Case{&editions::monsoon, 8, 0, "People's Republic of China"},
           Case{&editions::monsoon, 18, 3, "Ch'ongjin"},
           Case{&editions::monsoon, 31, 3, "Umm Sa\x60id"},
           Case{&editions::monsoon, 48, 1, "Nuku'alofa"},
           Case{&editions::monsoon, 51, 2, "Savai'i"},
           Case{&editions::andes, 1, 1, "St. John's"},
           Case{&editions::andes, 13, 1, "St. George's"},
           Case{&editions::andes, 26, 0, "United States of America (USA)"},
           Case{&editions::andes, 26, 1, "Washington D.C."},
           Case{&editions::europe, 18, 2, "Esch-Sur-Alzette"},
           Case{&editions::europe, 30, 0, "Union of Soviet Socialist Republics     (USSR)"},
       }) {
    const NationRow& nation = c.edition->nations[static_cast<std::size_t>(c.row - 1)];
    EXPECT_EQ(c.field == 0 ? nation.name : engine::cityField(nation, c.field), c.text);
  }
  EXPECT_EQ(editions::europe.nations[29].name.size(), 46u);
  EXPECT_EQ(editions::europe.nations[29].name.substr(35, 5), "     ");
}

// The misspelt or contradictory cells of the tables as once printed, and what
// they hold now; every other cell is as printed.
TEST(EditionDataTest, CorrectedCells) {
  struct Case {
    const Edition* edition;
    int row;
    int field;  // 0 name, 1 capital, 2 otherCity1, 3 otherCity2
    std::string_view text;
  };
  for (const Case& c : {
           Case{&editions::monsoon, 1, 1, "Kabul"},
           Case{&editions::andes, 28, 1, "La Paz"},
           Case{&editions::andes, 29, 1, "Brasilia"},
           Case{&editions::andes, 37, 0, "Uruguay"},
           Case{&editions::europe, 13, 0, "Hungary"},
           Case{&editions::andes, 32, 2, "Guayaquil"},
           Case{&editions::andes, 17, 3, "Savanna-la-Mar"},
           Case{&editions::andes, 13, 2, "Carriacou Island"},
           Case{&editions::andes, 14, 3, "Amatitlan"},
           Case{&editions::andes, 2, 3, "Andros I."},
           Case{&editions::andes, 36, 2, "Nieuw Nickerie"},
           Case{&editions::andes, 36, 3, "Moengo"},
           Case{&editions::monsoon, 42, 2, "Viti Levu"},
           Case{&editions::monsoon, 49, 2, "Nanumea"},
           Case{&editions::monsoon, 23, 3, "Melaka"},
           Case{&editions::monsoon, 48, 3, "Neiafu"},
           Case{&editions::monsoon, 20, 3, "Jahra"},
           Case{&editions::europe, 1, 3, "Vlore"},
           Case{&editions::africa, 26, 3, "Mahajanga"},
           Case{&editions::africa, 39, 2, "Kenema"},
           Case{&editions::africa, 45, 2, "Lama-Kara"},
       }) {
    const NationRow& nation = c.edition->nations[static_cast<std::size_t>(c.row - 1)];
    EXPECT_EQ(c.field == 0 ? nation.name : engine::cityField(nation, c.field), c.text)
        << "row " << c.row;
  }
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
