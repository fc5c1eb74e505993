#pragma once

#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/quiz.h"
#include "web/page_keys.h"
#include "web/screen_meaning.h"

namespace web {

// What the page's script is handed, as JSON text.

// The accessible layer's content for one screen.
std::string meaningJson(const ScreenMeaning& meaning);

// The end screen: the counters, the score in whole per cent (truncated, as
// the panel shows it; absent when nothing was answered) and the nations
// missed with their capitals.
std::string endJson(const engine::RunResult& result, const engine::Edition& edition);

// The end screen of a learn run: endJson's, and under "learn" the engine's
// counts at the end (nations known, due, met today of the day's limit, never
// met, in all, the next due day and how many fall due then, whether the
// day's lesson is done), the nations moved up and those met in the run, by
// name, and whether every save was kept.
std::string learnEndJson(const engine::RunResult& result, const engine::Edition& edition,
                         bool kept);

// Progress counted: nations known, due today, new and in all.
std::string progressCountsJson(const engine::ProgressCounts& counts);

// The edition's nations for the learn page's progress table: each one's
// name and capital, in table order.
std::string nationsJson(const engine::Edition& edition);

// The page's on-screen keys (web/page_keys.h): for each, its data-key
// name, its label, the code it sends, and the screens it acts on by their
// phase's name, each with what it shows there.
std::string onScreenKeysJson();

// The keys each screen takes, row by row, as the page's texts name them
// (keyRowLabels): for each, its screen's phase, what its keys do and their
// labels, none where any key does.
std::string keyRowsJson();

// A screen's phase as meaningJson names it: "introduction", "question",
// "panel" or "other".
const char* phaseName(ScreenMeaning::Phase phase);

// A JSON string literal.
std::string jsonString(std::string_view text);

}  // namespace web
