// A quiz program on a pseudo-terminal, measured from the terminal's side:
// time from start to the first full frame, from a key to the frame it
// brings, the bytes each screen costs, CPU while waiting for a key, the
// time from a quit key to the end of the process, how long a big paste takes
// to go through, and how soon a signal ends a program whose output is
// blocked.
//
//   build/bench/terminal_measure [program] [idle seconds]   (default africa, 10)

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "testing/pty_process.h"

namespace {

using testing_support::PtyProcess;
using Clock = PtyProcess::Clock;

// A frame is done when the terminal has been quiet this long.
constexpr int kQuietMs = 60;

double ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

struct Figures {
  std::vector<double> values;
  void add(double value) { values.push_back(value); }
  double median() {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
  }
  double max() const {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
  }
};

// Types a key and waits for the frame it brings: its bytes and how long
// after the key its last byte came.
struct Frame {
  std::size_t bytes = 0;
  double ms = 0;
};

Frame press(PtyProcess& program, const std::string& key) {
  program.readUntilQuiet(kQuietMs);
  const std::size_t before = program.bytesSent();
  const auto pressed = Clock::now();
  program.type(key);
  program.readUntilQuiet(kQuietMs);
  const std::size_t bytes = program.bytesSent() - before;
  return {bytes, bytes == 0 ? 0 : ms(program.lastOutputAt() - pressed)};
}

PtyProcess::Options terminal() {
  PtyProcess::Options options;
  options.environment = {"TERM=xterm-256color"};
  return options;
}

// One style's question cycles with the map, in a terminal of one size.
void measureMapCycle(const std::string& program, const char* styleName,
                     const std::vector<std::string>& environment, int columns, int rows) {
  PtyProcess::Options options;
  options.environment = environment;
  options.arguments = {"--map"};
  options.columns = columns;
  options.rows = rows;
  PtyProcess quiz(program, options);
  quiz.readUntil("Strike any key to begin ...", 5000);
  quiz.readUntilQuiet(kQuietMs);
  const std::size_t introduction = quiz.bytesSent();
  press(quiz, "a");
  Figures cycleBytes;
  Figures answerMs;
  for (int cycle = 0; cycle < 50; ++cycle) {
    const Frame verdict = press(quiz, std::string(1, static_cast<char>('1' + cycle % 5)));
    const Frame next = press(quiz, " ");
    answerMs.add(verdict.ms);
    cycleBytes.add(static_cast<double>(verdict.bytes + next.bytes));
  }
  std::printf(
      "with --map at %dx%d, %s: introduction %zu bytes; question cycle (50): median %.0f, "
      "max %.0f bytes; answer -> verdict, panel and map: median %.2f ms\n",
      columns, rows, styleName, introduction, cycleBytes.median(), cycleBytes.max(),
      answerMs.median());
}

// The question cycle's bytes with the map beside the screen (--map), in
// each of its styles, in the least terminal it is drawn in and in one of
// 160x50, whose map takes 120 columns: the map changes only where one
// nation's differs from the next one's, and from the region alone at the
// question.
void measureMapCycles(const std::string& program) {
  struct Style {
    const char* name;
    std::vector<std::string> environment;
  };
  const Style styles[] = {
      {"braille, LC_ALL=C.UTF-8 TERM=xterm-256color", {"LC_ALL=C.UTF-8", "TERM=xterm-256color"}},
      {"blocks, LC_ALL=C.UTF-8 TERM=linux", {"LC_ALL=C.UTF-8", "TERM=linux"}},
      {"letters, LC_ALL=C TERM=xterm-256color", {"LC_ALL=C", "TERM=xterm-256color"}},
  };
  for (const auto& [columns, rows] : {std::pair{80, 25}, std::pair{160, 50}}) {
    for (const Style& style : styles) {
      measureMapCycle(program, style.name, style.environment, columns, rows);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "africa";
  const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
  const std::string program = std::string(PROGRAM_DIR) + "/" + name;
  std::printf("%s on an 80x25 pseudo-terminal, TERM=xterm-256color\n", name.c_str());

  Figures startUp;
  for (int run = 0; run < 20; ++run) {
    PtyProcess quiz(program, terminal());
    if (!quiz.readUntil("Strike any key to begin ...", 5000)) {
      std::fprintf(stderr, "no introduction from %s\n", program.c_str());
      return 1;
    }
    quiz.readUntilQuiet(kQuietMs);
    startUp.add(ms(quiz.lastOutputAt() - quiz.startedAt()));
  }
  std::printf("start to first full frame (20 starts): median %.2f ms, max %.2f ms\n",
              startUp.median(), startUp.max());

  PtyProcess quiz(program, terminal());
  quiz.readUntil("Strike any key to begin ...", 5000);
  quiz.readUntilQuiet(kQuietMs);
  std::printf("bytes for the introduction: %zu\n", quiz.bytesSent());
  const Frame first = press(quiz, "a");
  std::printf("bytes for the first question: %zu\n", first.bytes);

  Figures answerMs;
  Figures spaceMs;
  Figures cycleBytes;
  Figures ignoredBytes;
  for (int cycle = 0; cycle < 50; ++cycle) {
    ignoredBytes.add(static_cast<double>(press(quiz, "0").bytes));
    const Frame verdict = press(quiz, std::string(1, static_cast<char>('1' + cycle % 5)));
    const Frame next = press(quiz, " ");
    answerMs.add(verdict.ms);
    spaceMs.add(next.ms);
    cycleBytes.add(static_cast<double>(verdict.bytes + next.bytes));
  }
  std::printf("key to frame, answer -> verdict and panel (50): median %.2f ms, max %.2f ms\n",
              answerMs.median(), answerMs.max());
  std::printf("key to frame, space -> next question (50): median %.2f ms, max %.2f ms\n",
              spaceMs.median(), spaceMs.max());
  std::printf("bytes for one question cycle (50): median %.0f, max %.0f (target: at most 400)\n",
              cycleBytes.median(), cycleBytes.max());
  std::printf("bytes for an ignored key: max %.0f\n", ignoredBytes.max());
  measureMapCycles(program);

  const auto before = quiz.cpuNanoseconds();
  quiz.read(idleSeconds * 1000);
  const auto after = quiz.cpuNanoseconds();
  if (before && after) {
    const double used = static_cast<double>(*after - *before) / 1e6;
    std::printf(
        "CPU while waiting at a question for %d s: %.3f ms, %.4f %% of a core "
        "(target: under 0.1 %%)\n",
        idleSeconds, used, used / (idleSeconds * 10.0));
  }

  quiz.readUntilQuiet(kQuietMs);
  auto pressed = Clock::now();
  quiz.type("\x1b");
  if (quiz.waitForEnd(5000)) {
    std::printf(
        "Esc at a question to end of process: %.1f ms (of which %d ms tell Esc from a "
        "key's sequence)\n",
        ms(quiz.endedAt() - pressed), 50);
  }

  for (const bool ignored : {false, true}) {
    PtyProcess::Options options = terminal();
    options.ignoreHangUp = ignored;
    PtyProcess closed(program, options);
    closed.readUntil("Strike any key to begin ...", 5000);
    press(closed, "a");
    closed.readUntilQuiet(kQuietMs);
    const auto hungUp = Clock::now();
    closed.hangUp();
    if (closed.waitForEnd(5000)) {
      std::printf("terminal closed to end of process%s: %.1f ms (target: within a second)\n",
                  ignored ? ", SIGHUP ignored" : "", ms(closed.endedAt() - hungUp));
    }
  }

  // A paste at a question: keys it ignores, then Esc, typed as fast as the
  // program takes them; from the first key to the end of the process.
  for (const int keys : {100'000, 200'000, 400'000}) {
    PtyProcess pasted(program, terminal());
    pasted.readUntil("Strike any key to begin ...", 5000);
    press(pasted, "a");
    pasted.readUntilQuiet(kQuietMs);
    const auto typed = Clock::now();
    const bool taken =
        pasted.typeAll(std::string(static_cast<std::size_t>(keys), '0') + "\x1b", 60'000);
    if (taken && pasted.waitForEnd(60'000)) {
      std::printf("%d ignored keys then Esc, pasted, to end of process: %.1f ms\n", keys,
                  ms(pasted.endedAt() - typed));
    } else {
      std::printf("%d ignored keys then Esc, pasted: not ended within a minute\n", keys);
    }
  }

  // A terminal that has stopped reading, its program blocked on output
  // (whole screens drawn again and again by SIGWINCH until write blocks):
  // from a signal to the end of the process.
  for (const int signal : {SIGTERM, SIGHUP}) {
    PtyProcess stalled(program, terminal());
    stalled.readUntil("Strike any key to begin ...", 5000);
    press(stalled, "a");
    stalled.readUntilQuiet(kQuietMs);
    const bool blocked = testing_support::drawUntilOutputBlocks(stalled.pid());
    const auto signalled = Clock::now();
    stalled.sendSignal(signal);
    if (!blocked) {
      std::printf("SIG%s with output blocked: output never blocked\n", sigabbrev_np(signal));
    } else if (stalled.waitForEndWithoutReading(5000)) {
      std::printf(
          "SIG%s with output blocked, to end of process: %.1f ms (target: within a second)\n",
          sigabbrev_np(signal), ms(stalled.endedAt() - signalled));
    } else {
      std::printf("SIG%s with output blocked: not ended within 5 s\n", sigabbrev_np(signal));
    }
  }

  PtyProcess second(program, terminal());
  second.readUntil("Strike any key to begin ...", 5000);
  press(second, "a");
  press(second, "5");
  second.readUntilQuiet(kQuietMs);
  pressed = Clock::now();
  second.type("x");
  if (second.waitForEnd(5000)) {
    std::printf("X at the panel to end of process: %.1f ms\n", ms(second.endedAt() - pressed));
  }
  return 0;
}
