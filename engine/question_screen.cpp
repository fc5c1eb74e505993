#include "engine/question_screen.h"

namespace engine {

namespace {
constexpr std::string_view kQuestion = "Which of the following is the capital of";
constexpr std::string_view kAnswerRange = " (1-5)?";
}  // namespace

// Each title line ends in a carriage return; 40 asterisks fill the next row.
std::string composeHeading(const Edition& edition) {
  std::string heading;
  for (std::string_view line : edition.titleLines) {
    heading += line;
    heading += '\r';
  }
  heading.append(40, '*');
  return heading;
}

void showQuestion(const NationRow& nation, const QuestionOptions& options, std::string_view heading,
                  console::TextScreen& screen) {
  screen.clearScreen();
  screen.printText(heading, true);
  screen.printText(kQuestion, true);
  screen.printText(nation.name, false);
  screen.printText(kAnswerRange, true);
  screen.printText("", true);
  for (int number = 1; number <= 5; ++number) {
    screen.tabTo(5);
    screen.printNumber(number);
    screen.printText("- ", false);
    screen.printText(options.optionList[static_cast<std::size_t>(number - 1)], true);
  }
  screen.printText("", true);
}

}  // namespace engine
