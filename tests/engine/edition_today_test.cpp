// The present-day editions: the screens of their programs, today's nations,
// and capitals that have changed since the classic tables were drawn up.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "editions/catalogue.h"
#include "editions/editions.h"
#include "engine/edition.h"

namespace {

using engine::Edition;
using engine::NationRow;

const NationRow* find(const Edition& edition, std::string_view name) {
  for (const NationRow& nation : edition.nations) {
    if (nation.name == name) return &nation;
  }
  return nullptr;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

TEST(EditionTodayTest, SameScreensAsItsProgramWithAWordInTheTitleAndANoteOnTheData) {
  for (const editions::Program& pair : editions::kPrograms) {
    const Edition& classic = *pair.classic;
    const Edition& today = *pair.today;
    EXPECT_EQ(today.warmUpAfterIntro, classic.warmUpAfterIntro) << pair.name;
    EXPECT_EQ(today.pleaseWaitRow, classic.pleaseWaitRow) << pair.name;
    EXPECT_EQ(today.scoreRow, classic.scoreRow) << pair.name;
    EXPECT_EQ(today.promptRow, classic.promptRow) << pair.name;

    ASSERT_EQ(today.titleLines.size(), classic.titleLines.size()) << pair.name;
    for (std::size_t i = 0; i + 1 < today.titleLines.size(); ++i) {
      EXPECT_EQ(today.titleLines[i], classic.titleLines[i]) << pair.name;
    }
    EXPECT_EQ(today.titleLines.back(), std::string(classic.titleLines.back()) + " TODAY");

    // The data note stands apart from the paragraph above it: an empty line,
    // then its one line with the sources and their years.
    ASSERT_EQ(today.introLines.size(), classic.introLines.size() + 2) << pair.name;
    for (std::size_t i = 0; i < classic.introLines.size(); ++i) {
      EXPECT_EQ(today.introLines[i], classic.introLines[i]) << pair.name << " line " << i;
    }
    EXPECT_EQ(today.introLines[classic.introLines.size()], "") << pair.name;
    EXPECT_EQ(today.introLines.back(), "world-countries 2025 and GeoNames 2020") << pair.name;
  }
}

// The members of the United Nations and its two observer states, Holy See
// (Vatican City) and Palestine, each in some edition (in one, while the
// programs' regions do not overlap), in alphabetical order.
TEST(EditionTodayTest, TodaysNationsInAlphabeticalOrder) {
  std::set<std::string_view> nations;
  for (const editions::Program& pair : editions::kPrograms) {
    const Edition& today = *pair.today;
    for (const engine::NationRow& nation : today.nations) nations.insert(nation.name);
    for (std::size_t i = 1; i < today.nations.size(); ++i) {
      EXPECT_LT(lower(today.nations[i - 1].name), lower(today.nations[i].name)) << pair.name;
    }
  }
  EXPECT_EQ(nations.size(), 193u + 2u);
  EXPECT_NE(find(editions::europeToday, "Vatican City"), nullptr);
  EXPECT_NE(find(editions::monsoonToday, "Palestine"), nullptr);

  // Gone since the mid-1980s, renamed, or not members.
  for (const char* name :
       {"Zaire", "Upper Volta", "Swaziland", "Burma", "East Germany", "West Germany", "Yugoslavia",
        "Czechoslovakia", "Union of Soviet Socialist Republics     (USSR)", "North Yemen", "Taiwan",
        "Kosovo", "Western Sahara", "Greenland", "Bermuda", "Puerto Rico", "Hong Kong",
        "Netherlands Antilles"}) {
    for (const editions::Program& pair : editions::kPrograms)
      EXPECT_EQ(find(*pair.today, name), nullptr) << name;
  }
}

// Capitals moved or renamed since the classic tables, and one nation with
// several capitals, to catch a generator reading the wrong field or list.
TEST(EditionTodayTest, CapitalsThatChanged) {
  struct Case {
    const Edition* edition;
    const char* nation;
    const char* capital;
  };
  for (const Case& c : {
           Case{&editions::africaToday, "Nigeria", "Abuja"},
           Case{&editions::africaToday, "Ivory Coast", "Yamoussoukro"},
           Case{&editions::africaToday, "Burundi", "Gitega"},
           Case{&editions::africaToday, "Tanzania", "Dodoma"},
           Case{&editions::africaToday, "Gambia", "Banjul"},
           Case{&editions::africaToday, "Burkina Faso", "Ouagadougou"},
           Case{&editions::africaToday, "South Sudan", "Juba"},
           Case{&editions::africaToday, "South Africa", "Pretoria"},
           Case{&editions::monsoonToday, "Myanmar", "Naypyidaw"},
           Case{&editions::monsoonToday, "Kazakhstan", "Astana"},
           Case{&editions::monsoonToday, "Palau", "Ngerulmud"},
           Case{&editions::monsoonToday, "Bangladesh", "Dhaka"},
           Case{&editions::monsoonToday, "China", "Beijing"},
           Case{&editions::monsoonToday, "Philippines", "Manila"},
           Case{&editions::europeToday, "Germany", "Berlin"},
           Case{&editions::europeToday, "Russia", "Moscow"},
           Case{&editions::europeToday, "Ukraine", "Kyiv"},
           Case{&editions::europeToday, "Montenegro", "Podgorica"},
           Case{&editions::andesToday, "Belize", "Belmopan"},
           Case{&editions::andesToday, "Brazil", "Brasilia"},
           // As references and schools teach them, not as the dataset has them.
           Case{&editions::africaToday, "Eswatini", "Mbabane"},
           Case{&editions::monsoonToday, "Mongolia", "Ulaanbaatar"},
           Case{&editions::europeToday, "San Marino", "San Marino"},
       }) {
    const NationRow* nation = find(*c.edition, c.nation);
    ASSERT_NE(nation, nullptr) << c.nation;
    EXPECT_EQ(nation->capital, c.capital) << c.nation;
  }
}

// A capital or seat of government is never offered as a wrong answer for its
// nation, nor a quarter or suburb of its capital as one of its other towns.
TEST(EditionTodayTest, NeverOfferedAsAnotherTown) {
  struct Case {
    const Edition* edition;
    const char* nation;
    std::string_view place;
  };
  for (const Case& c : {
           Case{&editions::africaToday, "South Africa", "Cape Town"},
           Case{&editions::africaToday, "South Africa", "Bloemfontein"},
           Case{&editions::africaToday, "Eswatini", "Lobamba"},
           Case{&editions::africaToday, "Benin", "Cotonou"},
           Case{&editions::andesToday, "Bolivia", "La Paz"},
           Case{&editions::europeToday, "Netherlands", "The Hague"},
           Case{&editions::monsoonToday, "Malaysia", "Putrajaya"},
           Case{&editions::monsoonToday, "Sri Lanka", "Sri Jayewardenepura Kotte"},
           Case{&editions::monsoonToday, "Mongolia", "Ulan Bator"},
           Case{&editions::monsoonToday, "India", "Delhi"},
           Case{&editions::monsoonToday, "Nepal", "Patan"},
           Case{&editions::andesToday, "Haiti", "Delmas 73"},
           Case{&editions::andesToday, "Mexico", "Iztapalapa"},
           Case{&editions::africaToday, "Guinea", "Camayenne"},
           Case{&editions::africaToday, "Senegal", "Pikine"},
           Case{&editions::andesToday, "Peru", "Callao"},
       }) {
    const NationRow* nation = find(*c.edition, c.nation);
    ASSERT_NE(nation, nullptr) << c.nation;
    EXPECT_NE(nation->otherCity1, c.place) << c.nation;
    EXPECT_NE(nation->otherCity2, c.place) << c.nation;
  }
}

// Towns as an English-reading learner knows them, not as the gazetteer has
// them in the local language or transcribed letter by letter.
TEST(EditionTodayTest, TownsByTheirEnglishNames) {
  struct Case {
    const Edition* edition;
    const char* nation;
    std::string_view otherCity1, otherCity2;
  };
  for (const Case& c : {
           Case{&editions::europeToday, "Belgium", "Antwerp", "Ghent"},
           Case{&editions::europeToday, "Ireland", "Cork", "Limerick"},
           Case{&editions::europeToday, "Denmark", "Aarhus", "Odense"},
           Case{&editions::europeToday, "Switzerland", "Zurich", "Geneva"},
           Case{&editions::europeToday, "Belarus", "Gomel", "Mogilev"},
           Case{&editions::africaToday, "Djibouti", "Ali Sabieh", "Tadjoura"},
       }) {
    const NationRow* nation = find(*c.edition, c.nation);
    ASSERT_NE(nation, nullptr) << c.nation;
    EXPECT_EQ(nation->otherCity1, c.otherCity1) << c.nation;
    EXPECT_EQ(nation->otherCity2, c.otherCity2) << c.nation;
  }
}

TEST(EditionTodayTest, NoOtherCityIsSpelledLikeACapitalOfTheSameEdition) {
  for (const editions::Program& pair : editions::kPrograms) {
    for (const NationRow& nation : pair.today->nations) {
      for (const NationRow& other : pair.today->nations) {
        EXPECT_NE(nation.otherCity1, other.capital) << pair.name << ": " << nation.name;
        EXPECT_NE(nation.otherCity2, other.capital) << pair.name << ": " << nation.name;
      }
    }
  }
}

}  // namespace
