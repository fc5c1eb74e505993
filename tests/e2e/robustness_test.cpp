// What happens to a running program from outside: signals, job control,
// resizing, hang-ups, odd terminal types and no terminal at all.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "e2e/tmux_session.h"
#include "editions/catalogue.h"
#include "editions/editions.h"
#include "support/quiz_run.h"
#include "testing/pty_process.h"

namespace {

using e2e::TmuxSession;
using testing_support::padded;
using testing_support::PtyProcess;

const std::string kAfrica = std::string(PROGRAM_DIR) + "/africa";
constexpr const char* kQuestion = "Which of the following is the capital of";

bool reachQuestion(TmuxSession& tmux) {
  if (!TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); })) {
    return false;
  }
  tmux.send("F1");
  return TmuxSession::waitFor([&] { return tmux.row(3) == kQuestion; });
}

std::string rows(TmuxSession& tmux, int first, int last) {
  std::string text;
  for (int r = first; r <= last; ++r) text += tmux.row(r) + "\n";
  return text;
}

class StopSignalTest : public testing::TestWithParam<int> {};

TEST_P(StopSignalTest, PutsTheTerminalBackAndEndsByTheSignal) {
  const int signal = GetParam();
  TmuxSession tmux(kAfrica, 40, 25);
  ASSERT_TRUE(reachQuestion(tmux)) << tmux.text();
  const pid_t pid = tmux.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, signal), 0);
  tmux.expectEndedAsFound(std::to_string(128 + signal) + "\n");
}

// Every signal whose default ends the process: those that end it, then
// those that end it as a crash does.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         testing::Values(SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGUSR1, SIGUSR2,
                                         SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGIO, SIGPWR,
                                         SIGRTMIN, SIGRTMAX, SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                         SIGILL, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ),
                         [](const testing::TestParamInfo<int>& param) {
                           if (param.param == SIGRTMIN) return std::string("RTMIN");
                           if (param.param == SIGRTMAX) return std::string("RTMAX");
                           return std::string(sigabbrev_np(param.param));
                         });

// Stopped from outside, then brought back by the shell's `fg`, which gives
// it the terminal and continues it.
TEST(JobControlTest, StopFromOutsideGivesTheTerminalBackAndContinueRedrawsIt) {
  TmuxSession tmux(kAfrica, 40, 25);
  ASSERT_TRUE(reachQuestion(tmux)) << tmux.text();
  const std::string question = tmux.text();
  const pid_t pid = tmux.programPid();
  ASSERT_GT(pid, 0);

  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return TmuxSession::processState(pid) == 'T'; }));
  EXPECT_TRUE(TmuxSession::waitFor([&] { return tmux.flags() == tmux.flagsBefore(); }))
      << tmux.flags();
  EXPECT_EQ(tmux.modesNow(), tmux.modesBefore());
  EXPECT_EQ(tmux.text().find(kQuestion), std::string::npos) << "the shell's screen is back";

  tmux.send("Enter");
  EXPECT_TRUE(TmuxSession::waitFor([&] { return tmux.text() == question; })) << tmux.text();
  EXPECT_EQ(tmux.flags().substr(0, 3), "1 0") << "alternate screen, cursor hidden";
  EXPECT_NE(tmux.modesNow(), tmux.modesBefore()) << "the program's own modes again";

  // Keys work as before.
  tmux.send("5");
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.text().find("Sorry, that is not correct.") != std::string::npos;
  })) << tmux.text();
  tmux.send("x");
  tmux.expectEndedAsFound("0\n");
}

TEST(ResizeTest, TooSmallShowsANoticeAndTheScreenComesBackWhole) {
  TmuxSession tmux(kAfrica, 40, 25);
  ASSERT_TRUE(reachQuestion(tmux)) << tmux.text();
  const std::string question = rows(tmux, 1, 11);

  tmux.resize(30, 10);
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    std::string notice =
        padded("Terminal too small: needs") + "\n" + padded("40x24, now 30x10.") + "\n";
    for (int r = 3; r <= 10; ++r) notice += padded("") + "\n";
    return rows(tmux, 1, 10) == notice;
  })) << tmux.text();

  // Keys go on being taken meanwhile.
  tmux.send("5");
  tmux.resize(12, 3);
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    return rows(tmux, 1, 3) == padded("Terminal too") + "\n" + padded("small: needs") + "\n" +
                                   padded("40x24, now") + "\n";
  })) << tmux.text();
  EXPECT_FALSE(tmux.ended());

  tmux.resize(40, 25);
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(14) == padded("Sorry, that is not correct.");
  })) << tmux.text();
  EXPECT_EQ(rows(tmux, 1, 11), question);
  EXPECT_EQ(tmux.row(17), padded(" 0 correct out of 1"));
  EXPECT_EQ(tmux.row(12), padded("5"));
  tmux.send("x");
  ASSERT_TRUE(tmux.waitForEnd()) << tmux.text();
  EXPECT_EQ(tmux.exitStatus(), "0\n");
}

TEST(ResizeTest, StartedTooSmallTheNoticeComesFirst) {
  PtyProcess::Options options;
  options.columns = 30;
  options.rows = 10;
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.readUntil("40x24, now 30x10.", 5000)) << program.output();
  EXPECT_EQ(program.output().find("Strike any key"), std::string::npos);
  const std::size_t before = program.bytesSent();
  program.resize(40, 24);
  ASSERT_TRUE(program.readUntil("Strike any key to begin ...", 5000, before)) << program.output();
  program.type("\x1bOP");  // F1
  ASSERT_TRUE(program.readUntil(kQuestion, 5000, before)) << program.output();
}

