// What happens to a running program from outside: signals, job control,
// resizing, hang-ups, odd terminal types and no terminal at all.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "editions/catalogue.h"
#include "editions/editions.h"
#include "testing/interactive_shell.h"
#include "testing/pty_process.h"
#include "testing/quiz_run.h"
#include "testing/tmux_session.h"

namespace {

using e2e::TmuxSession;
using testing_support::InteractiveShell;
using testing_support::padded;
using testing_support::PtyProcess;

const std::string kAfrica = std::string(PROGRAM_DIR) + "/africa";

// Starts africa in the background of the shell; its pid, or 0 when the shell
// told none.
int startInTheBackground(InteractiveShell& shell) {
  std::string command = "'";
  command += kAfrica;
  command += "' & echo pid=$!";
  const std::string pid = shell.value(command, "pid");
  return pid.empty() ? 0 : std::stoi(pid);
}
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
  const auto shown = tmux.rows();
  for (int r = first; r <= last; ++r) text += shown[static_cast<std::size_t>(r - 1)] + "\n";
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

// Stopped, brought back with `fg`, then asked to end: the way out is taken
// as on any other end, the terminal put back and no quiz screen left for
// the shell to write over.
class StopThenEndTest : public testing::TestWithParam<int> {};

TEST_P(StopThenEndTest, PutsTheTerminalBack) {
  const int signal = GetParam();
  TmuxSession tmux(kAfrica, 40, 25);
  ASSERT_TRUE(reachQuestion(tmux)) << tmux.text();
  const pid_t pid = tmux.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return TmuxSession::processState(pid) == 'T'; }));
  tmux.send("Enter");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(3) == kQuestion; })) << tmux.text();
  ASSERT_EQ(kill(pid, signal), 0);
  tmux.expectEndedAsFound(std::to_string(128 + signal) + "\n");
  EXPECT_EQ(tmux.text().find(kQuestion), std::string::npos) << tmux.text();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopThenEndTest, testing::Values(SIGTERM, SIGHUP, SIGQUIT),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

// Whether the process sits in the system call `number` (readable for one's
// own processes).
bool inSystemCall(pid_t pid, long number) {
  std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
  long current = -1;
  return syscall >> current && current == number;
}

// A job in an interactive bash, started in the background or stopped from
// outside: it takes nothing and draws nothing there, continued in the
// background it waits quietly, and an ending signal that reaches it (the
// shell's `kill %1` sends it, and SIGCONT after SIGTERM and SIGHUP; another
// terminal's `kill` sends it alone) ends it by that signal, with the
// terminal as it was.
struct BackgroundJob {
  const char* name;
  bool startedInBackground;  // else started in the foreground and stopped from outside
  const char* meanwhile;     // a command line for the shell before the signal, or ""
  const char* shellKill;     // nullptr: the signal from outside
  int signal;
  // After the signal from outside, SIGCONT from outside too: a stopped
  // process takes no signal until it goes on.
  bool thenContinue = false;
  friend void PrintTo(const BackgroundJob& job, std::ostream* out) { *out << job.name; }
};

class BackgroundJobTest : public testing::TestWithParam<BackgroundJob> {};

