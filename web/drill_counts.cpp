// Each drill's progress as the page's storage holds it, counted as that
// drill's learn page counts it (the same load of the page's storage and the
// engine's count), so that the chooser and the drill never say two things:
// the whole of the served chooser's module, and part of the module with
// every drill, whose file holds the chooser too. The page calls it for each
// drill it lists, by the drill's place in web::kDrills (the order of the
// site's drills.json).

#include <emscripten.h>

#include <cstddef>
#include <string>

#include "console/clock.h"
#include "web/drills.h"
#include "web/page_data.h"
#include "web/page_progress.h"

// The drill's line of progress as JSON (web::chooserLineJson), or null for
// a drill there is not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* geovanta_drill_counts(int drill) {
  static std::string line;
  if (drill < 0 || static_cast<std::size_t>(drill) >= web::kDrills.size()) return "null";
  console::SystemClock clock;
  const engine::Edition& edition = *web::kDrills[static_cast<std::size_t>(drill)].edition;
  engine::ProgressProblem problem;
  const auto stored = web::storedProgress(edition, problem);
  if (!stored) {
    line = web::chooserLineJson(nullptr);
  } else {
    const engine::ProgressCounts counts = engine::countProgress(
        stored->nations, clock.localDay(), engine::newPerDayOf(stored->newPerDay));
    line = web::chooserLineJson(&counts);
  }
  return line.c_str();
}
