#pragma once

#include <span>
#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/quiz.h"

// What --summary prints once the learner has ended the quiz: the final
// count and percentage as the score panel showed them, then the nations
// answered wrongly at least once, in the order of their first miss, each
// with its capital.
namespace programs {

std::string summaryText(const engine::Edition& edition, const engine::RunResult& result);

// The learn mode's progress in one line: "Progress: 3 of 52 nations known,
// 2 due today, 40 new."
std::string progressLineText(std::span<const engine::NationProgress> progress, int today);

// What --summary adds in the learn mode: the progress at the end of the run
// on the day `today`, and how many nations moved up a box in the run.
std::string learnSummaryText(const engine::RunResult& result, int today);

// What --progress prints: where the progress is kept, the progress line,
// then every nation with its capital, box, state and next due day.
std::string progressTable(const engine::Edition& edition,
                          std::span<const engine::NationProgress> progress, int today,
                          const std::string& keptIn);

}  // namespace programs