// TERM unset, empty or unknown: the plain ANSI terminal does.
class TerminalTypeTest : public testing::TestWithParam<const char*> {};

TEST_P(TerminalTypeTest, FallsBackToAPlainAnsiTerminal) {
  TmuxSession tmux(kAfrica, 40, 25, GetParam());
  testing_support::QuizRun model(editions::africaClassic);
  ASSERT_EQ(model.play(), testing_support::QuizRun::Outcome::kWaitingForKey);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }))
      << tmux.text();
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(tmux.row(r), testing_support::rowText(model.screen, r)) << "row " << r;
  }
  tmux.send("F1");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(3) == kQuestion; })) << tmux.text();
  tmux.send("Escape");
  ASSERT_TRUE(tmux.waitForEnd()) << tmux.text();
  EXPECT_EQ(tmux.exitStatus(), "0\n");
  EXPECT_EQ(tmux.modesAfter(), tmux.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(Environments, TerminalTypeTest,
                         testing::Values("unset TERM",
                                         "export TERM=", "export TERM=no-such-terminal"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           const std::string setup = param.param;
                           if (setup.starts_with("unset")) return std::string("Unset");
                           return std::string(setup.ends_with("=") ? "Empty" : "Unknown");
                         });

TEST(TerminalTypeTest, ATerminalThatCannotMoveItsCursorIsNamed) {
  PtyProcess::Options options;
  options.environment = {"TERM=dumb"};
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(program.started());
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  program.readUntilQuiet(50);
  EXPECT_EQ(program.output(),
            "africa: the terminal type \"dumb\" cannot move the cursor; a screen terminal such "
            "as xterm is needed\r\n");
}

TEST(NoTerminalTest, OutputElsewhereGivesOneLineOnStandardErrorAndNothingOnOutput) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  PtyProcess::Options options;
  options.standardOutput = pipeEnds[1];
  PtyProcess program(kAfrica, options);
  close(pipeEnds[1]);
  ASSERT_TRUE(program.started());
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  program.readUntilQuiet(50);
  EXPECT_EQ(program.output(), "africa: standard input and output must be a terminal\r\n");
  char byte = 0;
  EXPECT_EQ(read(pipeEnds[0], &byte, 1), 0) << "standard output holds nothing";
  close(pipeEnds[0]);
}

// Closing the terminal: SIGHUP ends the program by that signal; with SIGHUP
// ignored (nohup), the terminal's end of input ends it with status 1.
class HangUpTest : public testing::TestWithParam<bool> {};

TEST_P(HangUpTest, EndsTheProgram) {
  const bool ignoreHangUp = GetParam();
  PtyProcess::Options options;
  options.columns = 40;
  options.ignoreHangUp = ignoreHangUp;
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.readUntil("Strike any key to begin ...", 5000)) << program.output();
  program.type("\x1bOP");  // F1
  ASSERT_TRUE(program.readUntil(kQuestion, 5000)) << program.output();
  program.readUntilQuiet(100);

  program.hangUp();
  // How soon is measured by bench/terminal_measure; here, that it ends.
  const auto status = program.waitForEnd(10'000);
  ASSERT_TRUE(status.has_value()) << "still running after the hang-up";
  if (ignoreHangUp) {
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  } else {
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << *status;
  }
}

// What one question cycle costs on the line (answer, verdict, panel, prompt,
// next question): at most 400 bytes, and nothing for a key that is ignored.
class OutputBudgetTest : public testing::TestWithParam<const char*> {};

TEST_P(OutputBudgetTest, AQuestionCycleSendsAtMost400Bytes) {
  PtyProcess::Options options;
  options.environment = {"TERM=xterm-256color"};
  PtyProcess program(std::string(PROGRAM_DIR) + "/" + GetParam(), options);
  ASSERT_TRUE(program.readUntil("Strike any key to begin ...", 5000)) << program.output();
  // A frame is taken as done when the line has been quiet for quietMs.
  const auto sentFor = [&](const std::string& key, int quietMs) {
    const std::size_t before = program.bytesSent();
    program.type(key);
    program.readUntilQuiet(quietMs);
    return program.bytesSent() - before;
  };
  program.readUntilQuiet(100);
  sentFor("a", 100);
  EXPECT_EQ(sentFor("0", 200), 0u) << "an ignored key at a question";
  for (int cycle = 0; cycle < 15; ++cycle) {
    const std::size_t bytes =
        sentFor(std::string(1, static_cast<char>('1' + cycle % 5)), 25) + sentFor(" ", 50);
    EXPECT_LE(bytes, 400u) << "cycle " << cycle;
  }
  sentFor("5", 100);
  EXPECT_EQ(sentFor("0", 200), 0u) << "an ignored key at the panel";
}

std::vector<const char*> programNames() {
  std::vector<const char*> names;
  names.reserve(editions::kPrograms.size());
  for (const editions::Program& program : editions::kPrograms) names.push_back(program.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Programs, OutputBudgetTest, testing::ValuesIn(programNames()));

INSTANTIATE_TEST_SUITE_P(HangUp, HangUpTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "WithHangUpIgnored" : "ByTheSignal";
                         });

}  // namespace