TEST_P(BackgroundJobTest, AnEndingSignalEndsItByThatSignal) {
  const BackgroundJob& job = GetParam();
  InteractiveShell shell;
  ASSERT_TRUE(shell.ready()) << shell.terminal().output();
  const std::string modes = shell.value("echo modes=$(stty -g)", "modes");
  ASSERT_FALSE(modes.empty());
  const std::size_t started = shell.terminal().bytesSent();
  pid_t pid = -1;
  // Waiting in the background: in its poll, with nothing taken.
  const auto waitsInTheBackground = [&] {
    return TmuxSession::processState(pid) == 'S' && inSystemCall(pid, SYS_ppoll);
  };
  if (job.startedInBackground) {
    pid = startInTheBackground(shell);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(TmuxSession::waitFor(waitsInTheBackground)) << TmuxSession::processState(pid);
  } else {
    shell.start("'" + kAfrica + "'");
    ASSERT_TRUE(shell.terminal().readUntil("Strike any key to begin ...", 5000, started));
    pid = TmuxSession::childOf(shell.terminal().pid());
    ASSERT_GT(pid, 0);
    kill(pid, SIGTSTP);
    ASSERT_TRUE(shell.terminal().readUntil("Stopped", 5000, started)) << shell.terminal().output();
    ASSERT_TRUE(TmuxSession::waitFor([&] { return TmuxSession::processState(pid) == 'T'; }));
  }
  const std::size_t quiet = shell.terminal().bytesSent();
  if (*job.meanwhile != '\0') {
    shell.run(job.meanwhile);
    EXPECT_TRUE(TmuxSession::waitFor(waitsInTheBackground)) << TmuxSession::processState(pid);
  }
  const std::string sent =
      shell.terminal().output().substr(job.startedInBackground ? started : quiet);
  EXPECT_EQ(sent.find("\x1b[?1049h"), std::string::npos) << "drawn in the background";
  EXPECT_EQ(sent.find("GEOVANTA"), std::string::npos) << "drawn in the background";

  const std::size_t killed = shell.terminal().bytesSent();
  if (job.shellKill != nullptr) {
    shell.run(job.shellKill);
  } else {
    kill(pid, job.signal);
    if (job.thenContinue) kill(pid, SIGCONT);
  }
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    const char state = TmuxSession::processState(pid);
    return state == 0 || state == 'Z';
  })) << "still running: "
      << TmuxSession::processState(pid);
  // How it ended, as the shell tells of a job ended by a signal: before a
  // prompt, or asked with `jobs`. The shell takes the news when a child of
  // its own changes state; the end of a stopped job, killed and continued,
  // can pass it by, and `jobs` then tells the job as stopped for as long as
  // no other child ends: a command of its own ends first.
  const std::string ended = std::string("  ") + strsignal(job.signal);
  std::string told;
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    shell.run("/bin/true; jobs");
    told = shell.terminal().output().substr(killed);
    return told.find(ended) != std::string::npos;
  })) << testing::PrintToString(told);
  EXPECT_EQ(shell.value("echo modes=$(stty -g)", "modes"), modes);
  EXPECT_EQ(TmuxSession::processState(pid), 0) << "still there";
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, BackgroundJobTest,
    testing::Values(
        BackgroundJob{"StartedThereKill", true, "", "kill %1", SIGTERM},
        BackgroundJob{"StartedThereKillInt", true, "", "kill -INT %1", SIGINT},
        BackgroundJob{"StartedThereKillHup", true, "", "kill -HUP %1", SIGHUP},
        BackgroundJob{"StartedThereKillQuit", true, "", "kill -QUIT %1", SIGQUIT},
        BackgroundJob{"StartedThereContinuedKill", true, "kill -CONT %1", "kill %1", SIGTERM},
        BackgroundJob{"StartedThereTermFromOutside", true, "", nullptr, SIGTERM},
        BackgroundJob{"StoppedKill", false, "", "kill %1", SIGTERM},
        BackgroundJob{"StoppedKillHup", false, "", "kill -HUP %1", SIGHUP},
        BackgroundJob{"StoppedBgThenKillInt", false, "bg", "kill -INT %1", SIGINT},
        BackgroundJob{"StoppedBgThenTermFromOutside", false, "bg", nullptr, SIGTERM},
        BackgroundJob{"StoppedTermThenContinueFromOutside", false, "", nullptr, SIGTERM, true},
        BackgroundJob{"StoppedIntThenContinueFromOutside", false, "", nullptr, SIGINT, true}),
    [](const testing::TestParamInfo<BackgroundJob>& param) {
      return std::string(param.param.name);
    });

// How often `text` comes in `bytes`.
std::size_t occurrences(const std::string& bytes, const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find(text); at != std::string::npos;
       at = bytes.find(text, at + text.size())) {
    ++count;
  }
  return count;
}

