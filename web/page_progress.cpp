#include "web/page_progress.h"

#include <emscripten.h>

#include <cstddef>

#include "engine/progress_codec.h"
#include "web/page_protocol.h"

// The page's side is Module.geovanta.progress (web/page/drill.mjs). A
// nation's progress crosses as one number, its due day times 8 plus its box
// (0 for a nation not stored: new).

// clang-format off
EM_JS(int, geovanta_progress_read, (), {
  return Module.geovanta.progress.read();
});
EM_JS(int, geovanta_progress_of, (const char* name), {
  return Module.geovanta.progress.of(UTF8ToString(name));
});
EM_JS(int, geovanta_progress_write, (const char* name, int box, int due), {
  return Module.geovanta.progress.write(UTF8ToString(name), box, due) ? 1 : 0;
});
// clang-format on

namespace web {

namespace {

namespace protocol = web::protocol;

constexpr int kBoxBits = protocol::kBoxBits;

// Until the page's storage holds the progress codec's text, the page keeps
// the boxes of the first version: read as the codec reads that version,
// and written as the box whose interval the nation's reaches. A nation
// missed is written in box 1 due that day, and so read back: box 1 due
// `today` or before is a miss on its due day.
engine::NationProgress unpacked(int packed, int today) {
  const int box = packed % kBoxBits;
  const int due = packed / kBoxBits;
  if (box == 0) return {};
  if (box == 1 && due <= today) return {0, due, due, due};
  return engine::fromVersion1(box, due);
}

int boxOf(const engine::NationProgress& progress) {
  constexpr int kBoxFrom[] = {3, 7, 16, 35};  // the first version's intervals of boxes 2 to 5
  int box = 1;
  for (const int from : kBoxFrom) box += progress.interval >= from ? 1 : 0;
  return box;
}

}  // namespace

engine::ProgressStore::Loaded PageProgress::load() {
  // The page has put aside what it could not read: the drill starts afresh.
  geovanta_progress_read();
  Loaded loaded{.readable = true, .progress = {}, .problem = {}};
  loaded.progress.reserve(edition_.nations.size());
  for (const engine::NationRow& nation : edition_.nations) {
    const std::string name(nation.name);
    loaded.progress.push_back(unpacked(geovanta_progress_of(name.c_str()), today_));
  }
  return loaded;
}

void PageProgress::save(int n, const engine::ProgressChange& change) {
  const std::string name(edition_.nations[static_cast<std::size_t>(n - 1)].name);
  geovanta_progress_read();
  const engine::NationProgress next =
      engine::changed(unpacked(geovanta_progress_of(name.c_str()), today_), change);
  if (geovanta_progress_write(name.c_str(), boxOf(next), next.due) == 0) kept_ = false;
}

engine::ProgressCounts storedProgressCounts(const engine::Edition& edition, int today) {
  PageProgress store(edition, today);
  return engine::countProgress(store.load().progress, today,
                               engine::learn_rules::kDefaultNewPerDay);
}

}  // namespace web
