#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/text_screen.h"
#include "engine/atlas.h"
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

// What a screen of a kind beyond the drill's own says besides, from the
// facts and the kind's sentences (engine/kind_texts.h), never from the
// cells: the options' nations and where a where-question marks them, the
// answer typed, and what the map shows after the answer.
struct KindMeaning {
  engine::QuestionKind kind = engine::QuestionKind::kNationOf;
  // Where a nation lies: each place's nation (1 to nationCount), its mark on
  // the map (at a point well inside it, in the map's units) and its words
  // for a screen reader (engine::placeDescriptions), no two alike.
  std::array<int, engine::screen_texts::kOptionCount> places{};
  std::array<engine::AtlasPoint, engine::screen_texts::kOptionCount> marks{};
  std::array<std::string, engine::screen_texts::kOptionCount> placeWords;
  // The map's words for its marks, its text alternative at the question:
  // "Places marked on the map: 1, in West Africa, bordering ...; 2, ...".
  std::string mapWords;
  // The capital typed: the answer as the screen shows it, and its row.
  std::string typed;
  int answerRow = 0;
  // At the panel: the nation the map shows (engine::answeredNationOf; 0
  // for none), whether the map may name its capital (not while the same
  // nation is asked again), and what a screen reader is told of the
  // answer ("You chose Senegal.", "You typed ouagadugou.").
  int shown = 0;
  bool named = false;
  std::string answered;
  // The verdict's last row and its length, where it runs onto a second row.
  int verdictEnd = 0;
  int verdictLength = 0;
  friend bool operator==(const KindMeaning&, const KindMeaning&) = default;
};

struct KindScreenMeaning {
  ScreenMeaning screen;  // as readScreen gives it, its question from the facts
  KindMeaning kind;
  friend bool operator==(const KindScreenMeaning&, const KindScreenMeaning&) = default;
};

// A screen of the facts' kind, asked from `atlas` (engine/atlas.h): of a
// kind whose options are nations (readChoiceScreen), or of the capital
// typed (readTypedScreen), each apart so that a module of one kind links
// only its own.
KindScreenMeaning readKindScreen(const console::TextScreen& screen,
                                 const engine::ScreenFacts& facts, const engine::Edition& edition,
                                 const engine::Atlas& atlas);
KindScreenMeaning readChoiceScreen(const console::TextScreen& screen,
                                   const engine::ScreenFacts& facts, const engine::Edition& edition,
                                   const engine::Atlas& atlas);
KindScreenMeaning readTypedScreen(const console::TextScreen& screen,
                                  const engine::ScreenFacts& facts, const engine::Edition& edition);

// A row's text, inner runs of blanks as one and none at either end.
std::string spokenRow(const console::TextScreen& screen, int row);

// The parts of a screen that every kind reads alike: the heading (its
// title, and the rule's row in `headingEnd`, 0 for a screen without one),
// the introduction, the score panel's rows, and the phase of the screen
// that waits.
void readHeading(const console::TextScreen& screen, ScreenMeaning& meaning, int& headingEnd);
void readIntroduction(const console::TextScreen& screen, int headingEnd, ScreenMeaning& meaning);
void readPanel(const console::TextScreen& screen, const engine::Edition& edition,
               ScreenMeaning& meaning);
ScreenMeaning::Phase phaseOf(engine::KeyScreen screen);

}  // namespace web
