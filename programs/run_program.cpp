/*
 * Opens the terminal for a fresh screen and runs the quiz on it with a system clock and a random
 * generator; when opening fails, it reports the reason on standard error and returns 1.
 */
#include "programs/run_program.h"

#include <cstdio>
#include <string>

#include "console/clock.h"
#include "console/random.h"
#include "console/terminal.h"
#include "console/text_screen.h"
#include "engine/quiz.h"

int runProgram(const char* programName, const engine::Edition& edition) {
  console::TextScreen screen;
  std::string error;
  const auto terminal = console::Terminal::open(screen, error);
  if (!terminal) {
    std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
    return 1;
  }
  console::SystemClock clock;
  console::Generator generator;
  engine::Platform platform{screen, *terminal, clock, generator, *terminal};
  engine::runQuiz(edition, platform);
}
