#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/calendar.h"
#include "console/random.h"

namespace engine {

// The learn mode's rules, each stated here once: the scheduler applies
// them, the help and the manual describe them from these constants.
namespace learn_rules {
// Days until a nation answered right is due again, the first time and
// whenever it was missed before: the next day. Measured on
// bench/learn_measure (docs/measuring.md), 2 days for a nation right at
// its first meeting saved 3 questions in 430 and lost up to 0.4 points of
// recall at day 60.
inline constexpr int kFirstInterval = 1;
// A right answer on time makes the interval the days actually waited since
// the last answer times this, in per cent, rounded: waiting 1 day gives 2,
// 2 give 3, 3 give 5, 5 give 8. Chosen on bench/learn_measure under four
// models of memory (docs/learn-mode.md, docs/measuring.md): a growth of 2
// left memories that fade fast between reviews forgotten after a month
// away, while 1.5 keeps every model above random draws; 1.75 saved 25
// questions in 430 and put the exponential model below its goal.
inline constexpr int kGrowthPercent = 150;
// Due days are spread by the generator: up to this per cent of the interval
// either way, rounded, and at least a day from intervals of kSpreadFrom
// days, so that nations learned together do not fall due together; never
// to an interval shorter than the nation had.
inline constexpr int kSpreadPercent = 5;
inline constexpr int kSpreadFrom = 7;
// A nation is known once its interval is at least this many days. Only
// answers on different days lengthen an interval, so it takes right answers
// on at least two days, the second five or more days after the first.
inline constexpr int kKnownInterval = 7;
// A nation missed in a run comes back after this many questions on other
// nations.
inline constexpr int kQuestionsBeforeComeback = 3;
// A nation met on an earlier day and missed today is, once answered right
// after its comeback, asked again this many times later in the same run,
// each after kQuestionsBeforeStep questions on other nations, before the
// day's lesson is done: a memory just lost needs more than one recall to
// hold. These answers fall on the day of the last, so they never lengthen
// its interval; a miss among them makes it missed again. A nation missed on
// an earlier day and not answered since has none: its miss is not today's.
inline constexpr int kLearningSteps = 1;
inline constexpr int kQuestionsBeforeStep = 3;
// Practice never asks a nation asked within this many questions while
// another can be asked.
inline constexpr int kQuestionsBeforePractice = 3;
// The longest interval, ten years: however long the clock says was waited
// (a clock set decades ahead), no answer sets a nation aside for longer, and
// no progress holds a longer one (engine/progress_codec.h).
inline constexpr int kLongestInterval = 3652;
// New nations a day, unless the learner sets another number from
// kFewestNewPerDay to kMostNewPerDay.
inline constexpr int kDefaultNewPerDay = 10;
inline constexpr int kFewestNewPerDay = 1;
inline constexpr int kMostNewPerDay = 99;
// The years whose days the progress keeps (console/calendar.h).
inline constexpr int kFirstYear = console::kFirstStoredYear;
inline constexpr int kLastYear = console::kLastStoredYear;
}  // namespace learn_rules

// New nations a day: `given` for this run unless 0 (--new N), else the
// setting stored with the progress, else the default.
constexpr int newPerDayOf(std::optional<int> stored, int given = 0) {
  if (given != 0) return given;
  return stored ? *stored : learn_rules::kDefaultNewPerDay;
}

// The new nations a day a learner sets, as typed (--new N, the learn
// page's field): a whole number of digits only from kFewestNewPerDay to
// kMostNewPerDay; nothing for anything else.
constexpr std::optional<int> parseNewPerDay(std::string_view text) {
  // An empty text would read as 0, which the range refuses while its
  // fewest is 1 or more (the check below is what makes "" wrong then);
  // refused here for any range.
  if (text.empty()) return std::nullopt;
  long number = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
    if (number > learn_rules::kMostNewPerDay) return std::nullopt;
  }
  if (number < learn_rules::kFewestNewPerDay) return std::nullopt;
  return static_cast<int>(number);
}

// No day yet: a nation never answered.
inline constexpr int kNoDay = -1;

