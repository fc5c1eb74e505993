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

// The accessible layer's content for one screen; its options none where
// `options` is false (a question answered by typing).
std::string meaningJson(const ScreenMeaning& meaning, bool options = true);

// The same for a screen of a kind beyond the drill's own: meaningJson's,
// and "kind" with the kind's name (engine::kindName) and what it says
// besides: for where a nation lies the places, their marks as [x, y],
// their words ("placeWords") and the map's words for them ("mapWords"); for the capital typed the
// answer ("typed") and its row ("kindRows": "answer"); at the panel the nation the map shows
// ("shown", 0 for none), whether it names its capital ("named"), what a screen reader is told of
// the answer ("answered"), and the verdict's last row and length ("kindRows": "verdictEnd",
// "verdictLength").
std::string kindMeaningJson(const KindScreenMeaning& read);

// The end screen, in the words of programs/progress_texts.h as the
// terminal's --summary has them: the score, each nation missed with its
// capital, and what to say when none was.
std::string endJson(const engine::RunResult& result, const engine::Edition& edition);

// The end screen of a learn run: endJson's, and under "learn" what the
// terminal's --summary adds, sentence by sentence ("said": the progress,
// the nations moved up and met, the lesson or when to come back, on the
// learner's day `today`), and whether every save was kept.
std::string learnEndJson(const engine::RunResult& result, const engine::Edition& edition, bool kept,
                         int today);

// The chooser's line of a drill's progress: {"said": ...}, "Not started."
// for progress all new, the progress sentence, or that what is stored
// cannot be read (no counts).
std::string chooserLineJson(const engine::ProgressCounts* counts);

// The learn page's progress `shown` on the day `today`: that day (null
// when the progress cannot hold it), what the table's heading says (the
// progress, the day and the lesson, in the words of --progress; or that
// the clock is outside the days kept, or that what is stored could not be
// read, `shown` then being the fresh progress the drill plays with), and,
// when the day is one it holds, each nation as [name, capital, state,
// interval, due day] in the words of --progress, in the order of
// engine::dueOrder, the capital only once the nation is known; and the
// nations kept that the edition does not hold, in the order stored.
std::string progressJson(const engine::Edition& edition, const engine::StoredProgress& shown,
                         bool readable, int today);

// What the learn page's panel says of a file the learner loads, each a
// sentence with {file} where the page puts the file's name: what a merge
// did (`said`, the words of engine::mergeText after the name), and whether
// the page starts again to take it ("reload"); why the file is not loaded
// ({"refused": ...}, `refused` the words after its name); and, for a file
// that may be loaded, the question the page asks first, which says when
// most of its nations are another drill's ({"question": ...}).
std::string mergeJson(const std::string& said, bool kept);
std::string refusedJson(const std::string& refused);
std::string loadCheckJson(const engine::ForeignNations& foreign);

// The page's on-screen keys (web/page_keys.h): for each, its data-key
// name, its label, the code it sends, whether it is the wide one, and the
// screens it acts on by their phase's name, each with what it shows there.
std::string onScreenKeysJson(std::span<const engine::ScreenKeyRow> rows = engine::kScreenKeys);

// The keys each screen takes, row by row, as the page's buttons send them
// (pageKeyRows): for each, its screen's phase, what its keys do and the
// on-screen keys' names that act for it.
std::string keyRowsJson(std::span<const engine::ScreenKeyRow> rows = engine::kScreenKeys);

// The page's texts that name keys (pageKeyTexts): help, play and panel.
std::string keyTextsJson(const PageKeyTexts& texts = pageKeyTexts());

// A screen's phase as meaningJson names it: "introduction", "question",
// "panel" or "other".
const char* phaseName(ScreenMeaning::Phase phase);

// A JSON string literal.
std::string jsonString(std::string_view text);

}  // namespace web
