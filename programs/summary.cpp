#include "programs/summary.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/calendar.h"
#include "engine/kind_texts.h"

namespace programs {

std::string summaryText(const engine::Edition& edition, const engine::RunResult& result,
                        engine::QuestionKind kind) {
  const engine::Score& score = result.score;
  const std::string asked = kind == engine::QuestionKind::kCapitalOf
                                ? std::string()
                                : std::string(engine::kindTitle(kind)) + ": ";
  if (score.questionsAsked == 0) return asked + "No question answered.\n";
  std::string text = asked + std::to_string(score.answersRight) + " correct out of " +
                     std::to_string(score.questionsAsked) + ", for a score of " +
                     std::to_string(engine::percentage(score)) + " %\n";
  if (result.missedNations.empty()) return text + "No nation missed.\n";
  text += "Missed, with their capitals:\n";
  for (const int n : result.missedNations) {
    const engine::NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
    text += "  " + engine::shownNationName(nation.name) + ": " +
            engine::shownNationName(nation.capital) + "\n";
  }
  return text;
}

std::string progressLineText(const engine::ProgressCounts& counts) {
  return "Progress: " + std::to_string(counts.known) + " of " + std::to_string(counts.total) +
         " nations known, " + std::to_string(counts.dueToday) + " due today, " +
         std::to_string(counts.newToday) + " of " + std::to_string(counts.newPerDay) +
         " new met today, " + std::to_string(counts.fresh) + " never met.\n";
}

std::string relativeDay(int day, int today) {
  const int away = day - today;
  if (away == 0) return "today";
  if (away == 1) return "tomorrow";
  if (away > 0) return "in " + std::to_string(away) + " days";
  return std::to_string(-away) + (away == -1 ? " day" : " days") + " overdue";
}

namespace {

std::string namesOf(const engine::Edition& edition, const std::vector<int>& nations) {
  std::string text;
  for (const int n : nations) {
    text += (text.empty() ? "" : ", ") +
            engine::shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name);
  }
  return text;
}

// When to come back: today while something is due or new nations are left
// for today, else the next due day.
std::string comeBackText(const engine::ProgressCounts& counts, int today) {
  if (!counts.lessonDone()) {
    return "Today's lesson is not done yet: " + std::to_string(counts.dueToday) + " due, " +
           std::to_string(counts.fresh == 0 ? 0 : counts.newPerDay - counts.newToday) +
           " new left.\n";
  }
  if (counts.nextDueDay == engine::kNoDay) return "Done for today; nothing falls due yet.\n";
  return "Done for today. Come back " + relativeDay(counts.nextDueDay, today) + " (" +
         console::isoDate(counts.nextDueDay) + "): " + std::to_string(counts.nextDueCount) +
         (counts.nextDueCount == 1 ? " nation falls" : " nations fall") + " due then.\n";
}

}  // namespace

std::string learnSummaryText(const engine::Edition& edition, const engine::RunResult& result,
                             int today) {
  std::string text = progressLineText(result.countsAfter);
  text += result.nationsMovedUp.empty()
              ? "No nation moved up in this run.\n"
              : "Moved up: " + namesOf(edition, result.nationsMovedUp) + ".\n";
  text += result.nationsMet.empty()
              ? "No new nation met in this run.\n"
              : "Met for the first time: " + namesOf(edition, result.nationsMet) + ".\n";
  return text + comeBackText(result.countsAfter, today);
}

std::string progressTable(const engine::Edition& edition, const engine::StoredProgress& stored,
                          const engine::ProgressCounts& counts, int today,
                          const std::string& keptIn) {
  // The columns of fixed width first, then the nation and its capital as
  // the summary names them.
  auto row = [](const std::string& state, const std::string& interval, std::string due,
                const std::string& nation) {
    std::string line = state;
    line.resize(10, ' ');
    std::string days = interval;
    days.insert(0, days.size() < 8 ? 8 - days.size() : 0, ' ');
    line += days + "  ";
    due.resize(30, ' ');
    return line + due + nation + "\n";
  };
  auto dueText = [today](const engine::NationProgress& nation) {
    if (nation.isNew()) return std::string("-");
    return console::isoDate(nation.due) + " (" + relativeDay(nation.due, today) + ")";
  };
  auto intervalText = [](const engine::NationProgress& nation) {
    return nation.isNew() ? std::string("-") : std::to_string(nation.interval) + " d";
  };
  std::string text = keptIn + "\nToday is " + console::isoDate(today) + ".\n\n";
  text += row("State", "Interval", "Due", "Nation: capital");
  for (const std::size_t k : engine::dueOrder(stored.nations)) {
    if (k >= edition.nations.size()) continue;
    const engine::NationProgress& nation = stored.nations[k];
    text += row(engine::stateName(engine::stateOf(nation)), intervalText(nation), dueText(nation),
                engine::shownNationName(edition.nations[k].name) + ": " +
                    engine::shownNationName(edition.nations[k].capital));
  }
  if (!stored.kept.empty()) {
    text += "\nKept, not in this edition:\n";
    for (const engine::StoredProgress::Kept& kept : stored.kept) {
      text += row(engine::stateName(engine::stateOf(kept.progress)), intervalText(kept.progress),
                  dueText(kept.progress), kept.name);
    }
  }
  return text + "\n" + progressLineText(counts) + comeBackText(counts, today);
}

}  // namespace programs