constexpr const char* kEnterAlternateScreen = "\x1b[?1049h";
constexpr const char* kIntroductionPrompt = "Strike any key to begin ...";

// What goes to the terminal on a return to the foreground, up to a key
// that changes the screen: at most one whole frame, and nothing for a
// continue without a stop.
class ReturnOutputTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shell_.ready()) << shell_.terminal().output(); }

  // Starts the program in the foreground and waits for its introduction.
  void startInForeground() {
    const std::size_t from = shell_.terminal().bytesSent();
    shell_.start("'" + kAfrica + "'");
    ASSERT_TRUE(shell_.terminal().readUntil(kIntroductionPrompt, 5000, from));
    pid_ = TmuxSession::childOf(shell_.terminal().pid());
    ASSERT_GT(pid_, 0);
  }

  void stopFromOutside() {
    const std::size_t from = shell_.terminal().bytesSent();
    kill(pid_, SIGTSTP);
    ASSERT_TRUE(shell_.terminal().readUntil("Stopped", 5000, from));
  }

  // Brings the job back with `fg`, then presses a key that starts the quiz:
  // what was sent in between.
  std::string fgUntilTheQuiz() {
    const std::size_t from = shell_.terminal().bytesSent();
    shell_.start("fg");
    if (!shell_.terminal().readUntil(kIntroductionPrompt, 5000, from)) return "(no introduction)";
    return keyUntilTheQuiz(from);
  }

  // Presses a key that starts the quiz, and returns what was sent from
  // `from` until the question has come.
  std::string keyUntilTheQuiz(std::size_t from) {
    shell_.terminal().type("a");
    if (!shell_.terminal().readUntil(kQuestion, 5000, from)) return "(no question)";
    const std::string& sent = shell_.terminal().output();
    return sent.substr(from, sent.find(kQuestion, from) - from);
  }

  void endWithEsc() {
    const std::size_t from = shell_.terminal().bytesSent();
    shell_.terminal().type("\x1b");
    // Typed before the program has gone, the shell's command would be keys.
    ASSERT_TRUE(shell_.terminal().readUntil("\x1b[?1049l", 5000, from));
    EXPECT_EQ(shell_.value("echo status=$?", "status"), "0");
  }

  InteractiveShell shell_;
  pid_t pid_ = -1;
};

TEST_F(ReturnOutputTest, AContinueWithoutAStopSendsNothing) {
  startInForeground();
  // The whole introduction has come when the terminal shows its prompt.
  const std::size_t from = shell_.terminal().bytesSent();
  kill(pid_, SIGCONT);
  // Taken by the program (it waits with SIGCONT let in) before the key.
  ASSERT_TRUE(TmuxSession::waitFor([&] { return !testing_support::signalPending(pid_, SIGCONT); }));
  const std::string sent = keyUntilTheQuiz(from);
  EXPECT_EQ(occurrences(sent, kEnterAlternateScreen), 0u) << testing::PrintToString(sent);
  EXPECT_EQ(occurrences(sent, kIntroductionPrompt), 0u) << testing::PrintToString(sent);
  endWithEsc();
}

TEST_F(ReturnOutputTest, StartedInTheBackgroundTheIntroductionIsDrawnOnceAtFg) {
  const std::size_t started = shell_.terminal().bytesSent();
  pid_ = startInTheBackground(shell_);
  ASSERT_GT(pid_, 0);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return inSystemCall(pid_, SYS_ppoll); }));
  const std::string sent = fgUntilTheQuiz();
  EXPECT_EQ(occurrences(sent, kEnterAlternateScreen), 1u) << testing::PrintToString(sent);
  EXPECT_EQ(occurrences(sent, kIntroductionPrompt), 1u) << testing::PrintToString(sent);
  EXPECT_EQ(occurrences(shell_.terminal().output().substr(started), kIntroductionPrompt), 1u);
  endWithEsc();
}

