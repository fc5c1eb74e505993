#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/atlas.h"
#include "engine/question_kind.h"
#include "engine/screen_keys.h"
#include "engine/screen_texts.h"

namespace engine {

// How a typed answer was judged.
enum class TypedVerdict {
  kNone,       // not judged yet
  kRight,      // the capital as the table spells it, case, marks and blanks aside
  kOtherName,  // another name of the capital, or another capital, of the nation
  kSpelling,   // one of those, a letter off: right, with the spelling shown
  kWrong,      // none of those: the same nation is asked again
  kGivenUp,    // wrong for the last time in a row: the capital is given
};

// What the screen the engine presents means, as the engine knows it: a
// value beside the text screen, filled in before every present, so that an
// edge that shows more than the cells (the map beside the screen, the
// page's words for a screen reader) is told which nation a screen asks and
// how it was judged, and never reads that back from the text.
struct ScreenFacts {
  KeyScreen screen = KeyScreen::kIntroduction;  // the screen waiting for a key
  QuestionKind kind = QuestionKind::kCapitalOf;
  int nation = 0;             // the nation asked, 1 to nationCount; 0 before the first
  std::optional<bool> right;  // at the score panel, whether the answer was right
  // At the score panel, the option chosen, 1 to 5; 0 for a typed answer.
  int chosen = 0;
  // Where the options are nations (optionsAreNations): the nation each
  // option stands for, 1 to nationCount, or 0 for "None of the above"; all
  // 0 in the other kinds.
  std::array<int, screen_texts::kOptionCount> optionNations{};
  // Where a nation lies: each option's mark on the map, at a point well
  // inside its nation (AtlasNation::at, in the map's units).
  std::array<AtlasPoint, screen_texts::kOptionCount> marks{};
  // The capital typed: the answer so far as the screen shows it, and at the
  // score panel how it was judged and the name the verdict spells out (the
  // capital as the table has it, or the name matched).
  std::string typed;
  TypedVerdict typedVerdict = TypedVerdict::kNone;
  std::string_view spelled;
  // Wrong answers in a row on the nation asked.
  int wrongInARow = 0;
  friend bool operator==(const ScreenFacts&, const ScreenFacts&) = default;
};

// The nation the score panel's answer stands for: the one asked, or where
// the options are nations and the answer was wrong, the one chosen (0 for
// "None of the above"), so that a map shows what the learner chose and not
// what the question asks again. 0 on any other screen.
constexpr int answeredNationOf(const ScreenFacts& facts) {
  if (facts.screen != KeyScreen::kPanel || !facts.right || facts.nation < 1) return 0;
  if (*facts.right || !optionsAreNations(facts.kind) || facts.chosen < 1) return facts.nation;
  return facts.optionNations[static_cast<std::size_t>(facts.chosen - 1)];
}

}  // namespace engine
