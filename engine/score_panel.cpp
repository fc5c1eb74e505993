/*
 * Draws the score in reverse video, then the prompt and any note in normal colours, and waits for
 * a panel key to decide whether the quiz goes on or ends.
 */
#include "engine/score_panel.h"

#include "engine/screen_texts.h"
#include "engine/wait_for_key.h"

namespace engine {

namespace {
namespace texts = screen_texts;
using console::LineEnd;
}  // namespace

PanelChoice showScorePanel(const Edition& edition, const Score& score, Platform& platform,
                           std::string_view note) {
  console::TextScreen& screen = platform.screen;
  screen.setColor(console::color::kBlack, console::color::kLightGrey);  // reverse video
  screen.locate(edition.scoreRow, 1);

  screen.printNumber(score.answersRight);
  screen.printText(texts::kCorrectOutOf, LineEnd::kNone);
  screen.printNumber(score.questionsAsked);
  // Padding starts wherever the digits left the cursor, so the reverse bar ends at the same column
  // for 5 questions as for 500.
  screen.spaces(texts::kPanelEnd - screen.cursorColumn());
  screen.printText("", LineEnd::kAfter);

  screen.spaces(1);
  screen.printText(texts::kForAScoreOf, LineEnd::kNone);
  screen.printNumber(percentage(score));
  screen.printText(texts::kPercent, LineEnd::kNone);
  screen.spaces(texts::kPanelEnd - screen.cursorColumn());
  // Set back before the prompt, which would otherwise be drawn reversed too.
  screen.setColor(console::color::kLightGrey, console::color::kBlack);

  screen.locate(edition.promptRow, 1);
  screen.printText(texts::kPromptStart, LineEnd::kNone);
  screen.printText(texts::kPromptEnd, LineEnd::kNone);
  if (!note.empty()) {
    screen.locate(edition.promptRow + texts::kLessonRowAfterPrompt, 1);
    screen.printText(note, LineEnd::kNone);
  }

  // The key table gives this screen only keys that go on or end, so anything but kGoOn ends the
  // run.
  if (waitForKeyOn(platform, KeyScreen::kPanel).meaning() == KeyMeaning::kGoOn) {
    return PanelChoice::kGoOn;
  }
  screen.setWidth(80);
  platform.programEnd.endProgram();
  return PanelChoice::kQuit;
}

}  // namespace engine
