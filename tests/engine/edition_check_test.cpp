#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/edition.h"

namespace {

using engine::Edition;
using engine::editionFault;
using engine::NationRow;

constexpr std::string_view kTitle[] = {"     GEOVANTA OF TESTING"};
constexpr char kLongName[] =
    "The Federated Republic of the Eighty Islands of the Northern Sea and Beyond";

Edition withRows(std::span<const NationRow> rows) {
  return Edition{.titleLines = kTitle,
                 .introLines = {},
                 .nationCount = static_cast<int>(rows.size()),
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
  const std::vector<Case> cases = {
      {{{1, "Cameroon", "Yaounde", "Douala", "Yaounde"}, {2, "Chad", "N'Djamena", "Mao", "Lai'"}},
       "a nation's three cities are not three different strings"},
      {{{1, "Chad", "N'Djamena", "Mao", "Lai'"}, {2, "Niger", "Niamey", "Niamey", "Zinder"}},
       "a nation's three cities are not three different strings"},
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
  // The longest that still fit: a city of 31 characters, and a nation line of
  // two rows.
  const std::vector<NationRow> longest = {
      {1, "Chad", "N'Djamena", "Mao", "Zinder Zinder Zinder Zinder Zin"},
      {2, std::string_view(kLongName).substr(0, 73), "Niamey", "Bilma", "Zinder"}};
  EXPECT_EQ(editionFault(withRows(longest)), "");
  Edition miscounted = withRows(good);
  miscounted.nationCount = 3;
  EXPECT_EQ(editionFault(miscounted), "nationCount differs from the table");
  Edition crowded = withRows(good);
  crowded.promptRow = 18;
  EXPECT_EQ(editionFault(crowded), "screen rows out of place");
  // Twenty introduction lines fit under the heading, but not with the four
  // rows of the learn mode's progress; seventeen do.
  constexpr std::string_view kIntro[20] = {};
  Edition wordy = withRows(good);
  wordy.introLines = kIntro;
  EXPECT_EQ(editionFault(wordy), "learning progress runs into the bottom line");
  wordy.introLines = std::span(kIntro).first(17);
  EXPECT_EQ(editionFault(wordy), "");
}

}  // namespace