// What the learn mode knows of one nation, in days of console/calendar.h:
// its interval, the day it is due again, the day it was last answered and
// the day it was first met. A new nation has never been answered: no days.
// A nation missed has interval 0 and is due the day of the miss.
struct NationProgress {
  int interval = 0;
  int due = kNoDay;
  int last = kNoDay;
  int met = kNoDay;
  constexpr bool isNew() const { return last == kNoDay; }
  friend bool operator==(const NationProgress&, const NationProgress&) = default;
};

// What one judged answer does to its nation's progress (changed, below).
struct ProgressChange {
  bool rightFirstTry = false;
  int day = 0;  // the day of the answer
  // The generator's draw that spreads the due day, from 0 to 1; 0.5 keeps
  // it where the rule puts it.
  double spread = 0.5;
  friend bool operator==(const ProgressChange&, const ProgressChange&) = default;
};

// The interval a right answer gives before the spread: the first interval
// for a nation new or missed, else the longer of its interval and the days
// waited since its last answer grown by kGrowthPercent. An answer on the
// day of the last one waited no day, so it never lengthens an interval; one
// before the due day counts only the days it waited.
constexpr int grownInterval(const NationProgress& progress, int day) {
  if (progress.isNew() || progress.interval == 0) return learn_rules::kFirstInterval;
  const int waited = day > progress.last ? day - progress.last : 0;
  const long grown = (static_cast<long>(waited) * learn_rules::kGrowthPercent + 50) / 100;
  return grown > progress.interval ? static_cast<int>(grown) : progress.interval;
}

// How many days either way the spread may move a due day of `interval`.
constexpr int spreadDays(int interval) {
  const int days = (interval * learn_rules::kSpreadPercent + 50) / 100;
  return interval >= learn_rules::kSpreadFrom && days < 1 ? 1 : days;
}

// Whether a right answer on `day` spreads the due day: only when its
// interval grows, so that practice cannot push an interval out.
constexpr bool spreads(const NationProgress& progress, int day) {
  const int grown = grownInterval(progress, day);
  return grown > progress.interval && spreadDays(grown) > 0;
}

// A wrong answer: interval 0, due the same day. A right one at the first
// try: the grown interval, spread when it grew but never to less than the
// interval it had, at most the longest interval, due that many days later
// but never past the last day a progress can store (where it stays a right
// answer: its interval is not 0). A clock set back makes the answer's day
// the first too, so that no nation is met after its last answer.
constexpr NationProgress changed(const NationProgress& progress, const ProgressChange& change) {
  const int met = progress.isNew() || change.day < progress.met ? change.day : progress.met;
  if (!change.rightFirstTry) return {0, change.day, change.day, met};
  int interval = grownInterval(progress, change.day);
  if (spreads(progress, change.day)) {
    const int days = spreadDays(interval);
    interval += static_cast<int>(change.spread * (2 * days + 1)) - days;
    if (interval < progress.interval) interval = progress.interval;
  }
  if (interval > learn_rules::kLongestInterval) interval = learn_rules::kLongestInterval;
  const int due = change.day > console::kLastStoredDay - interval ? console::kLastStoredDay
                                                                  : change.day + interval;
  return {interval, due, change.day, met};
}

enum class NationState { kNew, kLearning, kKnown };

constexpr NationState stateOf(const NationProgress& progress) {
  if (progress.isNew()) return NationState::kNew;
  return progress.interval >= learn_rules::kKnownInterval ? NationState::kKnown
                                                          : NationState::kLearning;
}

// "new", "learning", "known".
const char* stateName(NationState state);

// The progress at a glance, on the day `today`: every screen that shows
// progress shows these, and says them in the words of
// programs/progress_texts.h. Nations known; due on `today` or before (a
// nation missed and not yet answered right included); first met today, of
// the day's limit; new (never answered); in all; and the first day after
// `today` on which some nation falls due, with their number (kNoDay and 0
// when none will). The counts are of one list of progress, whatever it
// holds the progress of.
struct ProgressCounts {
  int known = 0;
  int dueToday = 0;
  int newToday = 0;
  int newPerDay = learn_rules::kDefaultNewPerDay;
  int fresh = 0;
  int total = 0;
  int nextDueDay = kNoDay;
  int nextDueCount = 0;
  // The new nations still to be met today: the day's limit less those met
  // today, never below 0 nor more than are new.
  constexpr int newLeft() const {
    const int left = newPerDay - newToday;
    if (left < 0) return 0;
    return left < fresh ? left : fresh;
  }
  // Whether the day's lesson is over: nothing due, and no new nation left
  // for today.
  constexpr bool lessonDone() const { return dueToday == 0 && newLeft() == 0; }
};
ProgressCounts countProgress(std::span<const NationProgress> progress, int today, int newPerDay);

