// The work between two key presses: drawing the options and writing a
// question screen into the screen model; the engine's whole question cycle;
// and a paste through the key decoder.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/editions.h"
#include "engine/option_builder.h"
#include "engine/platform.h"
#include "engine/question_screen.h"
#include "engine/quiz.h"
#include "terminal/key_decoder.h"
#include "testing/fakes.h"

namespace {

void BM_BuildOptions(benchmark::State& state) {
  console::LinearCongruential generator;
  console::TextScreen screen;
  int n = 1;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(buildOptions(editions::africaClassic, n, generator, screen));
    n = n % 52 + 1;
  }
}
BENCHMARK(BM_BuildOptions);

void BM_QuestionScreen(benchmark::State& state) {
  console::LinearCongruential generator;
  console::TextScreen screen;
  screen.setWidth(40);
  const std::string heading = engine::composeHeading(editions::europeClassic);
  int n = 1;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const auto options = buildOptions(editions::europeClassic, n, generator, screen);
    engine::showQuestion(editions::europeClassic.nations[static_cast<std::size_t>(n - 1)], options,
                         heading, screen);
    benchmark::DoNotOptimize(screen.cells());
    n = n % 33 + 1;
  }
}
BENCHMARK(BM_QuestionScreen);

// A paste of state.range(0) bytes (keys, arrows and keypad digits mixed)
// through the key decoder in the reads a terminal gives, each read decoded
// before the next as the terminal does: time in proportion to the length.
void BM_KeyDecoderPaste(benchmark::State& state) {
  const std::string unit = "0a \x1b[A5\x1bOq";
  std::string paste;
  while (paste.size() < static_cast<std::size_t>(state.range(0))) paste += unit;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    terminal::KeyDecoder decoder;
    std::size_t keys = 0;
    for (std::size_t at = 0; at < paste.size(); at += 4096) {
      decoder.feed(std::string_view(paste).substr(at, 4096), 0);
      while (decoder.pending() > terminal::KeyDecoder::kLongestSequence && decoder.next(0)) ++keys;
    }
    while (decoder.next(terminal::KeyDecoder::kEscapeWaitMs)) ++keys;
    benchmark::DoNotOptimize(keys);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_KeyDecoderPaste)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity();

struct Stop {};

// Answers each question with the next digit and goes on at each panel; one
// benchmark iteration per question, until the benchmark has enough.
class CyclingKeyboard final : public console::Keyboard {
 public:
  explicit CyclingKeyboard(benchmark::State& state) : state_(state) {}
  std::string waitForKey() override {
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
  console::LinearCongruential generator;
  testing_support::RecordingEnd end(screen);
  testing_support::CountingDisplay display;
  engine::ScreenFacts facts;
  engine::Platform platform{screen, facts, display, keyboard, clock, generator, end};
  try {
    engine::runQuiz(editions::africaClassic, platform);
  } catch (const Stop&) {
  }
}
BENCHMARK(BM_QuestionCycle);

}  // namespace

BENCHMARK_MAIN();
