/*
 * Feeds small made-up editions to editionFault and compares the text it returns, where an empty
 * text means no fault. The run-time cases wrap their rows with withRows, whose other fields pass
 * the check, so a reported fault comes from the rows or from the one field a test changes. Several
 * limits are tried from both sides, just past and just inside. Two static_asserts then run the
 * same function during compilation, through compiledEdition.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/edition.h"

namespace {

using engine::Edition;
using engine::editionFault;
using engine::NationRow;

constexpr std::string_view kTitle[] = {"     GEOVANTA OF TESTING"};
// 75 characters, cut to 74 for a name that is one too long and to 73 for the longest that passes.
constexpr char kLongName[] =
    "The Federated Republic of the Eighty Islands of the Northern Sea and Beyond";

// The Edition views the caller's rows instead of owning them, so they must outlive it.
Edition withRows(std::span<const NationRow> rows) {
  return Edition{.titleLines = kTitle,
                 .introLines = {},
                 .nations = rows,
                 .warmUpAfterIntro = true,
                 .pleaseWaitRow = 3,
                 .scoreRow = 17,
                 .promptRow = 20};
}

TEST(EditionCheckTest, CatchesDataTheEngineCannotRunOn) {
  struct Case {
    std::vector<NationRow> rows;
    std::string_view fault;
  };
  // The Tchad case gets past the check within a row, since its three cities differ; but they are
  // Chad's three in another order, so neither nation has a city to lend the other.
  const std::vector<Case> cases = {
      {{{1, "Cameroon", "Yaounde", "Douala", "Yaounde"}, {2, "Chad", "N'Djamena", "Mao", "Lai'"}},
       "a nation's three cities are not three different cities"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Niger", "Niamey", "Niamey", "Zinder"}},
       "a nation's three cities are not three different cities"},
      // The two other cities equal: the shuffle could never fill a fourth
      // position.
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Niger", "Niamey", "Zinder", "Zinder"}},
       "a nation's three cities are not three different cities"},
      // Spelled alike: letter case, blanks and marks aside.
      {{{1, "Vanuatu", "Port Vila", "Luganville", "Port-Vila"},
        {2, "Chad", "N'Djamena", "Mao", "Lai'"}},
       "a nation's three cities are not three different cities"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Niger", "Niamey", "Bilma", "NIAMEY"}},
       "a nation's three cities are not three different cities"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Niger", "Niamey", "Sao Tome", "Sa'o tome."}},
       "a nation's three cities are not three different cities"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {3, "Niger", "Niamey", "Bilma", "Zinder"}},
       "record numbers out of order"},
      {{{1, "Chad", "N'Djamena", "Mao ", "Lai'"}, {2, "Niger", "Niamey", "Bilma", "Zinder"}},
       "city not storable"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Niger", "Niamey", "Bilma,", "Zinder"}},
       "city not storable"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Tchad", "Lai'", "N'Djamena", "Mao"}},
       "no foreign city can be drawn for a nation"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}}, "fewer than two nations"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"},
        {2, "Niger", "Niamey", "Bilma", "Zinder Zinder Zinder Zinder Zind"}},
       "city longer than its option row"},
      // 74 characters: " (1-5)?" goes to a third row, and the verdict to the row
      // right above the panel.
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"},
        {2, std::string_view(kLongName).substr(0, 74), "Niamey", "Bilma", "Zinder"}},
       "nation line pushes the verdict to the panel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(editionFault(withRows(c.rows)), c.fault) << c.rows.back().name;
  }

  const std::vector<NationRow> good = {{1, "Chad", "N'Djamena", "Mao", "Lai'"},
                                       {2, "Niger", "Niamey", "Bilma", "Zinder"}};
  EXPECT_EQ(editionFault(withRows(good)), "");
  // Alike only where a letter or a digit differs.
  const std::vector<NationRow> nearly = {{1, "Chad", "N'Djamena", "Mao", "Maos"},
                                         {2, "Niger", "Niamey", "Bilma 2", "Bilma 3"}};
  // With blanks dropped, "Bilma 2" and "Bilma 3" still differ in their digit, so the comparison
  // must keep digits as well as letters.
  EXPECT_EQ(editionFault(withRows(nearly)), "");
  // The longest that still fit: a city of 31 characters, and a nation line of
  // two rows.
  const std::vector<NationRow> longest = {
      {1, "Chad", "N'Djamena", "Mao", "Zinder Zinder Zinder Zinder Zin"},
      {2, std::string_view(kLongName).substr(0, 73), "Niamey", "Bilma", "Zinder"}};
  // The 73 characters and the 7 of " (1-5)?" make 80, exactly two rows of 40.
  EXPECT_EQ(editionFault(withRows(longest)), "");
  // One nation more than the option builder's draws are known to reach.
  std::vector<std::string> cells;
  // The rows in many hold views into these strings. Without room for all four strings of every
  // nation up front, a growing vector would move them and leave earlier views dangling.
  cells.reserve(static_cast<std::size_t>(4) * (engine::kMostNations + 1));
  std::vector<NationRow> many;
  // Counting from 1 without gaps keeps the record numbers in order, and the number in each text
  // keeps the cities distinct, so only the count can be at fault.
  for (int n = 1; n <= engine::kMostNations + 1; ++n) {
    for (const char* prefix : {"Nation ", "Capital ", "Port ", "Town "}) {
      cells.push_back(prefix + std::to_string(n));
    }
    // Index of the nation's name, the first of the four strings just added: 0 for n = 1, 4 for n =
    // 2.
    const std::size_t at = cells.size() - 4;
    many.push_back({n, cells[at], cells[at + 1], cells[at + 2], cells[at + 3]});
  }
  EXPECT_EQ(editionFault(withRows(many)), "more nations than the draws reach");
  // Leaves exactly kMostNations rows, which shows that the limit itself is still allowed.
  many.pop_back();
  EXPECT_EQ(editionFault(withRows(many)), "");
  Edition crowded = withRows(good);
  // The score panel takes rows 17 and 18, so a prompt on row 18 would overlap its second line.
  crowded.promptRow = 18;
  EXPECT_EQ(editionFault(crowded), "screen rows out of place");
  // Twenty introduction lines fit under the heading, but not with the four
  // rows of the learn mode's progress; seventeen do.
  constexpr std::string_view kIntro[20] = {};
  Edition wordy = withRows(good);
  wordy.introLines = kIntro;
  EXPECT_EQ(editionFault(wordy), "learning progress runs into the bottom line");
  // Under a two-row heading, 17 lines and 4 progress rows end at row 23, where 20 lines would
  // reach row 26.
  wordy.introLines = std::span(kIntro).first(17);
  EXPECT_EQ(editionFault(wordy), "");
}

// The check runs at compile time, where every edition asserts it.
constexpr NationRow kAlikeRows[] = {{1, "Chad", "N'Djamena", "Mao", "Lai'"},
                                    {2, "Vanuatu", "Port Vila", "Luganville", "port vila"}};
// Differs from kAlikeRows only in the last city, so that city alone decides between the two
// results.
constexpr NationRow kApartRows[] = {{1, "Chad", "N'Djamena", "Mao", "Lai'"},
                                    {2, "Vanuatu", "Port Vila", "Luganville", "Norsup"}};
// Stands in for withRows, which is not constexpr and so cannot be called in a static_assert.
constexpr Edition compiledEdition(std::span<const NationRow> rows) {
  return Edition{.titleLines = kTitle,
                 .introLines = {},
                 .nations = rows,
                 .warmUpAfterIntro = false,
                 .pleaseWaitRow = 3,
                 .scoreRow = 17,
                 .promptRow = 20};
}
// A wrong result here stops the build, as does any step in editionFault that cannot be evaluated
// at compile time for these rows.
static_assert(editionFault(compiledEdition(kAlikeRows)) ==
              "a nation's three cities are not three different cities");
static_assert(editionFault(compiledEdition(kApartRows)).empty());

}  // namespace
