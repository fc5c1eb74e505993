/*
 * Reads a drawn text screen back into its words and the rows they stand on. readScreen looks for
 * the heading's rule first and stops without one; the phase, nation and verdict flag then come
 * from the engine's facts, while the texts come from the cells. The panel is read as a
 * continuation of the question, since both stand on one screen. The readers take rows through
 * spokenRow, so they compare trimmed text with single blanks. Nothing is kept between calls: each
 * reader adds to the ScreenMeaning passed to it.
 */
#include "web/screen_meaning.h"

#include <string_view>

#include "engine/screen_texts.h"

namespace web {

namespace {

namespace texts = engine::screen_texts;
using texts::kQuestion;
using texts::kStrikeAnyKeyRow;

// An empty side adds no blank, so a loop can start from an empty string and pass over empty rows
// without leaving a trace.
std::string joined(const std::string& left, const std::string& right) {
  if (left.empty()) return right;
  if (right.empty()) return left;
  return left + " " + right;
}

// Lines broken by the screen's width run on: a word split with a hyphen at
// the end of a line is one word again.
std::string runOn(const std::string& paragraph, const std::string& line) {
  // "inter-" and "national" become "international". A hyphen after a blank is a dash and stays, as
  // does a lone one; the size test also guards the index.
  if (paragraph.size() >= 2 && paragraph.back() == '-' && paragraph[paragraph.size() - 2] != ' ') {
    return paragraph.substr(0, paragraph.size() - 1) + line;
  }
  return joined(paragraph, line);
}

// A text as it is spoken: inner runs of blanks as one, none at either end.
std::string spokenText(std::string_view text) {
  std::string spoken;
  bool blank = false;
  for (const char ch : text) {
    if (ch == ' ') {
      // A blank is only noted here and written before the next character, so trailing ones are
      // never written and leading ones are never noted: "  A   B " gives "A B".
      blank = !spoken.empty();
      continue;
    }
    if (blank) spoken += ' ';
    blank = false;
    spoken += ch;
  }
  return spoken;
}

int findRow(const console::TextScreen& screen, std::string_view text, int from = 1) {
  for (int row = from; row <= console::TextScreen::kRows; ++row) {
    // The whole spoken row must match, not a part of it.
    if (spokenRow(screen, row) == text) return row;
  }
  return 0;
}

bool startsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void readHeading(const console::TextScreen& screen, ScreenMeaning& meaning, int& headingEnd) {
  const std::string stars(texts::kRuleLength, texts::kRuleCharacter);
  headingEnd = 0;
  for (int row = 1; row <= 3; ++row) {
    if (spokenRow(screen, row) == stars) {
      headingEnd = row;
      break;
    }
    meaning.title = joined(meaning.title, spokenRow(screen, row));
  }
  // Without a rule in the first three rows, what was gathered is no title.
  if (headingEnd == 0) meaning.title.clear();
}

void readIntroduction(const console::TextScreen& screen, int headingEnd, ScreenMeaning& meaning) {
  std::string paragraph;
  for (int row = headingEnd + 1; row < kStrikeAnyKeyRow; ++row) {
    const std::string text = spokenRow(screen, row);
    if (text.empty()) {
      if (!paragraph.empty()) meaning.paragraphs.push_back(paragraph);
      paragraph.clear();
    } else {
      paragraph = runOn(paragraph, text);
    }
  }
  // The last paragraph may reach the prompt's row with no empty row to close it.
  if (!paragraph.empty()) meaning.paragraphs.push_back(paragraph);
  meaning.prompt = spokenRow(screen, kStrikeAnyKeyRow);
}

void readPanel(const console::TextScreen& screen, const engine::Edition& edition,
               ScreenMeaning& meaning) {
  meaning.prompt =
      joined(spokenRow(screen, edition.promptRow), spokenRow(screen, edition.promptRow + 1));
  meaning.lesson = spokenRow(screen, edition.promptRow + texts::kLessonRowAfterPrompt);
  for (int panelRow = edition.scoreRow; panelRow < edition.promptRow; ++panelRow) {
    const std::string text = spokenRow(screen, panelRow);
    meaning.score = joined(meaning.score, text);
    // Ends at the last row with text, and stays 0 when all are empty.
    if (!text.empty()) meaning.rows.scoreEnd = panelRow;
  }
  meaning.rows.score = edition.scoreRow;
}

ScreenMeaning::Phase phaseOf(engine::KeyScreen screen) {
  switch (screen) {
    case engine::KeyScreen::kIntroduction:
      return ScreenMeaning::Phase::kIntroduction;
    case engine::KeyScreen::kQuestion:
      return ScreenMeaning::Phase::kQuestion;
    case engine::KeyScreen::kPanel:
      return ScreenMeaning::Phase::kPanel;
  }
  return ScreenMeaning::Phase::kOther;
}

namespace {

// The question screen: the question and the nation line up to the empty
// row, the five options, then at the panel the key, the verdict and the
// score.
void readQuestion(const console::TextScreen& screen, const engine::Edition& edition,
                  int questionRow, ScreenMeaning& meaning) {
  meaning.question = std::string(kQuestion);
  meaning.rows.question = questionRow;
  int row = questionRow + 1;
  // Stops on the empty row that parts the question from the options: with the question at row 5
  // and the nation at 6, row ends at 7 and the options start at 8.
  for (; row <= console::TextScreen::kRows && !spokenRow(screen, row).empty(); ++row) {
    meaning.question = joined(meaning.question, spokenRow(screen, row));
  }
  const int firstOption = row + 1;
  meaning.rows.firstOption = firstOption;
  for (std::size_t i = 0; i < meaning.options.size(); ++i) {
    const std::string text = spokenRow(screen, firstOption + static_cast<int>(i));
    const std::string prefix = std::to_string(i + 1) + " " + std::string(texts::kOptionDash);
    // A row without its number and dash is kept whole.
    meaning.options[i] = startsWith(text, prefix) ? text.substr(prefix.size()) : text;
  }
  if (meaning.phase != ScreenMeaning::Phase::kPanel) return;
  const int keyRow = firstOption + texts::kKeyRowAfterFirstOption;
  const int verdictRow = keyRow + texts::kVerdictRowAfterKey;
  meaning.answer = spokenRow(screen, keyRow);
  meaning.verdict = spokenRow(screen, verdictRow);
  readPanel(screen, edition, meaning);
  meaning.rows.verdict = verdictRow;
  // The key "3" gives 2, the third option's offset; a key outside the options leaves rows.chosen
  // at 0.
  const int chosen = meaning.answer.size() == 1 ? meaning.answer[0] - '1' : -1;
  if (chosen >= 0 && chosen < texts::kOptionCount) meaning.rows.chosen = firstOption + chosen;
}

}  // namespace

std::string spokenRow(const console::TextScreen& screen, int row) {
  std::string shown;
  for (int column = 1; column <= screen.width(); ++column) shown += screen.cell(row, column).ch;
  return spokenText(shown);
}

ScreenMeaning readScreen(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                         const engine::Edition& edition) {
  ScreenMeaning meaning;
  int headingEnd = 0;
  readHeading(screen, meaning, headingEnd);
  if (headingEnd == 0) return meaning;  // not a screen of the quiz: the end's, say
  meaning.phase = phaseOf(facts.screen);
  if (meaning.phase == ScreenMeaning::Phase::kIntroduction) {
    readIntroduction(screen, headingEnd, meaning);
    return meaning;
  }
  meaning.nation = facts.nation;
  // A verdict missing from the facts reads as false, so false alone does not mean a wrong answer.
  meaning.right = facts.right.value_or(false);
  // The search starts below the rule, so the title cannot match. If the question is not found,
  // phase, nation and right still hold.
  if (const int questionRow = findRow(screen, kQuestion, headingEnd + 1); questionRow != 0) {
    readQuestion(screen, edition, questionRow, meaning);
  }
  return meaning;
}

}  // namespace web