// A stop sent to the job waiting in the background takes effect there and
// then, not once it is brought back; `fg` then draws the introduction once.
TEST_F(ReturnOutputTest, StartedInTheBackgroundAStopTakesEffectThere) {
  const std::size_t started = shell_.terminal().bytesSent();
  pid_ = startInTheBackground(shell_);
  ASSERT_GT(pid_, 0);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return inSystemCall(pid_, SYS_ppoll); }));
  ASSERT_EQ(kill(pid_, SIGTSTP), 0);
  EXPECT_TRUE(TmuxSession::waitFor([&] { return TmuxSession::processState(pid_) == 'T'; }))
      << TmuxSession::processState(pid_);
  const std::string sent = fgUntilTheQuiz();
  EXPECT_EQ(occurrences(sent, kEnterAlternateScreen), 1u) << testing::PrintToString(sent);
  EXPECT_EQ(occurrences(shell_.terminal().output().substr(started), kIntroductionPrompt), 1u);
  endWithEsc();
}

// Stopped, continued in the background with `bg`, where it waits drawing
// nothing, then brought back with `fg`: one frame.
TEST_F(ReturnOutputTest, FgAfterBgSendsOneFrame) {
  startInForeground();
  stopFromOutside();
  const std::size_t stopped = shell_.terminal().bytesSent();
  shell_.run("bg");
  ASSERT_TRUE(TmuxSession::waitFor(
      [&] { return TmuxSession::processState(pid_) == 'S' && inSystemCall(pid_, SYS_ppoll); }));
  const std::string sent = fgUntilTheQuiz();
  EXPECT_EQ(occurrences(sent, kEnterAlternateScreen), 1u) << testing::PrintToString(sent);
  EXPECT_EQ(occurrences(sent, kIntroductionPrompt), 1u) << testing::PrintToString(sent);
  EXPECT_EQ(occurrences(shell_.terminal().output().substr(stopped), kIntroductionPrompt), 1u);
  endWithEsc();
}

TEST_F(ReturnOutputTest, EachFgAfterAStopSendsOneFrame) {
  startInForeground();
  std::size_t fgFrom = 0;
  const auto expectOneFrame = [&](const std::string& sent) {
    EXPECT_EQ(occurrences(sent, kEnterAlternateScreen), 1u) << testing::PrintToString(sent);
    EXPECT_EQ(occurrences(sent, kIntroductionPrompt), 1u) << testing::PrintToString(sent);
  };
  for (int round = 0; round < 3; ++round) {
    const std::size_t stopFrom = shell_.terminal().bytesSent();
    stopFromOutside();  // after all that the last fg sent
    if (round > 0) expectOneFrame(shell_.terminal().output().substr(fgFrom, stopFrom - fgFrom));
    fgFrom = shell_.terminal().bytesSent();
    shell_.start("fg");
    ASSERT_TRUE(shell_.terminal().readUntil(kIntroductionPrompt, 5000, fgFrom));
  }
  expectOneFrame(keyUntilTheQuiz(fgFrom));
  endWithEsc();
}

