#include "programs/summary.h"

#include <cstddef>
#include <string_view>

#include "console/calendar.h"

namespace programs {

namespace {

// A stored name with its runs of blanks (kept to wrap it on the 40-column
// screen) as single blanks, for a line of its own.
std::string oneSpaced(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string summaryText(const engine::Edition& edition, const engine::RunResult& result) {
  const engine::Score& score = result.score;
  if (score.questionsAsked == 0) return "No question answered.\n";
  std::string text = std::to_string(score.answersRight) + " correct out of " +
                     std::to_string(score.questionsAsked) + ", for a score of " +
                     std::to_string(engine::percentage(score)) + " %\n";
  if (result.missedNations.empty()) return text + "No nation missed.\n";
  text += "Missed, with their capitals:\n";
  for (const int n : result.missedNations) {
    const engine::NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
    text += "  " + oneSpaced(nation.name) + ": " + oneSpaced(nation.capital) + "\n";
  }
  return text;
}

std::string progressLineText(std::span<const engine::NationProgress> progress, int today) {
  const engine::ProgressCounts counts = engine::countProgress(progress, today);
  return "Progress: " + std::to_string(counts.known) + " of " + std::to_string(counts.total) +
         " nations known, " + std::to_string(counts.dueToday) + " due today, " +
         std::to_string(counts.fresh) + " new.\n";
}

std::string learnSummaryText(const engine::RunResult& result, int today) {
  const int moved = result.nationsMovedUp;
  return progressLineText(result.progressAfter, today) + std::to_string(moved) +
         (moved == 1 ? " nation" : " nations") + " moved up in this run.\n";
}

std::string progressTable(const engine::Edition& edition,
                          std::span<const engine::NationProgress> progress, int today,
                          const std::string& keptIn) {
  // The columns of fixed width first, then the nation and its capital as
  // the summary names them.
  auto row = [](const std::string& box, const std::string& state, std::string due,
                const std::string& nation) {
    std::string line = box + "  " + state;
    line.resize(15, ' ');
    due.resize(12, ' ');
    return line + due + nation + "\n";
  };
  std::string text = keptIn + "\n" + progressLineText(progress, today) + "Today is " +
                     console::isoDate(today) + ".\n\n";
  text += row("Box", "State", "Due", "Nation: capital");
  for (std::size_t k = 0; k < edition.nations.size() && k < progress.size(); ++k) {
    const engine::NationProgress& nation = progress[k];
    text += row("  " + std::to_string(nation.box), engine::stateName(engine::stateOf(nation)),
                nation.box == 0 ? "-" : console::isoDate(nation.due),
                oneSpaced(edition.nations[k].name) + ": " + oneSpaced(edition.nations[k].capital));
  }
  return text;
}

}  // namespace programs
