/*
 * Lays out the question screen: the heading as one string, and the question with its numbered
 * options below it. quizFlow composes the heading once per run and passes it to each showQuestion,
 * where the order of the print calls is the layout from top to bottom.
 */
#include "engine/question_screen.h"

#include "engine/screen_texts.h"

namespace engine {

namespace {
namespace texts = screen_texts;
using console::LineEnd;
}  // namespace

// Each title line ends in a carriage return; 40 asterisks fill the next row.
std::string composeHeading(const Edition& edition) {
  std::string heading;
  for (std::string_view line : edition.titleLines) {
    heading += line;
    heading += '\r';
  }
  heading.append(texts::kRuleLength, texts::kRuleCharacter);
  return heading;
}

void showQuestion(const NationRow& nation, const QuestionOptions& options, std::string_view heading,
                  console::TextScreen& screen) {
  screen.clearScreen();
  screen.printText(heading, LineEnd::kAfter);
  screen.printText(texts::kQuestion, LineEnd::kAfter);
  screen.printText(nation.name, LineEnd::kNone);
  screen.printText(texts::kAnswerRange, LineEnd::kAfter);
  screen.printText("", LineEnd::kAfter);
  for (int number = 1; number <= texts::kOptionCount; ++number) {
    screen.tabTo(texts::kOptionTab);
    screen.printNumber(number);
    screen.printText(texts::kOptionDash, LineEnd::kNone);
    // Numbers on the screen start at 1 and the list at 0, so option 1 shows optionList[0].
    screen.printText(options.optionList[static_cast<std::size_t>(number - 1)], LineEnd::kAfter);
  }
  screen.printText("", LineEnd::kAfter);
}

}  // namespace engine
