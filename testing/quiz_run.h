#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testing/fakes.h"
#include "testing/screen_text.h"
#include "testing/scripted_run.h"

namespace testing_support {

// A scripted run whose faults fail the test that plays it.
struct QuizRun : ScriptedRun {
  using ScriptedRun::ScriptedRun;

  Outcome play() {
    const Outcome outcome = ScriptedRun::play();
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    faults.clear();
    return outcome;
  }
};

// The key of the right option, or of a wrong one of options 1 to 4, for
// the question on show.
inline ScriptedKeyboard::Resolver answer(const engine::Edition& edition, bool right) {
  return [&edition, right](const console::TextScreen& screen) -> std::string {
    const auto shown = readOptions(screen);
    if (!shown) {
      ADD_FAILURE() << "no question on the screen:\n" << screenText(screen);
      return "";
    }
    const engine::NationRow* nation = askedNation(edition, *shown);
    if (nation == nullptr) {
      ADD_FAILURE() << "no one nation matches the options:\n" << screenText(screen);
      return "";
    }
    for (std::size_t i = 0; i < 4; ++i) {
      if ((shown->texts[i] == nation->capital) == right) return std::to_string(i + 1);
    }
    ADD_FAILURE() << "no such option:\n" << screenText(screen);
    return "";
  };
}

inline ScriptedKeyboard::Resolver rightAnswer(const engine::Edition& edition) {
  return answer(edition, true);
}
inline ScriptedKeyboard::Resolver wrongAnswer(const engine::Edition& edition) {
  return answer(edition, false);
}

}  // namespace testing_support
