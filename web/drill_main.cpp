// A drill in the page. The page starts it with the program's name and the
// edition's argument ("" or "today"), and every run is a new start: a fresh
// screen, the generator in its start state, the warm-up from the browser's
// clock, as for a terminal program started anew. A third argument "learn"
// makes it the drill's learn page: the learn mode, with the progress kept in
// the page's storage (web/page_progress.h).
//
// Built with GEOVANTA_PROGRAM, the module holds that program's editions
// only, and the drill only, for its pages; with GEOVANTA_LEARN_ONLY too, the
// learn mode and the one edition that it names ("" or "today") only, for
// its learn page. Without either, every drill's, in both modes. With
// GEOVANTA_LEARN_PANEL, it also answers the learn page's panel
// (web/learn_page.cpp).

#include <emscripten.h>

#include <string>
#include <string_view>
#include <utility>

#include "console/clock.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "engine/quiz.h"
#include "web/browser_platform.h"
#include "web/drills.h"
#include "web/learn_page.h"
#include "web/page_data.h"
#include "web/page_progress.h"

namespace {

constexpr const engine::Edition* editionOf(std::string_view program, std::string_view argument) {
  for (const web::Drill& drill : web::kDrills) {
    if (drill.program == program && drill.argument == argument) return drill.edition;
  }
  return nullptr;
}

#ifdef GEOVANTA_PROGRAM
// Found at compile time, so that a program's drill holds its own editions
// and no others.
#ifdef GEOVANTA_LEARN_ONLY
constexpr const engine::Edition* kClassic = editionOf(GEOVANTA_PROGRAM, GEOVANTA_LEARN_ONLY);
constexpr const engine::Edition* kToday = nullptr;
#else
constexpr const engine::Edition* kClassic = editionOf(GEOVANTA_PROGRAM, "");
constexpr const engine::Edition* kToday = editionOf(GEOVANTA_PROGRAM, "today");
#endif
static_assert(kClassic != nullptr, "no drill of that name");

const engine::Edition& chosenEdition(int argc, char** argv) {
  if (kToday != nullptr && argc > 2 && std::string_view(argv[2]) == "today") return *kToday;
  return *kClassic;
}
#else
const engine::Edition& chosenEdition(int argc, char** argv) {
  const engine::Edition* edition =
      argc > 1 ? editionOf(argv[1], argc > 2 ? std::string_view(argv[2]) : "") : nullptr;
  return edition != nullptr ? *edition : *web::kDrills.front().edition;
}
#endif

#if defined(GEOVANTA_LEARN_ONLY)
constexpr bool kDrill = false;
constexpr bool kLearn = true;
#elif defined(GEOVANTA_PROGRAM)
constexpr bool kDrill = true;
constexpr bool kLearn = false;
#else
constexpr bool kDrill = true;
constexpr bool kLearn = true;
#endif

bool learnMode(int argc, char** argv) {
  if (!kDrill || !kLearn) return kLearn;
  return argc > 3 && std::string_view(argv[3]) == "learn";
}

#if defined(GEOVANTA_LEARN_PANEL) && defined(GEOVANTA_LEARN_ONLY)
// A served learn page makes this module for its panel alone, without
// running the drill (noInitialRun): the panel knows its edition from the
// start.
const bool panelEditionKnown = (web::learnPageOf(*kClassic), true);
#endif

}  // namespace

int main(int argc, char** argv) {
  const engine::Edition& edition = chosenEdition(argc, argv);
  const bool learn = learnMode(argc, argv);
#ifdef GEOVANTA_LEARN_PANEL
  if (learn) web::learnPageOf(edition);
#endif
  for (;;) {
    console::TextScreen screen;
    engine::ScreenFacts facts;
    web::PageDisplay display(screen, facts, edition);
    web::PageKeyboard keyboard;
    console::SystemClock clock;
    console::LinearCongruential generator;
    web::PageEnd end;
    engine::Platform platform{screen, facts, display, keyboard, clock, generator, end};
    // One call of each wait, so that the optimizer takes them into main.
    std::string endScreen;
    if (learn) {
      const int today = clock.localDay();
      web::PageProgress store(edition, today);
      engine::ProgressStore::Loaded loaded = store.load();
      const engine::RunResult result =
          engine::learnQuiz(edition, platform, store, std::move(loaded.progress),
                            engine::newPerDayOf(loaded.newPerDay));
      endScreen = web::learnEndJson(result, edition, store.kept(), today);
    } else {
      endScreen = web::endJson(engine::runQuiz(edition, platform), edition);
    }
    web::showEndAndWait(endScreen);
  }
}
