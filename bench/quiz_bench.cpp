// The work between two key presses: drawing the options, writing a
// question screen into the screen model, and finding the cells that
// changed for the terminal; and the engine's whole question cycle.

#include <benchmark/benchmark.h>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/editions.h"
#include "engine/option_builder.h"
#include "engine/platform.h"
#include "engine/question_screen.h"
#include "engine/quiz.h"
#include "support/fakes.h"
#include "terminal/screen_diff.h"

namespace {

void BM_BuildOptions(benchmark::State& state) {
  console::Generator generator;
  console::TextScreen screen;
  int n = 1;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(buildOptions(editions::africa, n, generator, screen));
    n = n % 52 + 1;
  }
}
BENCHMARK(BM_BuildOptions);

void BM_QuestionScreenAndDiff(benchmark::State& state) {
  console::Generator generator;
  console::TextScreen screen;
  screen.setWidth(40);
  terminal::Frame shown = terminal::frameOf(screen);
  const std::string heading = engine::composeHeading(editions::europe);
  int n = 1;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const auto options = buildOptions(editions::europe, n, generator, screen);
    engine::showQuestion(editions::europe.nations[static_cast<std::size_t>(n - 1)], options,
                         heading, screen);
    const terminal::Frame next = terminal::frameOf(screen);
    benchmark::DoNotOptimize(terminal::changedRuns(shown, next));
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
  const terminal::Frame shown = terminal::frameOf(screen);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(terminal::changedRuns(shown, terminal::frameOf(screen)));
  }
}
BENCHMARK(BM_UnchangedScreenDiff);

struct Stop {};

// Answers each question with the next digit and goes on at each panel; one
// benchmark iteration per question, until the benchmark has enough.
class CyclingKeyboard final : public console::Keyboard {
 public:
  explicit CyclingKeyboard(benchmark::State& state) : state_(state) {}
  std::string pollKey() override {
    if (polls_++ == 0) return "a";  // the introduction
    atQuestion_ = !atQuestion_;
    if (!atQuestion_) return " ";
    if (!state_.KeepRunning()) throw Stop{};
    digit_ = digit_ % 5 + 1;
    return std::string(1, static_cast<char>('0' + digit_));
  }

 private:
  benchmark::State& state_;
  long polls_ = 0;
  bool atQuestion_ = false;
  int digit_ = 0;
};

// Options, question screen, answer, verdict, score panel and prompt, as the
// engine runs them on the screen model.
void BM_QuestionCycle(benchmark::State& state) {
  console::TextScreen screen;
  CyclingKeyboard keyboard(state);
  testing_support::FixedClock clock({0});
  console::Generator generator;
  testing_support::RecordingEnd end(screen);
  engine::Platform platform{screen, keyboard, clock, generator, end};
  try {
    engine::runQuiz(editions::africa, platform);
  } catch (const Stop&) {
  }
}
BENCHMARK(BM_QuestionCycle);

}  // namespace

BENCHMARK_MAIN();
