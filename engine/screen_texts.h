#pragma once

// The engine's own texts and the places on the screen they stand, for the
// engine that prints them and for whatever reads its screens back (the web
// edge's accessible layer, the tests).

#include <string_view>

namespace engine::screen_texts {

// The introduction's last line, alone on its row.
inline constexpr std::string_view kStrikeAnyKey = "Strike any key to begin ...";
inline constexpr int kStrikeAnyKeyRow = 24;

// The question screen: the question fills a row of its own; the nation's
// name and the answer range follow, then an empty row and the options.
inline constexpr std::string_view kQuestion = "Which of the following is the capital of";
inline constexpr std::string_view kAnswerRange = " (1-5)?";
inline constexpr int kOptionCount = 5;
// An option row: blanks to this column, the number with its blanks, the
// dash, then the option's text.
inline constexpr int kOptionTab = 5;
inline constexpr std::string_view kOptionDash = "- ";
// From the first option's row: the options and an empty row, then the key
// typed; an empty row, then the verdict.
inline constexpr int kKeyRowAfterFirstOption = kOptionCount + 1;
inline constexpr int kVerdictRowAfterKey = 2;

inline constexpr std::string_view kRight = "That is correct.";
inline constexpr std::string_view kWrong = "Sorry, that is not correct.";

// The other kinds' questions, each a sentence on a row where it fits, else
// its first words on a row and the rest run into the rows after by words:
// "Of which nation is Bamako the capital (1-5)?", "Where is Mali? (1-5)",
// "Type the capital of Mali, then Enter:". The nation of a capital and
// where a nation lies then show their options as the drill does.
inline constexpr std::string_view kNationOfBefore = "Of which nation is ";
inline constexpr std::string_view kNationOfAfter = " the capital (1-5)?";
inline constexpr std::string_view kWhereIsBefore = "Where is ";
inline constexpr std::string_view kWhereIsAfter = "? (1-5)";
inline constexpr std::string_view kTypeBefore = "Type the capital of ";
inline constexpr std::string_view kTypeAfter = ", then Enter:";
// The typed kind: from the question's last row, an empty row, then the
// answer's row: the prompt, the answer, and while it is typed the cursor;
// an empty row, then the verdict.
inline constexpr int kAnswerRowAfterQuestion = 2;
inline constexpr int kTypedVerdictRowAfterAnswer = 2;
inline constexpr std::string_view kAnswerPrompt = "> ";
inline constexpr char kAnswerCursor = '_';
// Its verdicts besides the drill's: the screen is plain ASCII, so the dash
// of "Right -- it is spelled Ouagadougou." is two hyphens, as the
// introductions write theirs.
inline constexpr std::string_view kOtherNameBefore = "Right -- the table has ";
inline constexpr std::string_view kSpelledBefore = "Right -- it is spelled ";
inline constexpr std::string_view kGivenUpBefore = "Sorry -- the capital is ";
inline constexpr std::string_view kSentenceEnd = ".";

// The score panel: reverse video from column 1 to the column before
// kPanelEnd, then the prompt, its second part on the next row.
inline constexpr std::string_view kCorrectOutOf = "correct out of";
inline constexpr std::string_view kForAScoreOf = "for a score of";
inline constexpr std::string_view kPercent = "%";
inline constexpr int kPanelEnd = 32;
inline constexpr std::string_view kPromptStart = "Strike the SPACE BAR to continue (or ";
inline constexpr std::string_view kPromptEnd = "the X key to end the quiz) ...";

// In the learn mode, the lesson's row stands this many rows below the
// prompt's first: what is left of today's lesson, or that it is done
// (engine/learn_intro.h).
inline constexpr int kLessonRowAfterPrompt = 3;

// The heading's rule under the title lines.
inline constexpr char kRuleCharacter = '*';
inline constexpr int kRuleLength = 40;

}  // namespace engine::screen_texts
