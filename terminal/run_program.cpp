#include "terminal/run_program.h"

#include <cstdio>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "engine/quiz.h"
#include "programs/command_line.h"
#include "programs/summary.h"
#include "terminal/terminal.h"

namespace terminal {

using editions::Program;
using programs::CommandLine;
using programs::helpText;
using programs::parseArguments;
using programs::Request;
using programs::summaryText;
using programs::versionText;
using programs::wrongArgumentText;

namespace {

// Text for standard output; a failure to write it is a failure.
int printed(const std::string& text, const char* name) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", name);
    return 1;
  }
  return 0;
}

}  // namespace

int runProgram(int argc, const char* const* argv, const Program& program) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine commandLine = parseArguments(arguments);
  switch (commandLine.request) {
    case Request::kHelp:
      return printed(helpText(program, *program.classic), program.name);
    case Request::kVersion:
      return printed(versionText(program), program.name);
    case Request::kWrongArgument:
      std::fputs(wrongArgumentText(program, commandLine.problem).c_str(), stderr);
      return 2;
    case Request::kRunQuiz:
      break;
  }

  console::TextScreen screen;
  std::string error;
  auto tty = Terminal::open(screen, error);
  if (!tty) {
    std::fprintf(stderr, "%s: %s\n", program.name, error.c_str());
    return 1;
  }
  console::SystemClock clock;
  console::LinearCongruential generator;
  engine::Platform platform{screen, *tty, *tty, clock, generator, *tty};
  const engine::Edition& played = commandLine.options.today ? *program.today : *program.classic;
  engine::RunResult result;
  try {
    result = engine::runQuiz(played, platform);
  } catch (const TerminalLost&) {
    return 1;  // the terminal put back as far as it can be; nobody to tell
  }
  tty.reset();
  if (commandLine.options.summary) return printed(summaryText(played, result), program.name);
  return 0;
}

}  // namespace terminal
