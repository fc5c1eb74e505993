#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/quiz.h"
#include "engine/score_panel.h"

// Every sentence about the score, the learn mode's progress, its lesson
// and a run's summary, each built here once: the terminal prints them
// (programs/summary.h) and the page's WebAssembly hands them to the page
// (web/page_data.h), which shows them as they come. The words: a nation
// never answered is "new", one first answered today "met today"; days are
// the learner's, which begin at console::kDayStartHour, so "tomorrow" is
// the learner's next day, with that day's date. The counts are the engine's
// (engine::ProgressCounts), of whatever list of progress they were taken.
namespace programs {

// "12 correct out of 20, for a score of 60 %.", or "No question answered."
std::string scoreSentence(const engine::Score& score);

// "Missed, with their capitals:", or "No nation missed."
std::string missedHeading(bool anyMissed);

// "Congo: Brazzaville", each name as the screen shows it.
std::string nationAndCapital(const engine::NationRow& nation);

// "Progress: 3 of 52 nations known, 40 new; 2 due today, 4 met today, 6
// new left today."
std::string progressSentence(const engine::ProgressCounts& counts);

// The nations 1 to N of `edition` that moved up in a run (a longer
// interval), and those met for the first time, by name:
// "Moved up: Chad, Mali." or "No nation moved up in this run."; "Met for
// the first time: Niger." or "No new nation met in this run."
std::string movedUpSentence(const engine::Edition& edition, std::span<const int> nations);
std::string metSentence(const engine::Edition& edition, std::span<const int> nations);

// What is left of today's lesson, or when to come back: "Today's lesson is
// not done yet: 2 due, 6 new left.", "Done for today. Come back tomorrow,
// 2027-01-06, from 4 a.m.: 3 nations fall due then." or "Done for today;
// nothing falls due yet."
std::string lessonSentence(const engine::ProgressCounts& counts, int today);

// What a learn mode's run ends with, in the order both edges show it (the
// terminal's --summary a line each, the page's end screen): the progress
// after the run, the nations moved up, those met for the first time, and
// the lesson.
std::vector<std::string> learnEndSentences(const engine::Edition& edition,
                                           const engine::RunResult& result, int today);

// "Today is 2027-01-05, a day that began at 4 a.m."
std::string todaySentence(int today);

// `day` from `today`: "today", "tomorrow", "in 3 days", "1 day overdue",
// "2 days overdue".
std::string relativeDay(int day, int today);

// A nation's interval and due day as the progress tables show them: "1
// day", "12 days"; "2027-01-06 (tomorrow)"; "-" for a nation new.
std::string intervalText(const engine::NationProgress& nation);
std::string dueText(const engine::NationProgress& nation, int today);

// The new nations a day a learner may set: "a whole number from 1 to 99".
std::string newPerDayRangeText();

// Why the learn mode stops on a day its progress cannot keep: "the clock
// says 1969-12-31, and the learn mode keeps days from 1970-01-01 to
// 9999-12-31 only".
std::string clockOutsideText(int today);

// A text after a colon made a sentence of its own: its first letter
// capital, and a full stop.
std::string sentenceOf(std::string text);

}  // namespace programs