// A stop while output is blocked (a terminal that has stopped reading),
// then `fg`: the rest of the frame under way, then one whole frame.
TEST_F(ReturnOutputTest, FgAfterAStopWithOutputBlockedSendsOneWholeFrame) {
  startInForeground();
  ASSERT_TRUE(testing_support::drawUntilOutputBlocks(pid_)) << "output never blocked";
  const std::size_t from = shell_.terminal().bytesSent();
  kill(pid_, SIGTSTP);
  ASSERT_TRUE(shell_.terminal().readUntil("Stopped", 5000, from));
  const std::size_t fgFrom = shell_.terminal().bytesSent();
  shell_.start("fg");
  const std::string sent = keyUntilTheQuiz(fgFrom);
  EXPECT_EQ(occurrences(sent, kEnterAlternateScreen), 1u) << testing::PrintToString(sent);
  EXPECT_LE(occurrences(sent, "GEOVANTA OF AFRICA"), 2u) << testing::PrintToString(sent);
  endWithEsc();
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
  const auto shown = tmux.rows();
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(shown[static_cast<std::size_t>(r - 1)], testing_support::rowText(model.screen, r))
        << "row " << r;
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

// `--summary` with standard output to a file or a pipe: the quiz on the
// controlling terminal, the summary where standard output goes, and nothing
// else there.
class SummaryRedirectTest : public testing::TestWithParam<bool> {};

TEST_P(SummaryRedirectTest, TheQuizOnTheTerminalAndTheSummaryInTheRedirect) {
  const bool toPipe = GetParam();
  const auto file =
      std::filesystem::temp_directory_path() / ("geovanta-summary-" + std::to_string(getpid()));
  int pipeEnds[2] = {-1, -1};
  int out = -1;
  if (toPipe) {
    ASSERT_EQ(pipe(pipeEnds), 0);
    out = pipeEnds[1];
  } else {
    out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(out, 0);
  }
  PtyProcess::Options options;
  options.environment = {"TERM=xterm-256color"};
  options.standardOutput = out;
  options.arguments = {"--summary"};
  PtyProcess program(kAfrica, options);
  close(out);
  ASSERT_TRUE(program.readUntil("Strike any key to begin ...", 5000)) << program.output();
  program.type("a");
  ASSERT_TRUE(program.readUntil(kQuestion, 5000)) << program.output();
  std::size_t from = program.bytesSent();
  program.type("\x1b");
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_NE(program.output().find("\x1b[?1049l", from), std::string::npos) << "terminal put back";

  std::string summary;
  if (toPipe) {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
      summary.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
  } else {
    summary = e2e::readFile(file);
    std::filesystem::remove(file);
  }
  EXPECT_EQ(summary, "No question answered.\n");
  EXPECT_EQ(program.output().find("No question answered."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Redirects, SummaryRedirectTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "IntoAPipe" : "IntoAFile";
                         });

TEST(SummaryRedirectTest, WithoutAControllingTerminalItSaysWhatIsNeeded) {
  const std::string program = kAfrica;
  EXPECT_EQ(e2e::shell("setsid -w '" + program +
                       "' --summary 2>&1 >/dev/null </dev/null; echo \"status=$?\""),
            "africa: the summary goes to standard output, which is not a terminal; the quiz then "
            "needs a controlling terminal (/dev/tty), and there is none\nstatus=1\n");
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
// A cycle is counted from one verdict to the next, whose texts each answer
// sends once, with 200 ignored keys at the panel and 200 at the question
// in it: a byte for each would take the cycle past its budget.
class OutputBudgetTest : public testing::TestWithParam<const char*> {};

TEST_P(OutputBudgetTest, AQuestionCycleSendsAtMost400Bytes) {
  PtyProcess::Options options;
  options.environment = {"TERM=xterm-256color"};
  PtyProcess program(std::string(PROGRAM_DIR) + "/" + GetParam(), options);
  ASSERT_TRUE(program.readUntil("Strike any key to begin ...", 5000)) << program.output();
  const std::string ignored(200, '0');
  // Where the verdict after `from` ends, once it has come.
  const auto verdictAfter = [&](std::size_t from) -> std::size_t {
    if (!program.readUntil("correct.", 5000, from)) return std::string::npos;
    return program.output().find("correct.", from) + std::string("correct.").size();
  };
  program.type("a" + ignored + "1");
  std::size_t verdict = verdictAfter(0);
  ASSERT_NE(verdict, std::string::npos) << program.output();
  for (int cycle = 0; cycle < 15; ++cycle) {
    std::string keys = ignored;
    keys += " ";
    keys += ignored;
    keys += static_cast<char>('1' + cycle % 5);
    program.type(keys);
    const std::size_t next = verdictAfter(verdict);
    ASSERT_NE(next, std::string::npos) << "cycle " << cycle;
    EXPECT_LE(next - verdict, 400u) << "cycle " << cycle;
    verdict = next;
  }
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
