// A drill in the page. The page starts it with the program's name and the
// edition's argument ("" or "today"), and every run is a new start: a fresh
// screen, the generator in its start state, the warm-up from the browser's
// clock, as for a terminal program started anew. An argument "learn" makes
// it the drill's learn page: the learn mode, with the progress kept in the
// page's storage (web/page_progress.h). An argument that names a kind of
// question (engine::kindName: "reverse", "where", "type") asks that kind
// instead of the drill's own.
//
// Built with GEOVANTA_PROGRAM, the module holds that program's editions
// only, and the drill only, in the one kind GEOVANTA_KIND names ("" for the
// drill's own, which then links none of the other kinds' code, nor any
// atlas), for its pages; with GEOVANTA_LEARN_ONLY too, the learn mode and
// the one edition that it names ("" or "today") only, for its learn page.
// Without either, every drill's, in both modes and every kind. With
// GEOVANTA_LEARN_PANEL, it also answers the learn page's panel
// (web/learn_page.cpp).

#include <emscripten.h>

#include <optional>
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

constexpr const web::Drill* drillOf(std::string_view program, std::string_view argument) {
  for (const web::Drill& drill : web::kDrills) {
    if (drill.program == program && drill.argument == argument) return &drill;
  }
  return nullptr;
}

// The kind an argument names, if it names one.
constexpr std::optional<engine::QuestionKind> kindNamed(std::string_view name) {
  for (const engine::QuestionKind kind : engine::kQuestionKinds) {
    if (!name.empty() && engine::kindName(kind) == name) return kind;
  }
  return std::nullopt;
}

// Whether an argument after the program's and the edition's is `word`.
bool hasArgument(int argc, char** argv, std::string_view word) {
  for (int i = 3; i < argc; ++i) {
    if (word == argv[i]) return true;
  }
  return false;
}

#ifdef GEOVANTA_PROGRAM
// Found at compile time, so that a program's drill holds its own editions
// and no others, and asks its one kind. Each edition and atlas by its own
// address, never by its place in web::kDrills, which would bring every
// drill's into the module.
#ifdef GEOVANTA_LEARN_ONLY
constexpr const web::Drill* kClassic = drillOf(GEOVANTA_PROGRAM, GEOVANTA_LEARN_ONLY);
constexpr const web::Drill* kToday = nullptr;
#else
constexpr const web::Drill* kClassic = drillOf(GEOVANTA_PROGRAM, "");
constexpr const web::Drill* kToday = drillOf(GEOVANTA_PROGRAM, "today");
#endif
static_assert(kClassic != nullptr, "no drill of that name");
constexpr engine::QuestionKind kKind =
    kindNamed(GEOVANTA_KIND).value_or(engine::QuestionKind::kCapitalOf);
static_assert(std::string_view(GEOVANTA_KIND).empty() || kindNamed(GEOVANTA_KIND),
              "no kind of that name");
// The drill's own kind asks without the atlas: none is named, so that
// none is linked.
constexpr bool kAtlas = kKind != engine::QuestionKind::kCapitalOf;
constexpr const engine::Edition* kClassicEdition = kClassic->edition;
constexpr const engine::Atlas* kClassicAtlas = kAtlas ? kClassic->atlas : nullptr;
constexpr const engine::Edition* kTodayEdition = kToday ? kToday->edition : nullptr;
constexpr const engine::Atlas* kTodayAtlas = kToday && kAtlas ? kToday->atlas : nullptr;

// The edition and its atlas that the page asks for.
struct Chosen {
  const engine::Edition* edition;
  const engine::Atlas* atlas;
};

Chosen chosenDrill(int argc, char** argv) {
  if (kTodayEdition != nullptr && argc > 2 && std::string_view(argv[2]) == "today") {
    return {kTodayEdition, kTodayAtlas};
  }
  return {kClassicEdition, kClassicAtlas};
}

constexpr engine::QuestionKind chosenKind(int /*argc*/, char** /*argv*/) {
  return kKind;
}
#else
struct Chosen {
  const engine::Edition* edition;
  const engine::Atlas* atlas;
};

Chosen chosenDrill(int argc, char** argv) {
  const web::Drill* drill =
      argc > 1 ? drillOf(argv[1], argc > 2 ? std::string_view(argv[2]) : "") : nullptr;
  if (drill == nullptr) drill = &web::kDrills.front();
  return {drill->edition, drill->atlas};
}

engine::QuestionKind chosenKind(int argc, char** argv) {
  for (int i = 3; i < argc; ++i) {
    if (const auto kind = kindNamed(argv[i])) return *kind;
  }
  return engine::QuestionKind::kCapitalOf;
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
  return hasArgument(argc, argv, "learn");
}

#if defined(GEOVANTA_LEARN_PANEL) && defined(GEOVANTA_LEARN_ONLY)
// A served learn page makes this module for its panel alone, without
// running the drill (noInitialRun): the panel knows its edition from the
// start.
const bool panelEditionKnown = (web::learnPageOf(*kClassicEdition), true);
#endif

}  // namespace

int main(int argc, char** argv) {
  const Chosen drill = chosenDrill(argc, argv);
  const engine::Edition& edition = *drill.edition;
  const engine::QuestionKind kind = chosenKind(argc, argv);
  const bool learn = learnMode(argc, argv);
#ifdef GEOVANTA_LEARN_PANEL
  if (learn) web::learnPageOf(edition);
#endif
  // The drill's own kind is described, and asked, without the atlas.
  const bool otherKind = kind != engine::QuestionKind::kCapitalOf;
  for (;;) {
    console::TextScreen screen;
    engine::ScreenFacts facts;
    web::PageDisplay display(screen, facts, edition, web::describerOf(kind),
                             otherKind ? drill.atlas : nullptr);
    web::PageKeyboard keyboard;
    console::SystemClock clock;
    console::LinearCongruential generator;
    web::PageEnd end;
    engine::Platform platform{screen, facts, display, keyboard, clock, generator, end};
    // One call of each entry point, so that the optimizer takes them into
    // main; a module of one kind keeps only that kind's.
    std::string endScreen;
    if (learn) {
      const int today = clock.localDay();
      web::PageProgress store(edition, today);
      engine::ProgressStore::Loaded loaded = store.load();
      const int newPerDay = engine::newPerDayOf(loaded.newPerDay);
      const engine::RunResult result =
          otherKind
              ? engine::learnQuiz(edition, *drill.atlas, platform, store,
                                  std::move(loaded.progress), newPerDay, kind)
              : engine::learnQuiz(edition, platform, store, std::move(loaded.progress), newPerDay);
      endScreen = web::learnEndJson(result, edition, store.kept(), today);
    } else {
      const engine::RunResult result = otherKind
                                           ? engine::runQuiz(edition, *drill.atlas, platform, kind)
                                           : engine::runQuiz(edition, platform);
      endScreen = web::endJson(result, edition);
    }
    web::showEndAndWait(endScreen);
  }
}