// The nations 0 to N - 1 in the order every list of progress shows them:
// those met by due day, the most overdue first, then the new ones, each in
// table order.
std::vector<std::size_t> dueOrder(std::span<const NationProgress> progress);

// Chooses the nation of each question in the learn mode, over nations 1 to
// N, and keeps their progress through the run. The next nation is, in this
// order:
//   1. a nation missed in this run after which three questions on other
//      nations have been asked, or one relearned whose learning step has
//      come (kLearningSteps): the one that began to wait first;
//   2. else the most overdue nation: the earliest due day up to today;
//   3. else, while fewer than the day's limit have been met today, a new
//      nation, drawn among the new;
//   4. else (the day's lesson done: practice) the nation most likely
//      forgotten: the largest (days waited since its last answer + 1) /
//      (interval + 1), so that practice goes first to the nations nearest
//      their due day for their interval, and one missed or met today
//      (1/2) comes before one answered yesterday for a week (2/8); among
//      those alike, the one asked longest ago: answered on the earliest
//      day, then, on the same day, not yet in this run, then asked first in
//      it; never one of the last kQuestionsBeforePractice questions while
//      another can be asked;
//   5. else (all others waiting) the one waiting longest, sooner than its
//      turn.
// A nation missed or in its learning steps waits out its questions before
// steps 2 to 4 can take it again. Ties left go to the generator: the whole
// part of (nextRandom() x k) + 1 over the k tied nations in table order,
// drawn only when there are two or more. The nation just asked is never
// next while another one can be.
class LearnScheduler {
 public:
  LearnScheduler(std::vector<NationProgress> progress, int newPerDay);

  // The nation of the next question, on the day `today`.
  int next(int today, console::RandomSource& random);

  // The learner's answer to the question on nation n, judged right or wrong
  // on the day `today`: the change it makes to n's progress, if any (a
  // right answer after a wrong one in the same question makes none). The
  // generator spreads the due day when the interval grows.
  std::optional<ProgressChange> judged(int n, bool right, int today, console::RandomSource& random);

  const std::vector<NationProgress>& progress() const { return progress_; }
  ProgressCounts counts(int today) const { return countProgress(progress_, today, newPerDay_); }

  // Whether the day's lesson is over: the counts say so and no nation
  // waits in this run for its comeback or a learning step.
  bool lessonDone(int today) const { return waiting_.empty() && counts(today).lessonDone(); }
  // The nations of today's lesson still to be answered: those due (a
  // nation missed included) and those waiting for a learning step.
  int dueLeft(int today) const;

  // Nations 1 to N met before this run whose interval is now longer than
  // at its start, and nations first met in it, in table order.
  std::vector<int> nationsMovedUp() const;
  std::vector<int> nationsMet() const;

 private:
  // A nation to be asked again in this run: missed, or in its learning
  // steps.
  struct Waiting {
    int nation = 0;
    int question = 0;   // the question after which it waits
    int gap = 0;        // the questions on other nations it waits
    int stepsLeft = 0;  // learning steps still to come after this one
  };

  bool waiting(int n) const;
  int take(int n);
  void wait(int n, int gap, int stepsLeft);
  long practiceOrder(std::size_t a, std::size_t b, int today) const;
  int practice(int today, console::RandomSource& random) const;

  std::vector<NationProgress> progress_;
  std::vector<NationProgress> start_;
  int newPerDay_;
  std::vector<Waiting> waiting_;  // in the order they began to wait
  // Each nation's last question in this run (0 before) and its questions in
  // it; ints, as every other list here is, which the page's WebAssembly
  // carries the code of once.
  std::vector<int> askedAt_;
  std::vector<int> timesAsked_;
  int question_ = 0;   // questions so far, this one included
  int current_ = 0;    // the nation asked now, 0 before the first
  int stepsLeft_ = 0;  // the learning steps after this question's
  bool missedThisQuestion_ = false;
};

}  // namespace engine
