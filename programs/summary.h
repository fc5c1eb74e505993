#pragma once

#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
#include "engine/question_kind.h"
#include "engine/quiz.h"

// What the terminal prints of a run and of the learn mode's progress, made
// of the sentences of programs/progress_texts.h, a line each.
namespace programs {

// What --summary prints once the learner has ended the quiz: the final
// count and percentage as the score panel showed them, then the nations
// answered wrongly at least once, in the order of their first miss, each
// with its capital.
// In a kind of question other than the drill's own, the score's line
// begins with the kind's name: "Nation of the capital: 3 correct out of 4,
// for a score of 75 %.".
std::string summaryText(const engine::Edition& edition, const engine::RunResult& result,
                        engine::QuestionKind kind = engine::QuestionKind::kCapitalOf);

// What --summary adds in the learn mode: the progress at the end of the
// run, the nations moved up and those met for the first time, by name, and
// what is left of today's lesson or when to come back.
std::string learnSummaryText(const engine::Edition& edition, const engine::RunResult& result,
                             int today);

// What --progress prints: where the progress is kept and the learner's
// day, then every nation with its state, interval, due day (relative to
// `today`) and capital: those due first, the most overdue first, then by
// due day, then the new ones; the nations kept that the edition does not
// hold; then the counts and the lesson.
std::string progressTable(const engine::Edition& edition, const engine::StoredProgress& stored,
                          const engine::ProgressCounts& counts, int today,
                          const std::string& keptIn);

}  // namespace programs
