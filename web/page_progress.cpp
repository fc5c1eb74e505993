#include "web/page_progress.h"

#include <emscripten.h>

#include <cstddef>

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

engine::NationProgress unpacked(int packed) {
  return {packed % kBoxBits, packed / kBoxBits};
}

}  // namespace

engine::ProgressStore::Loaded PageProgress::load() {
  // The page has put aside what it could not read: the drill starts afresh.
  geovanta_progress_read();
  Loaded loaded{.readable = true, .progress = {}, .problem = {}};
  loaded.progress.reserve(edition_.nations.size());
  for (const engine::NationRow& nation : edition_.nations) {
    const std::string name(nation.name);
    loaded.progress.push_back(unpacked(geovanta_progress_of(name.c_str())));
  }
  return loaded;
}

void PageProgress::save(int n, const engine::ProgressChange& change) {
  const std::string name(edition_.nations[static_cast<std::size_t>(n - 1)].name);
  geovanta_progress_read();
  const engine::NationProgress next =
      engine::changed(unpacked(geovanta_progress_of(name.c_str())), change);
  if (geovanta_progress_write(name.c_str(), next.box, next.due) == 0) kept_ = false;
}

engine::ProgressCounts storedProgressCounts(const engine::Edition& edition, int today) {
  PageProgress store(edition);
  return engine::countProgress(store.load().progress, today);
}

}  // namespace web
