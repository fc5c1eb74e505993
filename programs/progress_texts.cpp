#include "programs/progress_texts.h"

#include <cstddef>

#include "console/calendar.h"
#include "console/clock.h"

namespace programs {

namespace {

// "1 nation", "3 nations"; "1 day", "3 days".
std::string counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string namesOf(const engine::Edition& edition, std::span<const int> nations) {
  std::string text;
  for (const int n : nations) {
    text += (text.empty() ? "" : ", ") +
            engine::shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name);
  }
  return text;
}

// At most five names, then how many more.
std::string someNames(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 5;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) {
    text += (i == 0 ? "" : ", ") + names[i];
  }
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

// "4 a.m.", the hour the learner's day begins.
std::string dayStart() {
  const int hour = console::kDayStartHour;
  return std::to_string(hour % 12 == 0 ? 12 : hour % 12) + (hour < 12 ? " a.m." : " p.m.");
}

}  // namespace

std::string scoreSentence(const engine::Score& score) {
  if (score.questionsAsked == 0) return "No question answered.";
  return std::to_string(score.answersRight) + " correct out of " +
         std::to_string(score.questionsAsked) + ", for a score of " +
         std::to_string(engine::percentage(score)) + " %.";
}

std::string missedHeading(bool anyMissed) {
  return anyMissed ? "Missed, with their capitals:" : "No nation missed.";
}

std::string nationAndCapital(const engine::NationRow& nation) {
  return engine::shownNationName(nation.name) + ": " + engine::shownNationName(nation.capital);
}

std::string progressSentence(const engine::ProgressCounts& counts) {
  return "Progress: " + std::to_string(counts.known) + " of " +
         counted(counts.total, "nation", "nations") + " known, " + std::to_string(counts.fresh) +
         " new; " + std::to_string(counts.dueToday) + " due today, " +
         std::to_string(counts.newToday) + " met today, " + std::to_string(counts.newLeft()) +
         " new left today.";
}

std::string movedUpSentence(const engine::Edition& edition, std::span<const int> nations) {
  if (nations.empty()) return "No nation moved up in this run.";
  return "Moved up: " + namesOf(edition, nations) + ".";
}

std::string metSentence(const engine::Edition& edition, std::span<const int> nations) {
  if (nations.empty()) return "No new nation met in this run.";
  return "Met for the first time: " + namesOf(edition, nations) + ".";
}

std::string lessonSentence(const engine::ProgressCounts& counts, int today) {
  if (!counts.lessonDone()) {
    return "Today's lesson is not done yet: " + std::to_string(counts.dueToday) + " due, " +
           std::to_string(counts.newLeft()) + " new left.";
  }
  if (counts.nextDueDay == engine::kNoDay) return "Done for today; nothing falls due yet.";
  const int away = counts.nextDueDay - today;
  const std::string when = away == 1 ? "tomorrow, " : "in " + counted(away, "day", "days") + ", on ";
  return "Done for today. Come back " + when + console::isoDate(counts.nextDueDay) + ", from " +
         dayStart() + ": " + counted(counts.nextDueCount, "nation falls", "nations fall") +
         " due then.";
}

std::string todaySentence(int today) {
  return "Today is " + console::isoDate(today) + " (a day runs from " + dayStart() + " to " +
         dayStart() + ").";
}

std::string relativeDay(int day, int today) {
  const int away = day - today;
  if (away == 0) return "today";
  if (away == 1) return "tomorrow";
  if (away > 0) return "in " + counted(away, "day", "days");
  return counted(-away, "day", "days") + " overdue";
}

std::string intervalText(const engine::NationProgress& nation) {
  return nation.isNew() ? "-" : counted(nation.interval, "day", "days");
}

std::string dueText(const engine::NationProgress& nation, int today) {
  if (nation.isNew()) return "-";
  return console::isoDate(nation.due) + " (" + relativeDay(nation.due, today) + ")";
}

std::string mergeText(const engine::MergeOutcome& outcome) {
  if (outcome.taken.empty() && outcome.added.empty()) {
    return "nothing changed, every nation in it was answered as late here";
  }
  std::string text = counted(static_cast<long>(outcome.taken.size()), "nation", "nations") +
                     " answered later there";
  if (!outcome.taken.empty()) text += " (" + someNames(outcome.taken) + ")";
  if (!outcome.added.empty()) {
    text += ", " + std::to_string(outcome.added.size()) + " kept that this edition does not hold (" +
            someNames(outcome.added) + ")";
  }
  return text + "; " + std::to_string(outcome.unchanged) + " left as they were here";
}

std::string newPerDayRangeText() {
  return "a whole number from " + std::to_string(engine::learn_rules::kFewestNewPerDay) + " to " +
         std::to_string(engine::learn_rules::kMostNewPerDay);
}

std::string clockOutsideText(int today) {
  return "the clock says " + console::isoDate(today) + ", and the learn mode keeps days from " +
         console::isoDate(console::kFirstStoredDay) + " to " +
         console::isoDate(console::kLastStoredDay) + " only";
}

std::string sentenceOf(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text + ".";
}

}  // namespace programs
