// The real programs asked for help, their version, or given a wrong
// argument, on a terminal of their own: what they print, where, with what
// exit status, and that the terminal is left alone.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "editions/catalogue.h"
#include "editions/editions.h"
#include "programs/command_line.h"
#include "programs/help_text.h"
#include "testing/pty_process.h"

namespace programs {
namespace {

// A program of the catalogue by its name.
const editions::Program& program(std::string_view name) {
  return *editions::findProgram(name);
}

using testing_support::asOnTerminal;
using testing_support::freshModes;
using testing_support::PtyProcess;
using testing_support::sameModes;

// Status stays at -1 when the pipe cannot be made or the program has not ended in time, so such a
// run equals neither 0 nor 2 and fails the checks on status.
struct Outcome {
  std::string onTerminal;  // standard error, or both when output is the terminal too
  std::string onOutput;    // standard output, when it is a pipe
  int status = -1;
  termios modes{};
};

Outcome run(const char* program, std::vector<std::string> arguments, bool outputToPipe) {
  Outcome outcome;
  int ends[2] = {-1, -1};
  if (outputToPipe && pipe(ends) != 0) return outcome;
  PtyProcess::Options options;
  // With no pipe this is -1, which leaves standard output on the terminal with standard error.
  options.standardOutput = ends[1];
  options.arguments = std::move(arguments);
  PtyProcess process(std::string(PROGRAM_DIR) + "/" + program, options);
  // The program holds its own copy of the write end; were this one left open, the read loop below
  // would never meet the end of the input.
  if (outputToPipe) close(ends[1]);
  // The pipe is emptied only after this wait, so what the program prints has to fit the pipe's
  // buffer, or it would block on its write and run into the five seconds.
  const auto status = process.waitForEnd(5000);
  if (!status) return outcome;
  process.readUntilQuiet(50);
  outcome.onTerminal = process.output();
  // A program killed by a signal gets 128 plus the signal's number, as a shell gives it: signal 11
  // makes 139, which no expected status matches.
  outcome.status = WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
  if (const auto modes = process.modes()) outcome.modes = *modes;
  if (outputToPipe) {
    char buffer[4096];
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
      outcome.onOutput.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
  }
  return outcome;
}

TEST(ArgumentsTest, HelpAndVersionGoToStandardOutputAsPlainText) {
  const termios fresh = freshModes();
  for (const char* option : {"--help", "-h"}) {
    const Outcome outcome = run("europe", {option}, false);
    EXPECT_EQ(outcome.status, 0) << option;
    EXPECT_EQ(outcome.onTerminal,
              asOnTerminal(helpText(program("europe"), editions::europeClassic)));
    EXPECT_TRUE(sameModes(outcome.modes, fresh)) << option;
  }
  const Outcome version = run("monsoon", {"--version"}, true);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.onOutput, versionText(program("monsoon")));
  EXPECT_EQ(version.onTerminal, "");
  EXPECT_TRUE(sameModes(version.modes, fresh));
}

TEST(ArgumentsTest, AWrongArgumentGivesTheUsageOnStandardErrorAndStatusTwo) {
  const termios fresh = freshModes();
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--bogus"},
                                                    {"quiz"},
                                                    {"--help", "--version"},
                                                    {""},
                                                    {"--today", "now"},
                                                    {"--progress", "--learn"},
                                                    {"--", "--summary"}}) {
    const Outcome outcome = run("andes", arguments, true);
    EXPECT_EQ(outcome.status, 2) << testing::PrintToString(arguments);
    // The expected line comes from the functions whose wording the command-line tests check, so
    // what is asked here is that the program prints it, and on standard error: the pipe stays
    // empty.
    EXPECT_EQ(outcome.onTerminal,
              asOnTerminal(wrongArgumentText(program("andes"), parseArguments(arguments))));
    EXPECT_EQ(outcome.onOutput, "");
    EXPECT_TRUE(sameModes(outcome.modes, fresh));
  }
}

TEST(ArgumentsTest, HelpThatCannotBeWrittenIsAFailure) {
  // A write to /dev/full fails for want of space, and the single quotes keep a directory with
  // blanks in its name one word of the shell.
  const std::string command = std::string("'") + PROGRAM_DIR + "/africa' --help >/dev/full";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace programs
