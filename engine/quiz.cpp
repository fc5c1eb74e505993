#include "engine/quiz.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/option_builder.h"
#include "engine/question_screen.h"
#include "engine/score_panel.h"
#include "engine/wait_for_key.h"

namespace engine {

namespace {

constexpr std::string_view kStrikeAnyKey = "Strike any key to begin ...";
constexpr std::string_view kRight = "That is correct.";
constexpr std::string_view kWrong = "Sorry, that is not correct.";
constexpr std::string_view kEsc = "\x1b";

// The clock's seconds are the only thing that varies the random sequence:
// that many numbers are drawn and thrown away.
void warmUp(Platform& platform) {
  const int seconds = platform.clock.clockSeconds();
  for (int i = 0; i < seconds; ++i) platform.random.nextRandom();
}

void showIntroduction(const Edition& edition, const std::string& heading,
                      console::TextScreen& screen) {
  screen.selectTextScreen();
  screen.setColor(console::color::kLightGrey, console::color::kBlack, console::color::kBlack);
  screen.setWidth(40);
  screen.hideKeyLabels();
  screen.clearScreen();
  screen.printText(heading, true);
  for (std::string_view line : edition.introLines) screen.printText(line, true);
  screen.locate(24, 1);
  screen.printText(kStrikeAnyKey, false);
}

// Waits for "1" to "5"; Esc ends the run there and then, and gives
// nothing. Keys compare as strings, so extended keys (character 0 first)
// sort below "1".
std::optional<std::string> waitForAnswer(Platform& platform) {
  for (;;) {
    std::string key = waitForKey(platform);
    if (key == kEsc) {
      platform.programEnd.endProgram();
      return std::nullopt;
    }
    if (key >= "1" && key <= "5") return key;
  }
}

void noteMiss(RunResult& result, int n) {
  auto& missed = result.missedNations;
  if (std::find(missed.begin(), missed.end(), n) == missed.end()) missed.push_back(n);
}

}  // namespace

RunResult runQuiz(const Edition& edition, Platform& platform) {
  console::TextScreen& screen = platform.screen;
  warmUp(platform);
  const std::string heading = composeHeading(edition);
  showIntroduction(edition, heading, screen);
  waitForKey(platform);
  if (edition.warmUpAfterIntro) warmUp(platform);
  screen.clearScreen();
  screen.printText(heading, true);

  RunResult result;
  Score& score = result.score;
  for (;;) {
    const int n = console::randomIndex(platform.random.nextRandom(), edition.nationCount);
    const NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
    // A wrong answer asks the same nation again with a fresh foreign city
    // and order; a right one moves on to a new draw.
    for (bool right = false; !right;) {
      const QuestionOptions options = buildOptions(edition, n, platform.random, screen);
      showQuestion(nation, options, heading, screen);
      const std::optional<std::string> answer = waitForAnswer(platform);
      if (!answer) return result;
      const std::string& key = *answer;
      screen.printText(key, true);
      ++score.questionsAsked;
      const auto chosen = static_cast<std::size_t>(key[0] - '1');
      right = options.optionList[chosen] == nation.capital;
      screen.printText("", true);
      if (right) {
        screen.printText(kRight, true);
        ++score.answersRight;
      } else {
        screen.printText(kWrong, true);
        noteMiss(result, n);
      }
      if (showScorePanel(edition, score, platform) == PanelChoice::kQuit) return result;
    }
  }
}

}  // namespace engine
