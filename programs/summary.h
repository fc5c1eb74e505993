#pragma once

#include <span>
#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
#include "engine/question_kind.h"
#include "engine/quiz.h"

// What --summary prints once the learner has ended the quiz: the final
// count and percentage as the score panel showed them, then the nations
// answered wrongly at least once, in the order of their first miss, each
// with its capital.
namespace programs {

// In a kind of question other than the drill's own, the score's line
// begins with the kind's name: "Nation of the capital: 3 correct out of 4,
// for a score of 75 %".
std::string summaryText(const engine::Edition& edition, const engine::RunResult& result,
                        engine::QuestionKind kind = engine::QuestionKind::kCapitalOf);

// The learn mode's progress in one line, from the engine's counts: "Progress:
// 3 of 52 nations known, 2 due today, 4 of 10 new met today, 40 never met."
std::string progressLineText(const engine::ProgressCounts& counts);

// "today", "in 3 days", "2 days overdue", "tomorrow", "1 day overdue".
std::string relativeDay(int day, int today);

// What --summary adds in the learn mode: the progress at the end of the
// run, the nations moved up and those met for the first time, by name, and
// when to come back.
std::string learnSummaryText(const engine::Edition& edition, const engine::RunResult& result,
                             int today);

// What --progress prints: where the progress is kept, then every nation
// with its state, interval, due day (relative to `today`) and capital: those
// due first, the most overdue first, then by due day, then the new ones;
// the nations kept that the edition does not hold; then the counts.
std::string progressTable(const engine::Edition& edition, const engine::StoredProgress& stored,
                          const engine::ProgressCounts& counts, int today,
                          const std::string& keptIn);

}  // namespace programs
