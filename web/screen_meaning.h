#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/text_screen.h"
#include "engine/edition.h"
#include "engine/screen_facts.h"
#include "engine/screen_texts.h"

namespace web {

// What a screen of the drill says: its words read back from its cells the
// way a reader of the screen would take them in, and what it is (the phase,
// the nation asked, the verdict) as the engine's facts tell it. The page's
// accessible layer shows this beside the visual grid, which assistive
// technology does not see, and the map draws the nation it names.
struct ScreenMeaning {
  enum class Phase { kIntroduction, kQuestion, kPanel, kOther };
  Phase phase = Phase::kOther;
  std::string title;                    // the title lines, as one line
  std::vector<std::string> paragraphs;  // the introduction, lines joined
  std::string question;                 // with the nation and " (1-5)?"
  std::array<std::string, engine::screen_texts::kOptionCount> options;
  std::string answer;   // the key shown after the options
  std::string verdict;  // "That is correct." or "Sorry, that is not correct."
  std::string score;    // both panel rows, as one line
  std::string prompt;   // "Strike any key to begin ..." or the panel's prompt
  std::string lesson;   // at a learn run's panel, its lesson's row; empty in the drill
  int nation = 0;       // the nation asked, 1 to nationCount; 0 at the introduction
  bool right = false;   // at the panel, the answer was right
  // Where these stand on the screen, so that the page can keep them in view
  // and mark them: 1-based rows, 0 where the screen has none.
  struct Rows {
    int question = 0;     // the question's first row
    int firstOption = 0;  // the others follow it
    int chosen = 0;       // the option the key typed chose
    int verdict = 0;
    int score = 0;     // the score panel's first row
    int scoreEnd = 0;  // and its last that says something
    friend bool operator==(const Rows&, const Rows&) = default;
  } rows;
  friend bool operator==(const ScreenMeaning&, const ScreenMeaning&) = default;
};

ScreenMeaning readScreen(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                         const engine::Edition& edition);

// A row's text, inner runs of blanks as one and none at either end.
std::string spokenRow(const console::TextScreen& screen, int row);

}  // namespace web
