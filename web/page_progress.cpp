#include "web/page_progress.h"

#include <emscripten.h>

#include <cstddef>

#include "console/calendar.h"

// The page's side is Module.geovanta.progress (web/page/progress.mjs): the
// stored text, read and written whole.

// clang-format off
// The stored text's length in UTF-8, -1 when nothing is stored; the text is
// held until geovanta_progress_copy takes it.
EM_JS(int, geovanta_progress_read, (), {
  const text = Module.geovanta.progress.read();
  Module.geovanta.progressText = text;
  return text === null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, geovanta_progress_copy, (char* out, int size), {
  stringToUTF8(Module.geovanta.progressText, out, size);
});
EM_JS(int, geovanta_progress_write, (const char* text, int keepBefore), {
  return Module.geovanta.progress.write(UTF8ToString(text), keepBefore !== 0) ? 1 : 0;
});
EM_JS(int, geovanta_progress_unreadable, (), {
  return Module.geovanta.progress.unreadable() ? 1 : 0;
});
// What the learner must know before the drill begins: whether the learner's
// day is one the progress can keep, and the day's number of new nations.
// And what the drill says of a value of before that it changed beyond its
// form (engine::blankNamesText), "" when nothing.
EM_JS(void, geovanta_progress_loaded, (int storable, int newPerDay, const char* note), {
  Module.geovanta.progress.loaded(
      {storable: storable !== 0, newPerDay: newPerDay, note: UTF8ToString(note)});
});
// clang-format on

namespace web {

namespace {

// The stored text, if any; `tooLarge` and nothing for one longer than a
// progress may be, which is never copied into the module.
std::optional<std::string> storedText(bool& tooLarge) {
  const int size = geovanta_progress_read();
  const auto bytes = static_cast<std::size_t>(size);
  tooLarge = size >= 0 && bytes > engine::progress_limits::kMostBytes;
  if (size < 0 || tooLarge) return std::nullopt;
  std::string text(bytes + 1, '\0');
  geovanta_progress_copy(text.data(), size + 1);
  text.resize(bytes);
  return text;
}

// The stored progress, or, when it cannot be read, all new once the page
// has put it aside; nothing when it could not put it aside, and the page
// must then write nothing.
std::optional<engine::StoredProgress> progressToChange(const engine::Edition& edition) {
  engine::ProgressProblem problem;
  if (auto stored = storedProgress(edition, problem)) return stored;
  if (geovanta_progress_unreadable() == 0) return std::nullopt;
  return engine::freshProgress(edition.nationCount());
}

}  // namespace

std::optional<engine::StoredProgress> storedProgress(const engine::Edition& edition,
                                                     engine::ProgressProblem& problem) {
  bool tooLarge = false;
  const std::optional<std::string> text = storedText(tooLarge);
  if (tooLarge) {
    problem = {0, engine::tooLargeText()};
    return std::nullopt;
  }
  if (!text) return engine::freshProgress(edition.nationCount());
  return engine::readProgress(*text, edition, problem);
}

bool storeProgress(const engine::StoredProgress& progress, const engine::Edition& edition,
                   std::string& problem) {
  const std::optional<std::string> text = engine::writeProgress(progress, edition, problem);
  if (!text) return false;
  const bool earlier = progress.version < engine::kProgressVersion;
  return geovanta_progress_write(text->c_str(), earlier ? 1 : 0) != 0;
}

engine::ProgressStore::Loaded PageProgress::load() {
  const std::optional<engine::StoredProgress> stored = progressToChange(edition_);
  Loaded loaded{.readable = true, .progress = {}, .problem = {}, .newPerDay = {}};
  std::string note;
  if (stored) {
    loaded.progress = stored->nations;
    loaded.newPerDay = stored->newPerDay;
    // Said by the page as it comes, a sentence of its own.
    if (stored->blankNamesDropped > 0) {
      note = "Note: " + engine::blankNamesText(stored->blankNamesDropped) + ".";
    }
  } else {
    loaded.progress.resize(edition_.nations.size());
  }
  geovanta_progress_loaded(console::isStoredDay(today_) ? 1 : 0,
                           engine::newPerDayOf(loaded.newPerDay), note.c_str());
  return loaded;
}

void PageProgress::save(int n, const engine::ProgressChange& change) {
  std::optional<engine::StoredProgress> stored;
  if (console::isStoredDay(today_)) stored = progressToChange(edition_);
  if (!stored) {
    kept_ = false;
    return;
  }
  engine::NationProgress& nation = stored->nations[static_cast<std::size_t>(n - 1)];
  nation = engine::changed(nation, change);
  std::string problem;
  if (!storeProgress(*stored, edition_, problem)) kept_ = false;
}

engine::ProgressCounts storedProgressCounts(const engine::Edition& edition, int today) {
  engine::ProgressProblem problem;
  const std::optional<engine::StoredProgress> stored = storedProgress(edition, problem);
  const engine::StoredProgress shown =
      stored ? *stored : engine::freshProgress(edition.nationCount());
  return engine::countProgress(shown.nations, today, engine::newPerDayOf(shown.newPerDay));
}

}  // namespace web
