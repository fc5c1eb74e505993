// The work between two key presses: drawing the options, writing a
// question screen into the screen model, and finding the cells that
// changed for the terminal.

#include <benchmark/benchmark.h>

#include "console/random.h"
#include "console/screen_diff.h"
#include "console/text_screen.h"
#include "editions/editions.h"
#include "engine/option_builder.h"
#include "engine/question_screen.h"

namespace {

void BM_BuildOptions(benchmark::State& state) {
  console::Generator generator;
  console::TextScreen screen;
  int n = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(buildOptions(editions::africa, n, generator, screen));
    n = n % 52 + 1;
  }
}
BENCHMARK(BM_BuildOptions);

void BM_QuestionScreenAndDiff(benchmark::State& state) {
  console::Generator generator;
  console::TextScreen screen;
  screen.setWidth(40);
  console::Frame shown = console::frameOf(screen);
  const std::string heading = engine::composeHeading(editions::europe);
  int n = 1;
  for (auto _ : state) {
    const auto options = buildOptions(editions::europe, n, generator, screen);
    engine::showQuestion(editions::europe.nations[static_cast<std::size_t>(n - 1)], options,
                         heading, screen);
    const console::Frame next = console::frameOf(screen);
    benchmark::DoNotOptimize(console::changedRuns(shown, next));
    shown = next;
    n = n % 33 + 1;
  }
}
BENCHMARK(BM_QuestionScreenAndDiff);

// An empty poll compares the whole screen with what the terminal shows.
void BM_UnchangedScreenDiff(benchmark::State& state) {
  console::TextScreen screen;
  screen.setWidth(40);
  screen.printText("Strike any key to begin ...", false);
  const console::Frame shown = console::frameOf(screen);
  for (auto _ : state) {
    benchmark::DoNotOptimize(console::changedRuns(shown, console::frameOf(screen)));
  }
}
BENCHMARK(BM_UnchangedScreenDiff);

}  // namespace

BENCHMARK_MAIN();
