// A quiz program on a pseudo-terminal, measured from the terminal's side:
// time from start to the first full frame, from a key to the frame it
// brings, the bytes each screen costs (each kind of question's cycle among
// them), CPU while waiting for a key, the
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

// A question cycle of a kind: from its question, the answer's keys, then the
// space bar to the next question; 100 of them, with their bytes and the time
// from the last key of the answer to the last byte of its frame. The
// nations drawn differ from run to run and from kind to kind, and a map's
// cells with them: a hundred cycles bring the medians together.
struct KindCycles {
  Figures bytes;
  Figures answerMs;
};

KindCycles measureKindCycles(const std::string& program, const PtyProcess::Options& options,
                             const std::vector<std::string>& answer) {
  PtyProcess quiz(program, options);
  quiz.readUntil("Strike any key to begin ...", 5000);
  quiz.readUntilQuiet(kQuietMs);
  press(quiz, "a");
  KindCycles cycles;
  for (int cycle = 0; cycle < 100; ++cycle) {
    std::size_t bytes = 0;
    Frame verdict;
    for (const std::string& key : answer) {
      // The digit keys go round the options, as the drill's cycle does.
      const std::string typed =
          key == "digit" ? std::string(1, static_cast<char>('1' + cycle % 5)) : key;
      verdict = press(quiz, typed);
      bytes += verdict.bytes;
    }
    bytes += press(quiz, " ").bytes;
    cycles.bytes.add(static_cast<double>(bytes));
    cycles.answerMs.add(verdict.ms);
  }
  return cycles;
}

// Each kind's question cycle beside the drill's own, measured in this run:
// the nation of a capital's options, the capital typed (a wrong answer of
// five letters, so that a nation is given every third cycle), and where a
// nation lies with its marks on the map, beside the drill's own with --map
// in the same style.
void measureKinds(const std::string& program) {
  PtyProcess::Options plain;
  plain.environment = {"LC_ALL=C", "TERM=xterm-256color"};
  PtyProcess::Options reverse = plain;
  reverse.arguments = {"--reverse"};
  PtyProcess::Options typed = plain;
  typed.arguments = {"--type"};
  PtyProcess::Options mapped;
  mapped.environment = {"LC_ALL=C.UTF-8", "TERM=xterm-256color"};
  mapped.arguments = {"--map"};
  PtyProcess::Options where = mapped;
  where.arguments = {"--where"};
  KindCycles own = measureKindCycles(program, plain, {"digit"});
  KindCycles nationOf = measureKindCycles(program, reverse, {"digit"});
  KindCycles typing = measureKindCycles(program, typed, {"K", "a", "y", "e", "s", "\r"});
  KindCycles ownMapped = measureKindCycles(program, mapped, {"digit"});
  KindCycles whereIs = measureKindCycles(program, where, {"digit"});
  std::printf("question cycle (100), the drill's own: median %.0f, max %.0f bytes\n",
              own.bytes.median(), own.bytes.max());
  std::printf("question cycle (100), --reverse: median %.0f, max %.0f bytes\n",
              nationOf.bytes.median(), nationOf.bytes.max());
  std::printf(
      "question cycle (100), --type, five letters, Enter and the space bar: median %.0f, max %.0f "
      "bytes; Enter -> verdict and panel: median %.2f ms\n",
      typing.bytes.median(), typing.bytes.max(), typing.answerMs.median());
  std::printf(
      "question cycle (100), the drill's own with --map, braille: median %.0f, max %.0f "
      "bytes; answer -> verdict, panel and map: median %.2f ms, max %.2f ms\n",
      ownMapped.bytes.median(), ownMapped.bytes.max(), ownMapped.answerMs.median(),
      ownMapped.answerMs.max());
  std::printf(
      "question cycle (100), --where, braille: median %.0f, max %.0f bytes; answer -> "
      "verdict, panel and map: median %.2f ms, max %.2f ms (target: at most 50 ms)\n",
      whereIs.bytes.median(), whereIs.bytes.max(), whereIs.answerMs.median(),
      whereIs.answerMs.max());
}

