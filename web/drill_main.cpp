// A drill in the page. The page starts it with the edition's argument ("" or
// "today"), and every run is a new start: a fresh screen, the generator in
// its start state, the warm-up from the browser's clock, as for a terminal
// program started anew.

#include <string_view>

#include "console/clock.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "engine/quiz.h"
#include "web/browser_platform.h"
#include "web/drills.h"
#include "web/page_data.h"

#ifndef GEOVANTA_PROGRAM
#error "GEOVANTA_PROGRAM must name the drill's program"
#endif

namespace {

// Found at compile time, so that a program's drill holds its own editions
// and no others.
constexpr const engine::Edition* editionOf(std::string_view argument) {
  for (const web::Drill& drill : web::kDrills) {
    if (drill.program == GEOVANTA_PROGRAM && drill.argument == argument) return drill.edition;
  }
  return nullptr;
}
constexpr const engine::Edition* kClassic = editionOf("");
constexpr const engine::Edition* kToday = editionOf("today");
static_assert(kClassic != nullptr, "no drill of that name");

const engine::Edition& chosenEdition(int argc, char** argv) {
  if (kToday != nullptr && argc > 1 && std::string_view(argv[1]) == "today") return *kToday;
  return *kClassic;
}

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
