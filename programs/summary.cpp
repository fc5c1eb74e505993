#include "programs/summary.h"

#include <cstddef>
#include <string_view>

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

}  // namespace programs
