#pragma once

#include <string>

#include "engine/edition.h"
#include "engine/quiz.h"

// What --summary prints once the learner has ended the quiz: the final
// count and percentage as the score panel showed them, then the nations
// answered wrongly at least once, in the order of their first miss, each
// with its capital.
namespace programs {

std::string summaryText(const engine::Edition& edition, const engine::RunResult& result);

}  // namespace programs
