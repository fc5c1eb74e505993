/*
 * Words the learn mode's figures and the results of a run as short English sentences. Most of them
 * are a pattern with places for numbers and one text, completed by filled; the functions choose
 * the pattern by the case at hand, such as one or many, or an empty list. learnEndSentences
 * gathers those for the end of a run. Nothing is stored between calls, and today's date comes in
 * as a day number, so equal arguments give equal texts.
 */
#include "programs/progress_texts.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "console/calendar.h"
#include "console/clock.h"

namespace programs {

namespace {

// Hour 0 would be written "0 a.m.", and from 12 on "a.m." would be false, so such a setting stops
// the build.
static_assert(console::kDayStartHour >= 1 && console::kDayStartHour <= 11,
              "the day's start is said as an hour a.m.");

// `pattern` with each "#n" (n a digit) replaced by the n-th of `numbers`
// and each "@" by `text`: one loop for every sentence, which keeps the
// page's WebAssembly small.
std::string filled(std::string_view pattern, std::initializer_list<long long> numbers,
                   std::string_view text = {}) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    // The text is added as it is and not searched again, so a "#" or "@" within it stays.
    if (ch == '@') {
      out += text;
    } else if (ch == '#' && i + 1 < pattern.size()) {
      // "#0 of #1" with 3 and 57 gives "3 of 57". The index is not checked: a pattern may use only
      // digits it has numbers for. Numbers left unused do no harm, and a "#" at the very end is
      // copied.
      out += std::to_string(numbers.begin()[pattern[++i] - '0']);
    } else {
      out += ch;
    }
  }
  return out;
}

// "1 nation", "3 nations"; "1 day", "3 days".
std::string counted(long long count, std::string_view one, std::string_view many) {
  // Only 1 takes the singular; 0 gives "0 days".
  return filled(count == 1 ? one : many, {count});
}

// Nation numbers start at 1, table rows at 0, hence n - 1. The order of the list is kept, and an
// empty list gives an empty text.
std::string namesOf(const engine::Edition& edition, std::span<const int> nations) {
  std::string text;
  for (const int n : nations) {
    if (!text.empty()) text += ", ";
    text += engine::shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name);
  }
  return text;
}

}  // namespace

std::string scoreSentence(const engine::Score& score) {
  // Answered before engine::percentage is called, as no share can be taken of zero questions.
  if (score.questionsAsked == 0) return "No question answered.";
  return filled("#0 correct out of #1, for a score of #2 %.",
                {score.answersRight, score.questionsAsked, engine::percentage(score)});
}

std::string missedHeading(bool anyMissed) {
  return anyMissed ? "Missed, with their capitals:" : "No nation missed.";
}

std::string nationAndCapital(const engine::NationRow& nation) {
  return engine::shownNationName(nation.name) + ": " + engine::shownNationName(nation.capital);
}

std::string progressSentence(const engine::ProgressCounts& counts) {
  // Every edition holds two nations or more (engine::editionFault).
  return filled(
      "Progress: #0 of #1 nations known, #2 new; #3 due today, #4 met today, #5 new left today.",
      {counts.known, counts.total, counts.fresh, counts.dueToday, counts.newToday,
       counts.newLeft()});
}

std::string movedUpSentence(const engine::Edition& edition, std::span<const int> nations) {
  // An empty list has its own sentence, since the pattern would leave "Moved up: ." behind.
  if (nations.empty()) return "No nation moved up in this run.";
  return filled("Moved up: @.", {}, namesOf(edition, nations));
}

std::string metSentence(const engine::Edition& edition, std::span<const int> nations) {
  if (nations.empty()) return "No new nation met in this run.";
  return filled("Met for the first time: @.", {}, namesOf(edition, nations));
}

std::string lessonSentence(const engine::ProgressCounts& counts, int today) {
  if (!counts.lessonDone()) {
    return filled("Today's lesson is not done yet: #0 due, #1 new left.",
                  {counts.dueToday, counts.newLeft()});
  }
  // kNoDay marks that no day is set, so it must be caught before it is subtracted from or turned
  // into a date.
  if (counts.nextDueDay == engine::kNoDay) return "Done for today; nothing falls due yet.";
  const bool tomorrow = counts.nextDueDay - today == 1;
  // Filled in two steps, the day first and then the sentence round it. With today 100 and the next
  // due day 103 it reads "in 3 days, on" and the date; a distance of 1 becomes "tomorrow", so "in
  // 1 days" cannot appear.
  const std::string when = filled(tomorrow ? "tomorrow, @" : "in #0 days, on @",
                                  {counts.nextDueDay - today}, console::isoDate(counts.nextDueDay));
  return filled(counts.nextDueCount == 1
                    ? "Done for today. Come back @, from #0 a.m.: #1 nation falls due then."
                    : "Done for today. Come back @, from #0 a.m.: #1 nations fall due then.",
                {console::kDayStartHour, counts.nextDueCount}, when);
}

std::vector<std::string> learnEndSentences(const engine::Edition& edition,
                                           const engine::RunResult& result, int today) {
  // Both count sentences use the counts after the run, so they agree with each other.
  return {progressSentence(result.countsAfter), movedUpSentence(edition, result.nationsMovedUp),
          metSentence(edition, result.nationsMet), lessonSentence(result.countsAfter, today)};
}

std::string todaySentence(int today) {
  return filled("Today is @ (a day runs from #0 a.m. to #0 a.m.).", {console::kDayStartHour},
                console::isoDate(today));
}

std::string relativeDay(int day, int today) {
  // Positive means still to come. Day 12 seen from day 10 is "in 2 days"; day 9 is "1 day
  // overdue", the sign being turned for the text.
  const int away = day - today;
  if (away == 0) return "today";
  if (away == 1) return "tomorrow";
  if (away > 0) return counted(away, "in #0 day", "in #0 days");
  return counted(-away, "#0 day overdue", "#0 days overdue");
}

std::string intervalText(const engine::NationProgress& nation) {
  // A new nation has no interval to show yet, so a dash stands in its place.
  return nation.isNew() ? "-" : counted(nation.interval, "#0 day", "#0 days");
}

std::string dueText(const engine::NationProgress& nation, int today) {
  if (nation.isNew()) return "-";
  return console::isoDate(nation.due) + " (" + relativeDay(nation.due, today) + ")";
}

std::string newPerDayRangeText() {
  return filled("a whole number from #0 to #1",
                {engine::learn_rules::kFewestNewPerDay, engine::learn_rules::kMostNewPerDay});
}

// Lower case and without a full stop, so it can stand within a longer message or be passed to
// sentenceOf.
std::string clockOutsideText(int today) {
  return "the clock says " + console::isoDate(today) + ", and the learn mode keeps days from " +
         console::isoDate(console::kFirstStoredDay) + " to " +
         console::isoDate(console::kLastStoredDay) + " only";
}

std::string sentenceOf(std::string text) {
  // 32 is the distance from a small letter to its capital in ASCII; any other first character
  // stays. An empty text gives just the full stop.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text + ".";
}

}  // namespace programs
