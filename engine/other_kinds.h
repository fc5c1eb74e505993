#pragma once

#include <optional>
#include <string_view>

#include "engine/edition.h"
#include "engine/platform.h"
#include "engine/question_kind.h"

namespace engine {

// One question of a kind beyond the drill's own on nation n, asked and
// answered: the screen cleared to the heading, the question, its options
// or the answer typed, then under them the verdict; the facts say what the
// screen shows and, at the verdict, how the answer was judged (the right
// answer aside, which the caller sets with the score). Whether the answer
// was right, or nothing when the learner ended the quiz, which then has
// ended (endProgram). The facts' wrongInARow counts the wrong answers on n
// before this one: the typed kind's last try gives the capital.
//
// One function for the kinds whose options are nations (the nation of a
// capital, where a nation lies), and one for the capital typed, which the
// flow is handed by the kind (engine/quiz.cpp), so that a program of one
// kind links nothing of the other's (the page's modules:
// web/CMakeLists.txt).
std::optional<bool> askAmongNations(const Edition& edition, const Atlas& atlas, Platform& platform,
                                    QuestionKind kind, std::string_view heading, int n);
std::optional<bool> askTypedCapital(const Edition& edition, const Atlas& atlas, Platform& platform,
                                    QuestionKind kind, std::string_view heading, int n);

}  // namespace engine
