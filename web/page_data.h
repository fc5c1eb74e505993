#pragma once

#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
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

// The engine's counts of a drill's progress (engine::countProgress):
// nations known, due, met today of the day's limit, never met, in all, the
// next due day (YYYY-MM-DD, null when none) and how many fall due then, and
// whether the day's lesson is done.
std::string countsJson(const engine::ProgressCounts& counts);

// The end screen of a learn run: endJson's, and under "learn" the engine's
// counts at the end (countsJson), the learner's day, the nations moved up
// and those met in the run, by name as shown, and whether every save was
// kept.
std::string learnEndJson(const engine::RunResult& result, const engine::Edition& edition, bool kept,
                         int today);

// The learn page's progress `shown` on the day `today`: that day (null
// when the progress cannot hold it), whether what is stored could be read
// (when not, `shown` is the fresh progress the drill plays with), then
// (when the day is one it holds) the counts and each nation as [name,
// capital, state, interval, due day or "-", days until due or null], in
// the order of engine::dueOrder, and the nations kept that the edition does
// not hold, as [name, "", state, ...] in the order stored.
std::string progressJson(const engine::Edition& edition, const engine::StoredProgress& shown,
                         bool readable, int today);

// What a merge did, as the sentence after the file's name says it
// (engine::mergeText), and whether the storage took the result.
std::string mergeJson(const std::string& said, bool kept);

// Why a file is not loaded, as the sentence after its name says it:
// {"refused":"could not be read (line 2): …"}.
std::string refusedJson(const std::string& refused);

// What the page asks of a file that may be loaded: {"foreign": the
// sentence that most of its nations are another drill's, or null}.
std::string loadCheckJson(const engine::ForeignNations& foreign);

// The page's on-screen keys (web/page_keys.h): for each, its data-key
// name, its label, the code it sends, whether it is the wide one, and the
// screens it acts on by their phase's name, each with what it shows there.
std::string onScreenKeysJson();

// The keys each screen takes, row by row, as the page's buttons send them
// (pageKeyRows): for each, its screen's phase, what its keys do and the
// on-screen keys' names that act for it.
std::string keyRowsJson();

// The page's texts that name keys (pageKeyTexts): help, play and panel.
std::string keyTextsJson(const PageKeyTexts& texts = pageKeyTexts());

// A screen's phase as meaningJson names it: "introduction", "question",
// "panel" or "other".
const char* phaseName(ScreenMeaning::Phase phase);

// A JSON string literal.
std::string jsonString(std::string_view text);

}  // namespace web
