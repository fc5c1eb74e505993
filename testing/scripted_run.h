#pragma once

// A run of the engine on scripted keys, and the question on show read off
// its screen: for the tests and for the tools that show the screens
// (tests/browser/screen_model.cpp), with nothing of GoogleTest.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/text_screen.h"
#include "engine/edition.h"
#include "engine/platform.h"
#include "engine/progress_store.h"
#include "engine/quiz.h"
#include "testing/fakes.h"
#include "testing/screen_text.h"

namespace testing_support {

// One run of the engine on scripted keys, a fixed clock and a rigged
// generator (the real sequence once the rigged values are used up); in the
// learn mode when given a store.
struct ScriptedRun {
  enum class Outcome { kWaitingForKey, kEnded };

  explicit ScriptedRun(const engine::Edition& runEdition, std::vector<int> seconds = {0})
      : edition(runEdition), clock(std::move(seconds)) {}

  // Runs until the program waits for a key beyond the script, or ends. A
  // run ends only by coming back after exactly one call of endProgram. Once
  // only: a second call would start the quiz again from its introduction.
  // Every key is waited for on a presented screen. What went against these
  // rules is told in `faults`.
  Outcome play() {
    if (played) faults.emplace_back("play() starts the run from the start; a run plays once");
    played = true;
    try {
      result = store != nullptr
                   ? engine::learnQuiz(edition, platform, *store, store->load().progress, newPerDay)
                   : engine::runQuiz(edition, platform);
    } catch (const OutOfKeys&) {
      if (end.calls() != 0) faults.emplace_back("endProgram was called, yet the run went on");
      noteUnpresentedWaits();
      return Outcome::kWaitingForKey;
    }
    noteUnpresentedWaits();
    if (end.calls() != 1) faults.emplace_back("the run came back without one call of endProgram");
    endedInWidth = end.width();
    return Outcome::kEnded;
  }

  const engine::Edition& edition;
  console::TextScreen screen;
  CountingDisplay display;
  ScriptedKeyboard keys{screen, &display};
  FixedClock clock;
  RiggedRandom random;
  RecordingEnd end{screen};
  engine::ScreenFacts facts;
  engine::Platform platform{screen, facts, display, keys, clock, random, end};
  std::optional<int> endedInWidth;
  engine::RunResult result;
  bool played = false;
  std::vector<std::string> faults;
  // Set before play() for a run in the learn mode over this store.
  engine::ProgressStore* store = nullptr;
  int newPerDay = engine::learn_rules::kDefaultNewPerDay;

 private:
  void noteUnpresentedWaits() {
    if (keys.unpresentedWaits() != 0) {
      faults.emplace_back("a key was waited for on a screen not presented");
    }
  }
};

// The options of the question on show, read off the screen: rows of the form
// "     N - text".
struct ShownOptions {
  int firstRow = 0;
  std::array<std::string, 5> texts;
};

inline std::optional<ShownOptions> readOptions(const console::TextScreen& screen) {
  ShownOptions shown;
  int found = 0;
  for (int row = 1; row <= 24 && found < 5; ++row) {
    const std::string text = rowText(screen, row);
    const std::string prefix = "     " + std::to_string(found + 1) + " - ";
    if (text.compare(0, prefix.size(), prefix) != 0) continue;
    if (found == 0) shown.firstRow = row;
    std::string option = text.substr(prefix.size());
    option.erase(option.find_last_not_of(' ') + 1);
    shown.texts[static_cast<std::size_t>(found++)] = option;
  }
  if (found != 5) return std::nullopt;
  return shown;
}

// The nation asked: the one whose three cities all stand among the options.
inline const engine::NationRow* askedNation(const engine::Edition& edition,
                                            const ShownOptions& shown) {
  const engine::NationRow* asked = nullptr;
  for (const engine::NationRow& nation : edition.nations) {
    int present = 0;
    for (const engine::CityField field : engine::kCityFields) {
      for (std::size_t i = 0; i < 4; ++i) {
        if (shown.texts[i] == engine::cityField(nation, field)) {
          ++present;
          break;
        }
      }
    }
    if (present == 3) {
      if (asked != nullptr) return nullptr;  // not unique
      asked = &nation;
    }
  }
  return asked;
}

}  // namespace testing_support
