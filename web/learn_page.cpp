// What a learn page asks of the drill's module beside the drill itself: its
// progress table and counts, the progress as a file, the merge of a file
// and the setting of new nations a day (web/page/learn-panel.mjs). Each
// reads the page's storage anew and hands back JSON or text; the rules, the
// counts and the format are the engine's.

#include "web/learn_page.h"

#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "console/clock.h"
#include "engine/progress_codec.h"
#include "programs/progress_texts.h"
#include "web/page_data.h"
#include "web/page_progress.h"

namespace {

const engine::Edition* learned = nullptr;
std::string room;

int learnerToday() {
  return console::SystemClock().localDay();
}

// Held until the next call, for the page to read.
const char* handedOver(std::string text) {
  static std::string held;
  held = std::move(text);
  return held.c_str();
}

}  // namespace

namespace web {

void learnPageOf(const engine::Edition& edition) {
  learned = &edition;
}

}  // namespace web

// The progress as the table and the panel show it (web::progressJson).
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_progress() {
  if (learned == nullptr) return "null";
  engine::ProgressProblem problem;
  const auto stored = web::storedProgress(*learned, problem);
  // What cannot be read, the drill plays afresh: the table shows it so.
  const engine::StoredProgress shown =
      stored ? *stored : engine::freshProgress(static_cast<int>(learned->nations.size()));
  return handedOver(web::progressJson(*learned, shown, stored.has_value(), learnerToday()));
}

// The progress as the terminal's file holds it, version 2; empty when what
// is stored cannot be read.
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_progress_file() {
  if (learned == nullptr) return "";
  engine::ProgressProblem problem;
  const auto stored = web::storedProgress(*learned, problem);
  std::string failure;
  const auto text = stored ? engine::writeProgress(*stored, *learned, failure) : std::nullopt;
  return handedOver(text.value_or(""));
}

// Room for a text of `bytes` bytes and its closing 0, which the page fills
// in for geovanta_progress_merge and geovanta_set_new_per_day.
extern "C" EMSCRIPTEN_KEEPALIVE char* geovanta_progress_room(int bytes) {
  room.assign(static_cast<std::size_t>(bytes < 0 ? 0 : bytes) + 1, '\0');
  return room.data();
}

// Merges the progress text in the room (any form the codec reads) into the
// stored one, nation by nation, the one answered later winning, and stores
// the result: what changed (web::mergeJson), or why the text cannot be read
// (web::problemJson); what is stored now that cannot be read is one too.
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_progress_merge() {
  if (learned == nullptr) return "null";
  engine::ProgressProblem problem;
  const auto theirs = engine::readProgress(room.c_str(), *learned, problem);
  if (!theirs) return handedOver(web::problemJson(problem));
  auto mine = web::storedProgress(*learned, problem);
  if (!mine) {
    return handedOver(
        R"({"said":"The progress kept here cannot be read, so nothing was loaded.","reload":false})");
  }
  const bool settingTaken = !mine->newPerDay && theirs->newPerDay;
  const engine::MergeOutcome outcome = engine::mergeProgress(*mine, *theirs, *learned);
  const bool changed = !outcome.taken.empty() || !outcome.added.empty() || settingTaken ||
                       mine->version < engine::kProgressVersion;
  const bool kept = !changed || web::storeProgress(*mine, *learned);
  return handedOver(web::mergeJson(outcome, kept));
}

// Keeps the new nations a day typed in the room (engine::parseNewPerDay,
// as --new reads them) with the progress, for the runs after this one: what
// the panel says of it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_set_new_per_day() {
  if (learned == nullptr) return "";
  const std::optional<int> count = engine::parseNewPerDay(room.c_str());
  if (!count)
    return handedOver("New nations a day: " + programs::newPerDayRangeText() + ", please.");
  engine::ProgressProblem problem;
  auto stored = web::storedProgress(*learned, problem);
  if (!stored) return "It could not be kept: the progress kept here cannot be read.";
  stored->newPerDay = *count;
  if (!web::storeProgress(*stored, *learned))
    return "It could not be kept: storage is off or full.";
  return handedOver("New nations a day: " + std::to_string(*count) +
                    ", kept with the progress; the next run takes it.");
}