// The start to the first full frame, twenty times. False when a start
// shows no introduction.
bool measureStartUp(const std::string& program) {
  Figures startUp;
  for (int run = 0; run < 20; ++run) {
    PtyProcess quiz(program, terminal());
    if (!quiz.readUntil("Strike any key to begin ...", 5000)) {
      std::fprintf(stderr, "no introduction from %s\n", program.c_str());
      return false;
    }
    quiz.readUntilQuiet(kQuietMs);
    startUp.add(ms(quiz.lastOutputAt() - quiz.startedAt()));
  }
  std::printf("start to first full frame (20 starts): median %.2f ms, max %.2f ms\n",
              startUp.median(), startUp.max());
  return true;
}

// Fifty question cycles of the drill at `quiz`'s question: an ignored key,
// an answer, the space bar.
void measureQuestionCycles(PtyProcess& quiz) {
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
}

// The CPU `quiz` uses waiting at a question, then Esc to its end.
void measureIdleThenEsc(PtyProcess& quiz, int idleSeconds) {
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
  const auto pressed = Clock::now();
  quiz.type("\x1b");
  if (quiz.waitForEnd(5000)) {
    std::printf(
        "Esc at a question to end of process: %.1f ms (of which %d ms tell Esc from a "
        "key's sequence)\n",
        ms(quiz.endedAt() - pressed), 50);
  }
}

// A program started and at its first question.
void reachQuestion(PtyProcess& quiz) {
  quiz.readUntil("Strike any key to begin ...", 5000);
  press(quiz, "a");
  quiz.readUntilQuiet(kQuietMs);
}

// The terminal closed under a question, with SIGHUP taken or ignored.
void measureHangUps(const std::string& program) {
  for (const bool ignored : {false, true}) {
    PtyProcess::Options options = terminal();
    options.ignoreHangUp = ignored;
    PtyProcess closed(program, options);
    reachQuestion(closed);
    const auto hungUp = Clock::now();
    closed.hangUp();
    if (closed.waitForEnd(5000)) {
      std::printf("terminal closed to end of process%s: %.1f ms (target: within a second)\n",
                  ignored ? ", SIGHUP ignored" : "", ms(closed.endedAt() - hungUp));
    }
  }
}

// A paste at a question: keys it ignores, then Esc, typed as fast as the
// program takes them; from the first key to the end of the process.
void measurePastes(const std::string& program) {
  for (const int keys : {100'000, 200'000, 400'000}) {
    PtyProcess pasted(program, terminal());
    reachQuestion(pasted);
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
}

// A terminal that has stopped reading, its program blocked on output
// (whole screens drawn again and again by SIGWINCH until write blocks):
// from a signal to the end of the process.
void measureStalledOutput(const std::string& program) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    PtyProcess stalled(program, terminal());
    reachQuestion(stalled);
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
}

// X at the score panel to the end of the process.
void measureEndAtThePanel(const std::string& program) {
  PtyProcess second(program, terminal());
  reachQuestion(second);
  press(second, "5");
  second.readUntilQuiet(kQuietMs);
  const auto pressed = Clock::now();
  second.type("x");
  if (second.waitForEnd(5000)) {
    std::printf("X at the panel to end of process: %.1f ms\n", ms(second.endedAt() - pressed));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "africa";
  const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
  const std::string program = std::string(PROGRAM_DIR) + "/" + name;
  std::printf("%s on an 80x25 pseudo-terminal, TERM=xterm-256color\n", name.c_str());
  if (!measureStartUp(program)) return 1;

  PtyProcess quiz(program, terminal());
  quiz.readUntil("Strike any key to begin ...", 5000);
  quiz.readUntilQuiet(kQuietMs);
  std::printf("bytes for the introduction: %zu\n", quiz.bytesSent());
  const Frame first = press(quiz, "a");
  std::printf("bytes for the first question: %zu\n", first.bytes);
  measureQuestionCycles(quiz);
  measureMapCycles(program);
  measureKinds(program);
  measureIdleThenEsc(quiz, idleSeconds);

  measureHangUps(program);
  measurePastes(program);
  measureStalledOutput(program);
  measureEndAtThePanel(program);
  return 0;
}
