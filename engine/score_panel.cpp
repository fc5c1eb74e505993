#include "engine/score_panel.h"

#include "engine/wait_for_key.h"

namespace engine {

namespace {
// The panel's reverse video runs from column 1 to the column before this.
constexpr int kPanelEnd = 32;
}  // namespace

PanelChoice showScorePanel(const Edition& edition, const Score& score, Platform& platform) {
  console::TextScreen& screen = platform.screen;
  screen.setColor(console::color::kBlack, console::color::kLightGrey);  // reverse video
  screen.locate(edition.scoreRow, 1);

  screen.printNumber(static_cast<double>(score.answersRight));
  screen.printText("correct out of", false);
  screen.printNumber(static_cast<double>(score.questionsAsked));
  screen.spaces(kPanelEnd - screen.cursorColumn());
  screen.printText("", true);

  screen.spaces(1);
  screen.printText("for a score of", false);
  screen.printNumber(static_cast<double>(percentage(score)));
  screen.printText("%", false);
  screen.spaces(kPanelEnd - screen.cursorColumn());
  screen.setColor(console::color::kLightGrey, console::color::kBlack);

  screen.locate(edition.promptRow, 1);
  screen.printText("Strike the SPACE BAR to continue (or ", false);
  screen.printText("the X key to end the quiz) ...", false);

  for (;;) {
    const std::string key = waitForKey(platform);
    if (key == " ") return PanelChoice::kGoOn;
    if (key == "X" || key == "x") {
      screen.setWidth(80);
      platform.programEnd.endProgram();
      return PanelChoice::kQuit;
    }
  }
}

}  // namespace engine
