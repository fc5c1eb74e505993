// What a learn page asks of the drill's module beside the drill itself: its
// progress table and counts, the progress as a file, the check and the
// merge of a file and the setting of new nations a day
// (web/page/learn-panel.mjs). Each
// reads the page's storage anew and hands back JSON or text; the rules, the
// counts and the format are the engine's.

#include "web/learn_page.h"

#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/clock.h"
#include "engine/progress_codec.h"
#include "programs/progress_texts.h"
#include "web/page_data.h"
#include "web/page_progress.h"

namespace {

const engine::Edition* learned = nullptr;
std::string room;
bool roomTooLarge = false;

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
// in for geovanta_progress_check, geovanta_progress_merge and
// geovanta_set_new_per_day; none (null) for more than a progress may be,
// which the page then never copies in, and the first two say why.
extern "C" EMSCRIPTEN_KEEPALIVE char* geovanta_progress_room(int bytes) {
  std::string().swap(room);  // the room of before given back
  roomTooLarge = bytes < 0 || static_cast<std::size_t>(bytes) > engine::progress_limits::kMostBytes;
  if (roomTooLarge) return nullptr;
  room.assign(static_cast<std::size_t>(bytes) + 1, '\0');
  return room.data();
}

namespace {

// The copy in the room, checked as the terminal's --import checks it; nothing
// when it is not to be loaded, with `refused` saying why, as the sentence
// after the file's name.
std::optional<engine::StoredProgress> roomProgress(std::string& refused) {
  engine::ProgressProblem problem{0, engine::tooLargeText()};
  const std::string_view text(room.data(), room.empty() ? 0 : room.size() - 1);
  auto theirs = roomTooLarge ? std::nullopt : engine::readProgress(text, *learned, problem);
  if (!theirs) {
    refused = "could not be read" +
              (problem.line > 0 ? " (line " + std::to_string(problem.line) + ")" : std::string()) +
              ": " + problem.message;
    return std::nullopt;
  }
  if (std::string after = engine::answeredAfterText(*theirs, *learned, learnerToday());
      !after.empty()) {
    refused = "is not loaded: " + after;
    return std::nullopt;
  }
  return theirs;
}

}  // namespace

// Whether the copy in the room may be loaded, before the page asks the
// learner: why not (web::refusedJson), or whether most of its nations are
// another drill's (web::loadCheckJson).
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_progress_check() {
  if (learned == nullptr) return "null";
  std::string refused;
  const auto theirs = roomProgress(refused);
  if (!theirs) return handedOver(web::refusedJson(refused));
  return handedOver(web::loadCheckJson(engine::foreignNations(*theirs)));
}

// Merges the progress text in the room (any form the codec reads) into the
// stored one, nation by nation, the one answered later winning, and stores
// the result: what changed (web::mergeJson), or why nothing did
// (web::refusedJson): a copy that is not to be loaded, a stored progress
// that cannot be read, a merge past a limit of the progress.
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_progress_merge() {
  if (learned == nullptr) return "null";
  std::string refused;
  const auto theirs = roomProgress(refused);
  if (!theirs) return handedOver(web::refusedJson(refused));
  engine::ProgressProblem problem;
  auto mine = web::storedProgress(*learned, problem);
  if (!mine)
    return handedOver(web::refusedJson("is not loaded: the progress kept here cannot be read"));
  const bool settingTaken = !mine->newPerDay && theirs->newPerDay;
  const engine::MergeOutcome outcome = engine::mergeProgress(*mine, *theirs, *learned);
  const bool changed = !outcome.taken.empty() || !outcome.added.empty() || settingTaken ||
                       mine->version < engine::kProgressVersion;
  std::string failure;
  const bool kept = !changed || web::storeProgress(*mine, *learned, failure);
  if (!failure.empty())
    return handedOver(web::refusedJson("is not loaded: merged here, " + failure));
  std::string said = engine::mergeText(outcome);
  const int dropped = theirs->blankNamesDropped + mine->blankNamesDropped;
  if (dropped > 0) said += "; " + engine::blankNamesText(dropped);
  return handedOver(web::mergeJson(said, kept));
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
  std::string refused;
  if (!web::storeProgress(*stored, *learned, refused)) {
    return "It could not be kept: storage is off or full.";
  }
  return handedOver("New nations a day: " + std::to_string(*count) +
                    ", kept with the progress; the next run takes it.");
}
