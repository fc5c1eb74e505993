// The typed kind's judge: answers a learner types for real capitals of the
// tables, right and wrong, and what a key types into the answer.

#include "engine/typed_answer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "editions/catalogue.h"
#include "editions/editions.h"

namespace {

using engine::TypedVerdict;

// The atlas beside an edition of the catalogue.
const engine::Atlas& atlasOf(const engine::Edition& edition) {
  for (const editions::Program& program : editions::kPrograms) {
    if (program.classic == &edition) return *program.classicAtlas;
    if (program.today == &edition) return *program.todayAtlas;
  }
  throw std::invalid_argument("an edition the catalogue does not hold");
}

// Nation n of an edition by its name as the table spells it.
int nationNamed(const engine::Edition& edition, std::string_view name) {
  for (int n = 1; n <= edition.nationCount(); ++n) {
    if (edition.nations[static_cast<std::size_t>(n - 1)].name == name) return n;
  }
  throw std::invalid_argument("no nation " + std::string(name));
}

struct Case {
  const engine::Edition& edition;
  std::string_view nation;
  std::string typed;  // UTF-8, as a text field or the terminal's keys give it
  TypedVerdict verdict;
  std::string_view name = {};  // the name taken, where right
};

void expectJudged(const Case& c) {
  const engine::TypedJudgement judged =
      engine::judgeTyped(c.edition, atlasOf(c.edition), nationNamed(c.edition, c.nation), c.typed);
  EXPECT_EQ(judged.verdict, c.verdict) << c.nation << ": " << c.typed;
  if (!c.name.empty()) {
    EXPECT_EQ(judged.name, c.name) << c.nation << ": " << c.typed;
  }
}

TEST(TypedAnswerTest, TheCapitalIsRightWhateverTheCaseMarksBlanksAndPunctuation) {
  using editions::africaClassic, editions::andesClassic, editions::andesToday;
  using editions::europeClassic, editions::europeToday, editions::monsoonClassic;
  using editions::monsoonToday;
  for (const Case& c : {
           Case{africaClassic, "Cameroon", "yaound\xc3\xa9", TypedVerdict::kRight, "Yaounde"},
           Case{africaClassic, "Cameroon", "YAOUNDE", TypedVerdict::kRight},
           Case{africaClassic, "Chad", "ndjamena", TypedVerdict::kRight},
           Case{africaClassic, "Chad", "N Djamena", TypedVerdict::kRight},
           Case{africaClassic, "Benin", "porto novo", TypedVerdict::kRight},
           Case{africaClassic, "Sao Tome and Principe", "s\xc3\xa3o tom\xc3\xa9",
                TypedVerdict::kRight},
           Case{africaClassic, "Tanzania", "Dar es Salaam", TypedVerdict::kRight},
           Case{andesClassic, "Haiti", "port au prince", TypedVerdict::kRight},
           Case{andesClassic, "Grenada", "Saint George's", TypedVerdict::kRight},
           Case{andesClassic, "Grenada", "st georges", TypedVerdict::kRight},
           Case{andesToday, "Antigua and Barbuda", "St. John's", TypedVerdict::kRight},
           Case{andesToday, "Trinidad and Tobago", "Port-of-Spain", TypedVerdict::kRight},
           Case{andesClassic, "United States of America (USA)", "Washington, D.C.",
                TypedVerdict::kRight},
           Case{andesToday, "Paraguay", "Asunci\xc3\xb3n", TypedVerdict::kRight},
           Case{europeClassic, "Iceland", "  Reykjav\xc3\xadk ", TypedVerdict::kRight},
           // Letters beyond Latin-1: s and t with comma, a with breve.
           Case{europeToday, "Moldova", "Chi\xc8\x99in\xc4\x83u", TypedVerdict::kRight},
           // Vietnamese o with circumflex and dot below.
           Case{monsoonToday, "Vietnam", "H\xc3\xa0 N\xe1\xbb\x99i", TypedVerdict::kRight},
           Case{monsoonToday, "Yemen", "Sanaa", TypedVerdict::kRight},
           Case{monsoonClassic, "Tonga", "Nukualofa", TypedVerdict::kRight},
           // A typographic apostrophe, as phones put in.
           Case{monsoonClassic, "Tonga",
                "Nuku\xe2\x80\x99"
                "alofa",
                TypedVerdict::kRight},
       }) {
    expectJudged(c);
  }
}

// The other names of that era's capital, and a nation's other capitals:
// right, the verdict naming the table's. Another era's name is not.
TEST(TypedAnswerTest, AnotherNameOfTheEraIsRightAndAnotherEraSNameIsNot) {
  using editions::africaClassic, editions::africaToday, editions::andesToday;
  using editions::europeClassic, editions::monsoonClassic, editions::monsoonToday;
  for (const Case& c : {
           Case{monsoonClassic, "Mongolia", "Ulan Bator", TypedVerdict::kOtherName, "Ulan Bator"},
           Case{monsoonToday, "Mongolia", "ulan-bator", TypedVerdict::kOtherName},
           Case{africaToday, "South Africa", "Cape Town", TypedVerdict::kOtherName},
           Case{africaToday, "South Africa", "Bloemfontein", TypedVerdict::kOtherName},
           Case{africaClassic, "South Africa", "capetown", TypedVerdict::kOtherName},
           Case{africaToday, "Eswatini", "Lobamba", TypedVerdict::kOtherName},
           Case{europeClassic, "Switzerland", "Berne", TypedVerdict::kOtherName},
           Case{europeClassic, "East Germany", "Berlin", TypedVerdict::kOtherName},
           Case{andesToday, "Bolivia", "La Paz", TypedVerdict::kOtherName},
           // The other of a nation's two capitals (two_capitals.tsv).
           Case{monsoonToday, "Sri Lanka", "Sri Jayewardenepura Kotte", TypedVerdict::kOtherName},
           Case{monsoonClassic, "Sri Lanka", "Kotte", TypedVerdict::kOtherName},
           Case{monsoonToday, "Sri Lanka", "Sri Jayawardenepura Kotte", TypedVerdict::kSpelling,
                "Sri Jayewardenepura Kotte"},
           Case{monsoonToday, "Myanmar", "Nay Pyi Taw", TypedVerdict::kOtherName},
           Case{monsoonClassic, "People's Republic of China", "Peking", TypedVerdict::kRight},
           Case{monsoonClassic, "People's Republic of China", "Beijing", TypedVerdict::kWrong},
           Case{monsoonToday, "China", "Peking", TypedVerdict::kWrong},
           Case{monsoonToday, "China", "Beijing", TypedVerdict::kRight},
           Case{monsoonClassic, "Burma", "Yangon", TypedVerdict::kWrong},
           Case{monsoonToday, "Myanmar", "Rangoon", TypedVerdict::kWrong},
           Case{africaClassic, "Ivory Coast", "Yamoussoukro", TypedVerdict::kOtherName},
           Case{africaToday, "Ivory Coast", "Abidjan", TypedVerdict::kOtherName},
           Case{africaToday, "Nigeria", "Lagos", TypedVerdict::kWrong},  // the capital until 1991
       }) {
    expectJudged(c);
  }
}

// One letter off in a name of six letters or more is right, with the
// spelling; two off, or one off a shorter name, or a city of the table, is
// wrong.
TEST(TypedAnswerTest, OneLetterOffAnAcceptedNameOfSixLettersIsRight) {
  using editions::africaClassic, editions::andesClassic, editions::europeClassic;
  using editions::europeToday, editions::monsoonClassic;
  for (const Case& c : {
           Case{africaClassic, "Upper Volta", "Ouagadugou", TypedVerdict::kSpelling,
                "Ouagadougou"},                                                    // missing
           Case{africaClassic, "Kenya", "Nairobbi", TypedVerdict::kSpelling},      // added
           Case{europeClassic, "Denmark", "Copenhagan", TypedVerdict::kSpelling},  // other
           Case{europeToday, "Hungary", "Budapset", TypedVerdict::kSpelling},      // swapped
           Case{monsoonClassic, "Iran", "Tehran", TypedVerdict::kSpelling, "Teheran"},
           Case{africaClassic, "Mali", "Bamak", TypedVerdict::kSpelling, "Bamako"},
           Case{africaClassic, "South Africa", "Bloemfonten", TypedVerdict::kSpelling,
                "Bloemfontein"},
           Case{africaClassic, "Upper Volta", "Ougadugou", TypedVerdict::kWrong},  // two off
           Case{africaClassic, "Mali", "Bamk", TypedVerdict::kWrong},
           Case{europeClassic, "Italy", "Rom", TypedVerdict::kWrong},  // of four letters
           Case{europeClassic, "Italy", "Romee", TypedVerdict::kWrong},
           Case{europeClassic, "Italy", "Milan", TypedVerdict::kWrong},
           // A letter off the capital, yet another city of the table.
           Case{africaClassic, "Zimbabwe", "Harar", TypedVerdict::kWrong},
           Case{andesClassic, "Jamaica", "Kingstown", TypedVerdict::kWrong},
           Case{andesClassic, "Saint Vincent and the Grenadines", "Kingston", TypedVerdict::kWrong},
           // Another nation's capital.
           Case{africaClassic, "Congo", "Kinshasa", TypedVerdict::kWrong},
           // Another script: nothing the screen can write, and no capital.
           Case{europeClassic, "Union of Soviet Socialist Republics     (USSR)",
                "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0", TypedVerdict::kWrong},
           Case{europeClassic, "Italy", "???", TypedVerdict::kWrong},
       }) {
    expectJudged(c);
  }
}

TEST(TypedAnswerTest, OneLetterApartIsOneOtherLeftOutAddedOrTwoSwapped) {
  struct Apart {
    std::string_view a;
    std::string_view b;
    bool apart;
  };
  for (const Apart& c : {
           Apart{"bamako", "bamaco", true},
           Apart{"bamako", "bamak", true},
           Apart{"bamako", "amako", true},
           Apart{"bamako", "bbamako", true},
           Apart{"bamako", "bamakoo", true},
           Apart{"bamako", "abmako", true},
           Apart{"bamako", "bamaok", true},
           Apart{"bamako", "bamako", false},
           Apart{"bamako", "bmaoko", false},
           Apart{"bamako", "bamakooo", false},
           Apart{"bamako", "okamab", false},
           Apart{"bamako", "bamkao", true},
           Apart{"bamako", "bomaka", false},
           Apart{"bamako", "bamoka", false},
           Apart{"", "a", true},
           Apart{"ab", "ba", true},
       }) {
    EXPECT_EQ(engine::oneLetterApart(c.a, c.b), c.apart) << c.a << " " << c.b;
    EXPECT_EQ(engine::oneLetterApart(c.b, c.a), c.apart) << c.b << " " << c.a;
  }
}

// What each key adds to the answer, as the screen shows it: the screen is
// plain ASCII, and a key is as the terminal's decoder gives it.
TEST(TypedAnswerTest, AKeyTypesItsPlainLetters) {
  struct Key {
    std::string key;
    std::string typed;
  };
  for (const Key& c : {
           Key{"a", "a"}, Key{"Z", "Z"}, Key{" ", " "}, Key{"'", "'"}, Key{"~", "~"},
           Key{"\xe9", "e"},          // Latin-1 e acute, as the PC gives it
           Key{"\xdf", "ss"},         // sharp s
           Key{"\xc6", "Ae"},         // AE
           Key{"\xc5\x82", "l"},      // l with stroke, beyond Latin-1
           Key{"\xc8\x9b", "t"},      // t with comma
           Key{"\xe1\xbb\x87", "e"},  // Vietnamese e with circumflex and dot below
           Key{"\xe2\x80\x99", "'"},  // a typographic apostrophe
           Key{"\xd0\x96", "?"},      // Cyrillic Zhe: no plain spelling
           Key{"\xd7", "?"},          // the multiplication sign
           Key{"\x08", ""},           // Backspace types nothing
           Key{"\r", ""}, Key{std::string("\0;", 2), ""},  // F1
       }) {
    EXPECT_EQ(engine::typedCharacters(c.key), c.typed) << testing::PrintToString(c.key);
  }
}

TEST(TypedAnswerTest, NamesAreComparedByTheirLettersAndDigitsSaintWrittenOut) {
  for (const auto& [text, form] : std::vector<std::pair<std::string, std::string>>{
           {"Port-au-Prince", "portauprince"},
           {"St. John's", "saintjohns"},
           {"Saint John's", "saintjohns"},
           {"St John\xe2\x80\x99s", "saintjohns"},
           {"Stanley", "stanley"},  // St within a word stays
           {"Asunci\xc3\xb3n", "asuncion"},
           {"Washington D.C.", "washingtondc"},
           {"\xc5\x81\xc3\xb3"
            "d\xc5\xba",
            "lodz"},
           {"  ", ""},
       }) {
    EXPECT_EQ(engine::comparedForm(text), form) << text;
  }
}

// Every edition's every nation: its capital as a learner types it (lower
// case, no marks or stops) is right, and no other nation's capital of the
// same edition is, however close the two are spelled.
TEST(TypedAnswerTest, EachCapitalIsRightForItsNationAndWrongForEveryOther) {
  const auto lowered = [](std::string_view name) {
    std::string typed;
    for (const char c : name) {
      if (c == '.' || c == '\'') continue;
      typed += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return typed;
  };
  for (const editions::Program& program : editions::kPrograms) {
    for (const engine::Edition* edition : {program.classic, program.today}) {
      const engine::Atlas& atlas = atlasOf(*edition);
      for (int n = 1; n <= edition->nationCount(); ++n) {
        const engine::NationRow& nation = edition->nations[static_cast<std::size_t>(n - 1)];
        EXPECT_NE(engine::judgeTyped(*edition, atlas, n, lowered(nation.capital)).verdict,
                  TypedVerdict::kWrong)
            << program.name << ", " << nation.name;
        for (int other = 1; other <= edition->nationCount(); ++other) {
          const std::string_view capital =
              edition->nations[static_cast<std::size_t>(other - 1)].capital;
          if (other == n || engine::comparedForm(capital) == engine::comparedForm(nation.capital)) {
            continue;
          }
          EXPECT_EQ(engine::judgeTyped(*edition, atlas, n, capital).verdict, TypedVerdict::kWrong)
              << program.name << ", " << nation.name << ": " << capital;
        }
      }
    }
  }
}

}  // namespace
