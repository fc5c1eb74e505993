/*
 * Asks one question, answered by picking a nation or by typing a capital, and judges the reply.
 * Both ways clear the screen to the question, wait for keys through the platform and record the
 * outcome in its facts. They return whether the answer was right, or nothing once the end key has
 * called endProgram. A typed answer grows key by key inside the facts, and its verdict sentence is
 * made from them, so they are filled in before it is printed.
 */
#include "engine/other_kinds.h"

#include <string>

#include "console/word_wrap.h"
#include "engine/kind_texts.h"
#include "engine/nation_options.h"
#include "engine/screen_texts.h"
#include "engine/typed_answer.h"
#include "engine/wait_for_key.h"

namespace engine {

namespace {

namespace texts = screen_texts;
using console::LineEnd;

constexpr std::size_t kWidth = 40;

// The screen cleared to the heading and the question's rows; the cursor on
// the row after them.
void showQuestionLines(const Edition& edition, console::TextScreen& screen,
                       std::string_view heading, QuestionKind kind, int n) {
  screen.clearScreen();
  screen.printText(heading, LineEnd::kAfter);
  for (const std::string& line : questionLines(edition, kind, n)) {
    screen.printText(line, LineEnd::kAfter);
  }
}

void printVerdict(console::TextScreen& screen, const std::string& verdict) {
  for (const std::string& line : console::wrapWords(verdict, kWidth)) {
    screen.printText(line, LineEnd::kAfter);
  }
}

}  // namespace

// The nation of a capital, or where a nation lies: five options, each a
// nation, answered by a digit as the drill's are.
std::optional<bool> askAmongNations(const Edition& edition, const Atlas& atlas, Platform& platform,
                                    QuestionKind kind, std::string_view heading, int n) {
  console::TextScreen& screen = platform.screen;
  ScreenFacts& facts = platform.facts;
  const NationOptions options = kind == QuestionKind::kWhereIs
                                    ? chooseWherePlaces(edition, atlas, n, platform.random)
                                    : buildNationOptions(edition, atlas, n, platform.random);
  facts.optionNations = options;
  if (kind == QuestionKind::kWhereIs) {
    // Only here is every option a nation with a mark to look up; the other kind ends in 0, "None
    // of the above".
    for (std::size_t i = 0; i < options.size(); ++i) facts.marks[i] = atlas.of(options[i]).at;
  }
  showQuestionLines(edition, screen, heading, kind, n);
  screen.printText("", LineEnd::kAfter);
  const auto rows = optionTexts(edition, atlas, kind, options, n);
  for (int number = 1; number <= texts::kOptionCount; ++number) {
    screen.tabTo(texts::kOptionTab);
    screen.printNumber(number);
    screen.printText(texts::kOptionDash, LineEnd::kNone);
    screen.printText(rows[static_cast<std::size_t>(number - 1)], LineEnd::kAfter);
  }
  screen.printText("", LineEnd::kAfter);
  const KeyJudged answer = waitForKeyOn(platform, KeyScreen::kQuestion);
  if (answer.meaning() == KeyMeaning::kEnd) {
    platform.programEnd.endProgram();
    return std::nullopt;
  }
  // The place counts from 0 and the chosen number from 1: place 2 is option 3.
  facts.chosen = static_cast<int>(answer.place) + 1;
  // Since n is at least 1, the 0 of "None of the above" never counts as right.
  const bool right = options[answer.place] == n;
  screen.printText(answer.key(), LineEnd::kAfter);
  screen.printText("", LineEnd::kAfter);
  screen.printText(right ? texts::kRight : texts::kWrong, LineEnd::kAfter);
  return right;
}

namespace {

// The answer's row as typed so far, the cursor after it while it is typed,
// blanks to the end of what an answer can take.
void showAnswer(console::TextScreen& screen, int row, const std::string& typed, bool typing) {
  std::string shown = std::string(texts::kAnswerPrompt) + typed;
  if (typing) shown += texts::kAnswerCursor;
  // Padding to a fixed width blanks out a character just erased, and the cursor once typing is
  // over.
  shown.resize(texts::kAnswerPrompt.size() + kLongestTypedAnswer + 1, ' ');
  screen.locate(row, 1);
  screen.printText(shown, LineEnd::kNone);
}

// Keys until Enter with something typed: the answer, or nothing when the
// learner ended the quiz.
std::optional<std::string> readAnswer(Platform& platform, int row) {
  // A reference, so each key changes the facts themselves; text already there on entry is kept as
  // the start of the answer.
  std::string& typed = platform.facts.typed;
  for (;;) {
    showAnswer(platform.screen, row, typed, true);
    const KeyTaken taken = waitForKeyIn(platform, kTypedScreenKeys, KeyScreen::kQuestion);
    switch (taken.judged.meaning()) {
      case KeyMeaning::kEnd:
        platform.programEnd.endProgram();
        return std::nullopt;
      case KeyMeaning::kSubmit:
        // Enter on an empty or all-blank answer is ignored, and the loop waits on.
        if (typed.find_first_not_of(' ') != std::string::npos) return typed;
        break;
      case KeyMeaning::kErase:
        if (!typed.empty()) typed.pop_back();
        break;
      case KeyMeaning::kType: {
        const std::string characters = typedCharacters(taken.key);
        // A key's characters go in together or not at all: two characters with room for one leave
        // the answer as it was.
        if (typed.size() + characters.size() <= kLongestTypedAnswer) typed += characters;
        break;
      }
      case KeyMeaning::kBegin:
      case KeyMeaning::kAnswer:
      case KeyMeaning::kGoOn:
        break;
    }
  }
}

}  // namespace

std::optional<bool> askTypedCapital(const Edition& edition, const Atlas& atlas, Platform& platform,
                                    QuestionKind /*kind*/, std::string_view heading, int n) {
  console::TextScreen& screen = platform.screen;
  ScreenFacts& facts = platform.facts;
  showQuestionLines(edition, screen, heading, QuestionKind::kTypeCapital, n);
  // Taken while the cursor still stands just below the question, as showAnswer moves it. The 1
  // comes off because an offset of 1 means the cursor's own row.
  const int row = screen.cursorRow() + texts::kAnswerRowAfterQuestion - 1;
  const std::optional<std::string> typed = readAnswer(platform, row);
  if (!typed) return std::nullopt;
  showAnswer(screen, row, *typed, false);
  TypedJudgement judged = judgeTyped(edition, atlas, n, *typed);
  const bool right = judged.verdict != TypedVerdict::kWrong;
  // The count holds the misses before this one, hence the 1 added: with a limit of 3, two earlier
  // misses make this the last try. `right` is settled above, so giving up still returns false.
  if (!right && facts.wrongInARow + 1 >= kTypedTries) {
    judged.verdict = TypedVerdict::kGivenUp;
  }
  facts.typedVerdict = judged.verdict;
  // The verdict spells out the name matched, or gives the table's capital.
  const std::string_view capital = edition.nations[static_cast<std::size_t>(n - 1)].capital;
  // Any other verdict leaves this empty, which also clears what an earlier question put there.
  facts.spelled = judged.verdict == TypedVerdict::kSpelling    ? judged.name
                  : judged.verdict == TypedVerdict::kOtherName ? capital
                  : judged.verdict == TypedVerdict::kGivenUp   ? capital
                                                               : std::string_view();
  facts.right = right;
  // Placed from the answer's row, since showAnswer leaves the cursor at the end of the padded
  // text.
  screen.locate(row + texts::kTypedVerdictRowAfterAnswer, 1);
  printVerdict(screen, verdictSentence(facts));
  return right;
}

}  // namespace engine
