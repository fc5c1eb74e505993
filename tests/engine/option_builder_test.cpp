#include "engine/option_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/random.h"
#include "editions/editions.h"
#include "testing/fakes.h"
#include "testing/screen_text.h"

namespace {

using console::LineEnd;
using engine::buildOptions;
using engine::Edition;
using engine::NationRow;
using testing_support::fortyColumns;
using testing_support::padded;
using testing_support::RiggedRandom;
using testing_support::rowAttributes;
using testing_support::rowText;

// Three nations, two of which both list "Georgetown".
constexpr std::string_view kTitle[] = {"TITLE"};
constexpr NationRow kSharedCityRows[] = {
    {1, "Guyana", "Georgetown", "Linden", "New Amsterdam"},
    {2, "Saint Vincent", "Kingstown", "Barrouallie", "Georgetown"},
    {3, "Fiji", "Suva", "Lautoka", "Nadi"},
};
constexpr Edition kSharedCity{.titleLines = kTitle,
                              .introLines = {},
                              .nations = kSharedCityRows,
                              .pleaseWaitRow = 3,
                              .scoreRow = 17,
                              .promptRow = 20};
static_assert(engine::editionFault(kSharedCity).empty());

TEST(OptionBuilderTest, OptionsAreTheOwnCitiesAndOneForeignCityInSomeOrder) {
  console::LinearCongruential generator;
  console::TextScreen screen = fortyColumns();
  for (const Edition* edition : {&editions::africaClassic, &kSharedCity}) {
    for (int n = 1; n <= edition->nationCount(); ++n) {
      const NationRow& nation = edition->nations[static_cast<std::size_t>(n - 1)];
      for (int round = 0; round < 200; ++round) {
        const auto options = buildOptions(*edition, n, generator, screen);
        const auto& slots = options.candidateSlots;
        ASSERT_EQ(slots[0], nation.capital);
        ASSERT_EQ(slots[1], nation.otherCity1);
        ASSERT_EQ(slots[2], nation.otherCity2);
        ASSERT_TRUE(slots[3] != slots[0] && slots[3] != slots[1] && slots[3] != slots[2])
            << slots[3];
        ASSERT_EQ(slots[4], "None of the above");

        auto firstFour = std::array{options.optionList[0], options.optionList[1],
                                    options.optionList[2], options.optionList[3]};
        auto expected = std::array{slots[0], slots[1], slots[2], slots[3]};
        std::sort(firstFour.begin(), firstFour.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(firstFour, expected);
        ASSERT_EQ(options.optionList[4], "None of the above");
      }
    }
  }
}

TEST(OptionBuilderTest, ForeignCityDrawsTheFieldFirstThenTheNation) {
  RiggedRandom random;
  random.then(2, 3);   // otherCity1
  random.then(3, 52);  // of Benin
  for (int slot : {3, 1, 4, 2}) random.then(slot, 4);
  console::TextScreen screen = fortyColumns();
  const auto options = buildOptions(editions::africaClassic, 1, random, screen);
  EXPECT_EQ(options.candidateSlots[3], "Cotonou");
  EXPECT_EQ(options.optionList,
            (std::array<std::string_view, 5>{"Annaba", "Algiers", "Cotonou", "Constantine",
                                             "None of the above"}));
  EXPECT_EQ(random.draws(), 6);
}

TEST(OptionBuilderTest, ForeignCityEqualToAnOwnCityIsDrawnAgain) {
  struct Draw {
    int field, nation;
  };
  struct Case {
    int nation;
    std::vector<Draw> draws;  // all but the last are rejected
    const char* foreign;
  };
  for (const Case& c : {
           Case{1, {{1, 1}, {2, 1}, {1, 2}}, "Kingstown"},  // the nation's own fields
           Case{1, {{3, 2}, {1, 3}}, "Suva"},    // Saint Vincent's "Georgetown", Guyana's capital
           Case{2, {{1, 1}, {2, 1}}, "Linden"},  // Guyana's capital, Saint Vincent's "Georgetown"
       }) {
    RiggedRandom random;
    for (const Draw& draw : c.draws) {
      random.then(draw.field, 3);
      random.then(draw.nation, 3);
    }
    for (int slot : {1, 2, 3, 4}) random.then(slot, 4);
    console::TextScreen screen = fortyColumns();
    const auto options = buildOptions(kSharedCity, c.nation, random, screen);
    EXPECT_EQ(options.candidateSlots[3], c.foreign) << c.nation;
    EXPECT_FALSE(random.riggedValuesLeft()) << c.nation;
  }
}

// Rigs a shuffle in which position 2 needs `drawsForPosition2` draws.
RiggedRandom shuffleWithDraws(int drawsForPosition2) {
  RiggedRandom random;
  random.then(1, 3);
  random.then(2, 52);
  random.then(1, 4);
  for (int i = 1; i < drawsForPosition2; ++i) random.then(1, 4);  // slot 1 again: rejected
  random.then(2, 4);
  random.then(3, 4);
  random.then(4, 4);
  return random;
}

console::TextScreen screenWithOldText() {
  console::TextScreen screen = fortyColumns();
  for (int row = 1; row <= 24; ++row) {
    screen.locate(row, 1);
    screen.printText("old text of row " + std::to_string(row) + " stays put", LineEnd::kNone);
  }
  screen.locate(17, 1);
  return screen;
}

TEST(OptionBuilderTest, NoteStandsFromTheTenthDrawOfAPositionNotTheNinth) {
  {
    RiggedRandom random = shuffleWithDraws(9);
    console::TextScreen screen = screenWithOldText();
    const console::TextScreen before = screen;
    buildOptions(editions::africaClassic, 1, random, screen);
    EXPECT_FALSE(random.riggedValuesLeft());
    EXPECT_EQ(testing_support::screenText(screen), testing_support::screenText(before));
    EXPECT_EQ(rowAttributes(screen, 3), std::string(40, '.'));
  }
  for (int draws : {10, 14}) {
    RiggedRandom random = shuffleWithDraws(draws);
    console::TextScreen screen = screenWithOldText();
    const auto options = buildOptions(editions::africaClassic, 1, random, screen);
    EXPECT_FALSE(random.riggedValuesLeft());
    EXPECT_EQ(options.optionList[1], "Constantine");
    EXPECT_EQ(rowText(screen, 3), padded("PLEASE WAIT ... 3 stays put"));
    EXPECT_EQ(rowAttributes(screen, 3), std::string(15, 'B') + std::string(25, '.'));
    EXPECT_EQ(rowText(screen, 2), padded("old text of row 2 stays put"));
    EXPECT_EQ(rowText(screen, 4), padded("old text of row 4 stays put"));
    EXPECT_EQ(screen.attribute(), console::kNormal);
    EXPECT_EQ(screen.cursorRow(), 4);  // the note ends with a line end
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST(OptionBuilderTest, NoteStandsOnTheEditionsRow) {
  Edition lower = kSharedCity;
  lower.pleaseWaitRow = 4;
  RiggedRandom random;
  random.then(1, 3);
  random.then(3, 3);
  for (int i = 0; i < 12; ++i) random.then(1, 4);
  for (int slot : {2, 3, 4}) random.then(slot, 4);
  console::TextScreen screen = screenWithOldText();
  buildOptions(lower, 1, random, screen);
  EXPECT_EQ(rowText(screen, 4), padded("PLEASE WAIT ... 4 stays put"));
  EXPECT_EQ(rowText(screen, 3), padded("old text of row 3 stays put"));
}

}  // namespace

namespace {

// Both loops of the option builder end on every edition the check accepts,
// whatever state the generator is in when they start. A shuffle position
// draws single numbers, and the generator runs through all of its 2^24
// states, so every slot comes up. The foreign city draws pairs, a field and
// then a nation: over a full period, the pairs that start at every other
// state must, for each field, bring every nation of a table of up to
// kMostNations. They do when, among the second numbers of the pairs of one
// field, no run of states left out is as long as a nation's share of them.
TEST(OptionBuilderTest, EveryFieldAndNationOfAForeignCityComesUpWithinAPeriod) {
  using Generator = console::LinearCongruential;
  constexpr std::uint32_t kStates = Generator::kModulus;
  for (const int parity : {0, 1}) {
    // reached[field][state]: some pair of that field had `state` second.
    std::vector<std::vector<bool>> reached(3, std::vector<bool>(kStates, false));
    Generator generator;
    if (parity == 1) generator.nextRandom();
    for (std::uint32_t pair = 0; pair < kStates / 2; ++pair) {
      const int field = console::randomIndex(generator.nextRandom(), 3);
      generator.nextRandom();
      reached[static_cast<std::size_t>(field - 1)][generator.state()] = true;
    }
    for (std::size_t field = 0; field < 3; ++field) {
      // The longest run of states left out, round the end of the range too.
      std::uint32_t longest = 0;
      std::uint32_t run = 0;
      for (std::uint32_t i = 0; i < 2 * kStates; ++i) {
        run = reached[field][i % kStates] ? 0 : run + 1;
        longest = std::max(longest, run);
      }
      EXPECT_LT(longest, kStates / engine::kMostNations) << "field " << field + 1;
    }
  }
}

}  // namespace
