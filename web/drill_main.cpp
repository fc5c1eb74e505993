// A drill in the page. The page starts it with the program's name and the
// edition's argument ("" or "today"), and every run is a new start: a fresh
// screen, the generator in its start state, the warm-up from the browser's
// clock, as for a terminal program started anew.
//
// Built with GEOVANTA_PROGRAM, the module holds that program's editions
// only; without it, every drill's.

#include <string_view>

#include "console/clock.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "engine/quiz.h"
#include "web/browser_platform.h"
#include "web/drills.h"
#include "web/page_data.h"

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
constexpr const engine::Edition* kClassic = editionOf(GEOVANTA_PROGRAM, "");
constexpr const engine::Edition* kToday = editionOf(GEOVANTA_PROGRAM, "today");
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

}  // namespace

int main(int argc, char** argv) {
  const engine::Edition& edition = chosenEdition(argc, argv);
  for (;;) {
    console::TextScreen screen;
    web::PageDisplay display(screen, edition);
    web::PageKeyboard keyboard;
    console::SystemClock clock;
    console::LinearCongruential generator;
    web::PageEnd end;
    engine::Platform platform{screen, display, keyboard, clock, generator, end};
    const engine::RunResult result = engine::runQuiz(edition, platform);
    web::showEndAndWait(web::endJson(result, edition));
  }
}
