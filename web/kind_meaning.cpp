// The reading of a screen of the kinds beyond the drill's own: the heading,
// the introduction and the score panel are read as the drill's are; the
// question, its options, the answer and the verdict come from the facts and
// the kind's sentences (engine/kind_texts.h), and where they stand from the
// engine's layout of those screens (engine/screen_texts.h).

#include <cstddef>
#include <string>
#include <vector>

#include "console/word_wrap.h"
#include "engine/kind_texts.h"
#include "engine/screen_texts.h"
#include "web/screen_meaning.h"

namespace web {

namespace {

namespace texts = engine::screen_texts;
using engine::QuestionKind;

// The screen's width, which the verdict's words wrap at.
constexpr std::size_t kWidth = 40;

// The options of a question among nations, from the row after the
// question's blank row; at the panel the key typed and the verdict.
void readOptions(const engine::ScreenFacts& facts, const engine::Edition& edition,
                 const engine::Atlas& atlas, int afterQuestion, KindScreenMeaning& read) {
  ScreenMeaning& meaning = read.screen;
  meaning.options =
      engine::optionTexts(edition, atlas, facts.kind, facts.optionNations, facts.nation);
  meaning.rows.firstOption = afterQuestion + 1;
  if (facts.kind == QuestionKind::kWhereIs) {
    read.kind.places = facts.optionNations;
    read.kind.marks = facts.marks;
    read.kind.placeWords =
        engine::placeDescriptions(edition, atlas, facts.optionNations, facts.nation);
    read.kind.mapWords = "Places marked on the map: ";
    for (std::size_t i = 0; i < read.kind.placeWords.size(); ++i) {
      read.kind.mapWords +=
          (i == 0 ? "" : "; ") + std::to_string(i + 1) + ", " + read.kind.placeWords[i];
    }
    read.kind.mapWords += ".";
  }
  if (meaning.phase != ScreenMeaning::Phase::kPanel || facts.chosen < 1) return;
  meaning.answer = std::to_string(facts.chosen);
  meaning.rows.chosen = meaning.rows.firstOption + facts.chosen - 1;
  meaning.rows.verdict =
      meaning.rows.firstOption + texts::kKeyRowAfterFirstOption + texts::kVerdictRowAfterKey;
  const std::string& chosen = meaning.options[static_cast<std::size_t>(facts.chosen - 1)];
  const int nation = facts.optionNations[static_cast<std::size_t>(facts.chosen - 1)];
  // A place chosen is named once answered: the map names it too.
  read.kind.answered = "You chose " +
                       (facts.kind == QuestionKind::kWhereIs && nation > 0
                            ? engine::optionName(edition, atlas, nation)
                            : chosen) +
                       ".";
}

// The answer typed, on its row after the question's blank row.
void readTyped(const engine::ScreenFacts& facts, int afterQuestion, KindScreenMeaning& read) {
  read.kind.typed = facts.typed;
  read.kind.answerRow = afterQuestion + texts::kAnswerRowAfterQuestion - 1;
  if (read.screen.phase != ScreenMeaning::Phase::kPanel) return;
  read.screen.answer = facts.typed;
  read.screen.rows.verdict = read.kind.answerRow + texts::kTypedVerdictRowAfterAnswer;
  read.kind.answered = "You typed " + facts.typed + ".";
}

// The verdict and what the map shows after it: the nation the answer
// stands for, its capital named unless the same nation is asked again.
void readVerdict(const engine::ScreenFacts& facts, KindScreenMeaning& read) {
  ScreenMeaning& meaning = read.screen;
  meaning.verdict = engine::verdictSentence(facts);
  const std::vector<std::string> lines = console::wrapWords(meaning.verdict, kWidth);
  read.kind.verdictEnd = meaning.rows.verdict + static_cast<int>(lines.size()) - 1;
  read.kind.verdictLength = lines.empty() ? 0 : static_cast<int>(lines.back().size());
  read.kind.shown = engine::answeredNationOf(facts);
  read.kind.named = meaning.right || read.kind.shown != facts.nation ||
                    facts.typedVerdict == engine::TypedVerdict::kGivenUp;
}

// The parts every kind reads alike, up to the question: what the screen
// is, its heading and introduction, and the question's rows from the
// facts. The row after the question's, or 0 for a screen without one.
int readQuestionOf(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                   const engine::Edition& edition, KindScreenMeaning& read) {
  read.kind.kind = facts.kind;
  ScreenMeaning& meaning = read.screen;
  int headingEnd = 0;
  readHeading(screen, meaning, headingEnd);
  if (headingEnd == 0) return 0;  // not a screen of the quiz: the end's, say
  meaning.phase = phaseOf(facts.screen);
  if (meaning.phase == ScreenMeaning::Phase::kIntroduction) {
    readIntroduction(screen, headingEnd, meaning);
    return 0;
  }
  meaning.nation = facts.nation;
  meaning.right = facts.right.value_or(false);
  if (facts.nation < 1) return 0;
  // The question stands under the heading, on as many rows as it takes,
  // then a blank row.
  meaning.question = engine::questionSentence(edition, facts.kind, facts.nation);
  meaning.rows.question = headingEnd + 1;
  return meaning.rows.question +
         static_cast<int>(engine::questionLines(edition, facts.kind, facts.nation).size());
}

void readPanelOf(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                 const engine::Edition& edition, KindScreenMeaning& read) {
  if (read.screen.phase != ScreenMeaning::Phase::kPanel) return;
  readPanel(screen, edition, read.screen);
  readVerdict(facts, read);
}

}  // namespace

KindScreenMeaning readChoiceScreen(const console::TextScreen& screen,
                                   const engine::ScreenFacts& facts, const engine::Edition& edition,
                                   const engine::Atlas& atlas) {
  KindScreenMeaning read;
  const int afterQuestion = readQuestionOf(screen, facts, edition, read);
  if (afterQuestion == 0) return read;
  readOptions(facts, edition, atlas, afterQuestion, read);
  readPanelOf(screen, facts, edition, read);
  return read;
}

KindScreenMeaning readTypedScreen(const console::TextScreen& screen,
                                  const engine::ScreenFacts& facts,
                                  const engine::Edition& edition) {
  KindScreenMeaning read;
  const int afterQuestion = readQuestionOf(screen, facts, edition, read);
  if (afterQuestion == 0) return read;
  readTyped(facts, afterQuestion, read);
  readPanelOf(screen, facts, edition, read);
  return read;
}

KindScreenMeaning readKindScreen(const console::TextScreen& screen,
                                 const engine::ScreenFacts& facts, const engine::Edition& edition,
                                 const engine::Atlas& atlas) {
  if (facts.kind == QuestionKind::kTypeCapital) return readTypedScreen(screen, facts, edition);
  return readChoiceScreen(screen, facts, edition, atlas);
}

}  // namespace web
