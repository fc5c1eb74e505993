#include "engine/option_builder.h"

#include <algorithm>

namespace engine {

namespace {

using console::LineEnd;

void showPleaseWait(const Edition& edition, console::TextScreen& screen) {
  screen.locate(edition.pleaseWaitRow, 1);
  screen.setColor(console::color::kLightGrey + console::color::kBlinking, console::color::kBlack);
  screen.printText(kPleaseWait, LineEnd::kAfter);
  screen.setColor(console::color::kLightGrey, console::color::kBlack);
}

}  // namespace

QuestionOptions buildOptions(const Edition& edition, int n, console::RandomSource& random,
                             console::TextScreen& screen) {
  const NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
  QuestionOptions options;
  auto& slots = options.candidateSlots;
  slots[0] = nation.capital;
  slots[1] = nation.otherCity1;
  slots[2] = nation.otherCity2;

  // The field is drawn before the nation. Any nation may come up, n itself
  // too; a city spelled like one of n's own is drawn again.
  const auto ownCities = std::span(slots).first(3);
  do {
    const auto field = static_cast<CityField>(
        console::randomIndex(random.nextRandom(), static_cast<int>(kCityFields.size())));
    const int other = console::randomIndex(random.nextRandom(), edition.nationCount());
    slots[3] = cityField(edition.nations[static_cast<std::size_t>(other - 1)], field);
  } while (std::find(ownCities.begin(), ownCities.end(), slots[3]) != ownCities.end());
  slots[4] = kNoneOfTheAbove;

  // Shuffle by rejection: each position draws a slot until it differs from
  // the positions before it. Both loops end on every edition the check in
  // engine/edition.h accepts: its nations' three cities are three different
  // strings, the foreign city differs from them, and some city of the table
  // differs from all three. The generator runs through every one of its
  // 2^24 states, so every slot comes up, and its pairs of draws bring every
  // field of every nation of a table of up to kMostNations (held by
  // OptionBuilderTest.EveryFieldAndNationOfAForeignCityComesUpWithinAPeriod).
  auto& list = options.optionList;
  for (std::size_t position = 0; position < 4; ++position) {
    const auto earlier = list.begin();
    const auto current = list.begin() + static_cast<std::ptrdiff_t>(position);
    for (int attempts = 1;; ++attempts) {
      *current = slots[static_cast<std::size_t>(console::randomIndex(random.nextRandom(), 4) - 1)];
      if (attempts >= kPleaseWaitDraw) showPleaseWait(edition, screen);
      if (std::find(earlier, current, *current) == current) break;
    }
  }
  list[4] = slots[4];
  return options;
}

}  // namespace engine
