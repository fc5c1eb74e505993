/*
 * Builds the terminal's text for a finished run and for stored progress as plain strings that end
 * in a newline; nothing is printed here. The wording comes from the functions of
 * programs/progress_texts.h, and this code adds the order, the line breaks and the table's
 * columns. Every table row, the heading included, goes through tableRow, which keeps the columns
 * in line.
 */
#include "programs/summary.h"

#include <cstddef>

#include "engine/kind_texts.h"
#include "programs/progress_texts.h"

namespace programs {

std::string summaryText(const engine::Edition& edition, const engine::RunResult& result,
                        engine::QuestionKind kind) {
  const std::string asked = kind == engine::QuestionKind::kCapitalOf
                                ? std::string()
                                : std::string(engine::kindTitle(kind)) + ": ";
  std::string text = asked + scoreSentence(result.score) + "\n";
  // Stops here because the next line would otherwise say that no nation was missed in a run
  // without answers.
  if (result.score.questionsAsked == 0) return text;
  text += missedHeading(!result.missedNations.empty()) + "\n";
  for (const int n : result.missedNations) {
    // Nation numbers count from 1 and the vector from 0, so nation 1 is nations[0].
    text += "  " + nationAndCapital(edition.nations[static_cast<std::size_t>(n - 1)]) + "\n";
  }
  return text;
}

std::string learnSummaryText(const engine::Edition& edition, const engine::RunResult& result,
                             int today) {
  std::string text;
  for (const std::string& sentence : learnEndSentences(edition, result, today)) {
    text += sentence + "\n";
  }
  return text;
}

namespace {

// A row of the table: the columns of fixed width first, then the nation
// and its capital as the summary names them.
std::string tableRow(const std::string& state, const std::string& interval, std::string due,
                     const std::string& nation) {
  std::string line = state;
  line.resize(10, ' ');
  std::string days = interval;
  // Right-aligns to 9: "1 day" has 5 characters and gets 4 spaces before it. The test keeps the
  // unsigned subtraction from wrapping on a longer text, which is left whole.
  days.insert(0, days.size() < 9 ? 9 - days.size() : 0, ' ');
  line += days + "  ";
  due.resize(30, ' ');
  return line + due + nation + "\n";
}

std::string progressRow(const engine::NationProgress& nation, int today, const std::string& name) {
  return tableRow(engine::stateName(engine::stateOf(nation)), intervalText(nation),
                  dueText(nation, today), name);
}

}  // namespace

std::string progressTable(const engine::Edition& edition, const engine::StoredProgress& stored,
                          const engine::ProgressCounts& counts, int today,
                          const std::string& keptIn) {
  std::string text = keptIn + "\n" + todaySentence(today) + "\n\n";
  text += tableRow("State", "Interval", "Due", "Nation: capital");
  for (const std::size_t k : engine::dueOrder(stored.nations)) {
    // The same index names a nation in both lists, so one past the edition's end has no name to
    // show.
    if (k >= edition.nations.size()) continue;
    text += progressRow(stored.nations[k], today, nationAndCapital(edition.nations[k]));
  }
  if (!stored.kept.empty()) {
    text += "\nKept, not in this edition:\n";
    for (const engine::StoredProgress::Kept& kept : stored.kept) {
      text += progressRow(kept.progress, today, kept.name);
    }
  }
  return text + "\n" + progressSentence(counts) + "\n" + lessonSentence(counts, today) + "\n";
}

}  // namespace programs
