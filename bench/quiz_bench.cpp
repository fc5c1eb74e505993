// The work between two key presses: drawing the options and writing a
// question screen into the screen model; the engine's whole question cycle;
// a paste through the key decoder; and the learner's progress read, merged
// with itself and written, up to the largest the codec accepts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/editions.h"
#include "engine/option_builder.h"
#include "engine/platform.h"
#include "engine/progress_codec.h"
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

// A progress of `lines` nations' lines at the codec's other limits: the
// edition's nations, then kept ones, each named in as many bytes as a name
// may have, with the longest interval; 7000 lines is the largest text the
// codec accepts, near its limit of bytes.
std::string progressOfLines(int lines) {
  std::string text = "geovanta progress 2\nnew-per-day 99\n";
  const std::string days = " 2030-01-01 2026-01-05 1970-01-01 ";
  for (const engine::NationRow& nation : editions::europeClassic.nations) {
    text.append("3652").append(days).append(engine::shownNationName(nation.name)).append("\n");
  }
  for (int k = editions::europeClassic.nationCount(); k < lines; ++k) {
    std::string name = "Kept " + std::to_string(k) + " ";
    name.resize(engine::progress_limits::kMostNameBytes, 'x');
    text.append("3652").append(days).append(name).append("\n");
  }
  return text + "end\n";
}

// Read, merged with itself (every name looked up) and written: what an
// import of the same file does, in time that grows with the lines alone.
void BM_ProgressReadMergeWrite(benchmark::State& state) {
  const std::string text = progressOfLines(static_cast<int>(state.range(0)));
  const engine::Edition& europe = editions::europeClassic;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    engine::ProgressProblem problem;
    auto read = engine::readProgress(text, europe, problem);
    if (!read) state.SkipWithError(problem.message.c_str());
    const engine::StoredProgress again = *read;
    engine::mergeProgress(*read, again, europe);
    std::string failure;
    const auto written = engine::writeProgress(*read, europe, failure);
    if (written != text) state.SkipWithError("not written back as read");
    benchmark::DoNotOptimize(written);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ProgressReadMergeWrite)
    ->Arg(125)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(engine::progress_limits::kMostNations)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The floor beside it: the same largest text only gone through once for
// its line ends, as any reader of it must.
void BM_ProgressLineEndsOnly(benchmark::State& state) {
  const std::string text = progressOfLines(engine::progress_limits::kMostNations);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '\n'));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ProgressLineEndsOnly)->Unit(benchmark::kMillisecond);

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
