// A running program tried as a hostile environment would: a terminal that
// stops reading, keys from another terminal than the screen, a crash on a
// terminal whose descriptions carry padding, sizes in the environment that
// are not the terminal's, a paste far larger than the terminal holds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/pty_process.h"
#include "testing/tmux_session.h"

namespace {

using e2e::TmuxSession;
using testing_support::freshModes;
using testing_support::PtyProcess;
using testing_support::sameModes;

const std::string kAfrica = std::string(PROGRAM_DIR) + "/africa";
constexpr const char* kIntroduction = "Strike any key to begin ...";
constexpr const char* kQuestion = "Which of the following is the capital of";
constexpr const char* kLeftAlternateScreen = "\x1b[?1049l";

PtyProcess::Options onTerminal(const char* term, int columns = 80, int rows = 25) {
  PtyProcess::Options options;
  options.columns = columns;
  options.rows = rows;
  options.environment = {std::string("TERM=") + term};
  return options;
}

bool reachQuestion(PtyProcess& program) {
  if (!program.readUntil(kIntroduction, 5000)) return false;
  program.type("a");
  return program.readUntil(kQuestion, 5000);
}

bool rawModes(const termios& modes) {
  return (modes.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (modes.c_iflag & IXON) == 0;
}

// A terminal that has stopped reading: the signal ends the program all the
// same, by that signal, with the modes as found and the way out the last
// thing sent. How soon is measured by bench/terminal_measure.
class StalledOutputTest : public testing::TestWithParam<int> {};

TEST_P(StalledOutputTest, TheSignalEndsTheProgramAndPutsTheTerminalBack) {
  const int signal = GetParam();
  const termios fresh = freshModes();
  PtyProcess program(kAfrica, onTerminal("xterm-256color"));
  ASSERT_TRUE(reachQuestion(program)) << program.output();
  ASSERT_TRUE(testing_support::drawUntilOutputBlocks(program.pid())) << "output never blocked";

  program.sendSignal(signal);
  const auto status = program.waitForEndWithoutReading(5000);
  ASSERT_TRUE(status.has_value()) << "still running, output blocked";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
  EXPECT_TRUE(sameModes(program.modes().value_or(termios{}), fresh));
  const std::size_t unread = program.bytesSent();
  program.readUntilQuiet(100);
  const std::string& sent = program.output();
  EXPECT_NE(sent.find(kLeftAlternateScreen, std::max(unread, sent.size() - 64)), std::string::npos)
      << testing::PrintToString(sent.substr(sent.size() - 64));
}

INSTANTIATE_TEST_SUITE_P(Signals, StalledOutputTest,
                         testing::Values(SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGUSR1),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

// Lets a stopped tmux server go on at the end of a test, however it ends.
struct ServerStopped {
  pid_t server;
  explicit ServerStopped(pid_t pid) : server(pid) { kill(server, SIGSTOP); }
  ~ServerStopped() { kill(server, SIGCONT); }
  ServerStopped(const ServerStopped&) = delete;
  ServerStopped& operator=(const ServerStopped&) = delete;
};

// SIGTSTP with output blocked stops the program with the terminal's modes
// as found; `fg` brings it back with its screen whole.
TEST(StalledOutputTest, AStopTakesEffectAndFgBringsTheScreenBack) {
  TmuxSession tmux(kAfrica, 80, 25);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }));
  tmux.send("a");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(3) == kQuestion; })) << tmux.text();
  const std::string question = tmux.text();
  const pid_t pid = tmux.programPid();
  ASSERT_GT(pid, 0);
  {
    const ServerStopped frozen(tmux.serverPid());
    ASSERT_TRUE(testing_support::drawUntilOutputBlocks(pid)) << "output never blocked";
    kill(pid, SIGTSTP);
    EXPECT_TRUE(TmuxSession::waitFor([&] { return TmuxSession::processState(pid) == 'T'; }))
        << "not stopped";
    EXPECT_EQ(tmux.modesNow(), tmux.modesBefore());
  }
  tmux.send("Enter");  // fg
  EXPECT_TRUE(TmuxSession::waitFor([&] { return tmux.text() == question; })) << tmux.text();
  EXPECT_EQ(tmux.flags().substr(0, 3), "1 0") << "alternate screen, cursor hidden";
  tmux.send("Escape");
  tmux.expectEndedAsFound("0\n");
}

// Keys from another terminal than the screen: both terminals' modes are
// taken, given back on a stop, taken again on `fg`, and put back at the end.
class TwoTerminalsTest : public testing::Test {
 protected:
  void SetUp() override {
    char name[64] = {};
    ASSERT_EQ(openpty(&keyboard_, &keyboardSide_, name, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetattr(keyboardSide_, &keyboardFound_), 0);
    tmux_ = std::make_unique<TmuxSession>(kAfrica, 80, 25, "", std::string("< ") + name);
    ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux_->row(24).starts_with("Strike any"); }))
        << tmux_->text();
    type("a");
    ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux_->row(3) == kQuestion; })) << tmux_->text();
  }
  void TearDown() override {
    tmux_.reset();
    close(keyboard_);
    close(keyboardSide_);
  }

  void type(const char* keys) const {
    ASSERT_EQ(write(keyboard_, keys, std::strlen(keys)), static_cast<ssize_t>(std::strlen(keys)));
  }
  termios keyboardModes() const {
    termios now{};
    tcgetattr(keyboardSide_, &now);
    return now;
  }

  std::unique_ptr<TmuxSession> tmux_;
  int keyboard_ = -1;      // where the test types
  int keyboardSide_ = -1;  // the program's standard input
  termios keyboardFound_{};
};

TEST_F(TwoTerminalsTest, AStopGivesBothBackAndFgTakesBothAgain) {
  TmuxSession& tmux = *tmux_;
  const std::string question = tmux.text();
  EXPECT_TRUE(rawModes(keyboardModes()));
  const pid_t pid = tmux.programPid();
  ASSERT_GT(pid, 0);

  kill(pid, SIGTSTP);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return TmuxSession::processState(pid) == 'T'; }));
  EXPECT_TRUE(TmuxSession::waitFor([&] { return tmux.flags() == tmux.flagsBefore(); }));
  EXPECT_EQ(tmux.modesNow(), tmux.modesBefore());
  EXPECT_TRUE(sameModes(keyboardModes(), keyboardFound_));

  tmux.send("Enter");  // fg
  EXPECT_TRUE(TmuxSession::waitFor([&] { return tmux.text() == question; })) << tmux.text();
  EXPECT_TRUE(rawModes(keyboardModes())) << "keys would echo and Ctrl+C would interrupt";
  type("5");
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    return tmux.text().find("Sorry, that is not correct.") != std::string::npos;
  })) << tmux.text();
  type("x");
  tmux.expectEndedAsFound("0\n");
  EXPECT_TRUE(sameModes(keyboardModes(), keyboardFound_));
}

TEST_F(TwoTerminalsTest, ACrashPutsBothBack) {
  const pid_t pid = tmux_->programPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGSEGV);
  tmux_->expectEndedAsFound(std::to_string(128 + SIGSEGV) + "\n");
  EXPECT_TRUE(sameModes(keyboardModes(), keyboardFound_));
}

// Reads a terminal's other end until `text` has come, within timeoutMs.
bool readUntil(int fd, std::string& got, const std::string& text, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (got.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd line{fd, POLLIN, 0};
    if (poll(&line, 1, 50) <= 0) continue;
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) return false;
    got.append(buffer, static_cast<std::size_t>(count));
  }
  return got.find(text) != std::string::npos;
}

// The screen on another terminal than the keys' (`africa > /dev/pts/B`
// typed in A), and B's window closed: the run ends with status 1, and A is
// put back.
TEST(ScreenTerminalTest, TheScreensTerminalGoneEndsTheRunAndTheKeysTerminalIsPutBack) {
  int screen = -1;
  int screenSide = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ASSERT_EQ(openpty(&screen, &screenSide, nullptr, nullptr, &size), 0);
  fcntl(screen, F_SETFD, FD_CLOEXEC);  // the window's end is the test's alone
  const termios fresh = freshModes();
  PtyProcess::Options options = onTerminal("xterm-256color");
  options.standardOutput = screenSide;
  PtyProcess program(kAfrica, options);
  close(screenSide);
  std::string shown;
  ASSERT_TRUE(readUntil(screen, shown, kIntroduction, 5000)) << shown;
  program.type("a");
  ASSERT_TRUE(readUntil(screen, shown, kQuestion, 5000)) << shown;
  EXPECT_TRUE(rawModes(program.modes().value_or(termios{})));

  close(screen);
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value()) << "still running with its screen gone";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_TRUE(sameModes(program.modes().value_or(termios{}), fresh));
}

// Whether the answer's key shown under the options is `key`, and the only
// answer so far.
bool answeredWith(TmuxSession& tmux, char key) {
  const std::string panel = tmux.text();
  int keyRows = 0;
  bool shown = false;
  const auto rows = tmux.rows();
  for (int r = 1; r <= 24; ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r - 1)];
    if (row.find_first_not_of(' ', 1) == std::string::npos && row[0] >= '0' && row[0] <= '9') {
      ++keyRows;
      shown = row[0] == key;
    }
  }
  return keyRows == 1 && shown && panel.find(" correct out of 1 ") != std::string::npos;
}

// Bytes that spell Esc and "1" in overlong UTF-8 are neither; Alt+Space
// (ESC SP) at the panel is the space bar.
TEST(KeyBytesTest, OverlongFormsAreNoKeysAndAltSpaceIsASpace) {
  TmuxSession tmux(kAfrica, 80, 25);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }));
  tmux.send("a");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(3) == kQuestion; })) << tmux.text();
  tmux.sendBytes("e0 80 9b");
  tmux.sendBytes("e0 80 b1");
  // Taken after them: the answer "5" is the first, so neither ended the
  // quiz nor answered.
  tmux.send("5");
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(21).starts_with("the X key to end the quiz) ...");
  })) << tmux.text();
  EXPECT_TRUE(answeredWith(tmux, '5')) << tmux.text();
  tmux.sendBytes("1b 20");
  EXPECT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(3) == kQuestion && tmux.row(14) == std::string(40, ' ') &&
           tmux.row(21) == std::string(40, ' ');
  })) << tmux.text();
  tmux.send("Escape");
  tmux.expectEndedAsFound("0\n");
}

// Bytes as tmux's send-keys -H takes them.
std::string hexOf(const std::string& bytes) {
  std::string hex;
  for (const char byte : bytes) {
    char two[4];
    std::snprintf(two, sizeof two, "%02x ", static_cast<unsigned char>(byte));
    hex += two;
  }
  return hex;
}

// At a question in a real terminal, bytes that are no drill key, in one
// piece or several sent apart: keys with an escape in front, and control
// strings that answer other programs' queries. The answer after them is
// the first, and the quiz goes on.
struct PaneBytes {
  const char* name;
  std::vector<std::string> pieces;
  friend void PrintTo(const PaneBytes& bytes, std::ostream* out) { *out << bytes.name; }
};

class PaneBytesTest : public testing::TestWithParam<PaneBytes> {};

TEST_P(PaneBytesTest, AreNoKeyTheDrillTakes) {
  TmuxSession tmux(kAfrica, 80, 25);
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(24).starts_with("Strike any key"); }));
  tmux.send("a");
  ASSERT_TRUE(TmuxSession::waitFor([&] { return tmux.row(3) == kQuestion; })) << tmux.text();
  for (const std::string& piece : GetParam().pieces) tmux.sendBytes(hexOf(piece));
  tmux.send("4");  // a digit none of the bytes begins with
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(21).starts_with("the X key to end the quiz) ...");
  })) << tmux.text();
  EXPECT_TRUE(answeredWith(tmux, '4')) << tmux.text();
  tmux.send("Space");
  ASSERT_TRUE(TmuxSession::waitFor([&] {
    return tmux.row(3) == kQuestion && tmux.row(21) == std::string(40, ' ');
  })) << tmux.text();
  tmux.send("Escape");
  tmux.expectEndedAsFound("0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PaneBytesTest,
    testing::Values(PaneBytes{"AltUp", {"\x1b\x1b[A"}},
                    PaneBytes{"AltUpApplication", {"\x1b\x1bOA"}},
                    PaneBytes{"AltPageUp", {"\x1b\x1b[5~"}}, PaneBytes{"AltF1", {"\x1b\x1bOP"}},
                    PaneBytes{"AltUpSplit", {"\x1b\x1b", "[A"}},
                    PaneBytes{"BackgroundColour", {"\x1b]11;rgb:0000/0000/0000\x07"}},
                    PaneBytes{"BackgroundColourSplit", {"\x1b]1", "1;rgb:00", "00/0000/0000\x07"}},
                    PaneBytes{"Clipboard", {"\x1b]52;c;MQ==\x07"}},
                    PaneBytes{"SettingReport", {"\x1bP1$r0m\x1b\\"}},
                    PaneBytes{"SettingReportSplitInItsEnd", {"\x1bP1$r0m\x1b", "\\"}},
                    PaneBytes{"GraphicsReplySplit", {"\x1b_", "Gi=1;OK", "\x1b\\"}}),
    [](const testing::TestParamInfo<PaneBytes>& param) { return std::string(param.param.name); });

// vt100's capabilities carry padding ("$<2>"): the crash path sends it
// processed, and leaves the cursor on the bottom line, where the shell's
// message goes (vt100 has no alternate screen to leave).
TEST(CrashBytesTest, PaddingProcessedAndTheCursorOnTheBottomLine) {
  PtyProcess program(kAfrica, onTerminal("vt100"));
  ASSERT_TRUE(reachQuestion(program)) << program.output();
  program.readUntilQuiet(100);
  const std::size_t before = program.bytesSent();
  program.sendSignal(SIGSEGV);
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGSEGV) << *status;
  program.readUntilQuiet(50);
  const std::string wayOut = program.output().substr(before);
  EXPECT_EQ(wayOut.find("$<"), std::string::npos) << testing::PrintToString(wayOut);
  EXPECT_TRUE(wayOut.ends_with("\x1b[25;1H")) << testing::PrintToString(wayOut);
}

// A terminal description whose way back from the alternate screen is long
// (built here with tic, in a directory of the test's own): the way out of a
// signal sends it whole, after the cursor shown.
TEST(CrashBytesTest, ALongWayBackFromTheAlternateScreenIsSentWhole) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("geovanta-terminfo-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string source;
  std::string sent;
  for (int i = 0; i < 150; ++i) {
    source += "\\E[0m";
    sent += "\x1b[0m";
  }
  source += "\\E[?1049l";
  sent += "\x1b[?1049l";
  std::ofstream(dir / "long.src") << "geovanta-long|xterm with a long way back,\n\trmcup=" << source
                                  << ",\n\tuse=xterm-256color,\n";
  const std::string tic = "tic -x -o '" + dir.string() + "' '" + (dir / "long.src").string() + "'";
  ASSERT_EQ(std::system(tic.c_str()), 0) << tic;

  PtyProcess::Options options = onTerminal("geovanta-long");
  options.environment.push_back("TERMINFO=" + dir.string());
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(reachQuestion(program)) << program.output();
  program.sendSignal(SIGTERM);
  const auto status = program.waitForEnd(5000);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  program.readUntilQuiet(50);
  const std::string& output = program.output();
  ASSERT_TRUE(output.ends_with(sent)) << testing::PrintToString(
      output.substr(output.size() - std::min<std::size_t>(output.size(), 300)));
  EXPECT_NE(output.find("\x1b[?25h", output.size() - sent.size() - 64), std::string::npos);
}

// A terminal description of the test's own, compiled with tic into a
// folder of its own, removed at the end.
class CraftedTerminal {
 public:
  CraftedTerminal(const std::string& name, const std::string& capabilities)
      : dir_(std::filesystem::temp_directory_path() /
             ("geovanta-crafted-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "crafted.src")
        << name << "|crafted for a test,\n\t" << capabilities << ",\n\tuse=xterm-256color,\n";
    const std::string tic =
        "tic -x -o '" + dir_.string() + "' '" + (dir_ / "crafted.src").string() + "' 2>/dev/null";
    compiled_ = std::system(tic.c_str()) == 0;
  }
  ~CraftedTerminal() {
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  CraftedTerminal(const CraftedTerminal&) = delete;
  CraftedTerminal& operator=(const CraftedTerminal&) = delete;

  bool compiled() const { return compiled_; }
  PtyProcess::Options options(const std::string& name) const {
    PtyProcess::Options options = onTerminal(name.c_str());
    options.environment.push_back("TERMINFO=" + dir_.string());
    return options;
  }

 private:
  std::filesystem::path dir_;
  bool compiled_ = false;
};

// A description whose capabilities read a number as text would crash the
// terminal library that fills them: refused by name, before the terminal
// is touched.
TEST(CraftedTerminalTest, ACapabilityThatReadsANumberAsTextIsRefused) {
  for (const char* capabilities : {"cup=\\E[%p1%s;%p2%dH", "hpa=\\E[%p1%:-3sG", "vpa=%p1%l%dd"}) {
    SCOPED_TRACE(capabilities);
    const CraftedTerminal crafted("geovanta-text", capabilities);
    ASSERT_TRUE(crafted.compiled());
    PtyProcess program(kAfrica, crafted.options("geovanta-text"));
    const auto status = program.waitForEnd(5000);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    program.readUntilQuiet(50);
    const std::string capability = std::string(capabilities).substr(0, 3);
    EXPECT_EQ(program.output(),
              "africa: the terminal type \"geovanta-text\" cannot be used: its "
              "capability " +
                  capability + " takes text where numbers are given\r\n");
  }
}

// Padding in a description ("$<20000/>", twenty seconds that must be waited
// whatever the line's speed) is never slept over in making the way out
// ready, at the start and at each resize: the introduction comes at once,
// a resize redraws at once, and the way out of a signal sends the bytes
// alone. (What ncurses itself writes, it pads by the terminal's rules: the
// capabilities here are those it writes only on its own way out.)
TEST(CraftedTerminalTest, PaddingIsNeverWaitedOutInMakingTheWayOutReady) {
  const CraftedTerminal crafted(
      "geovanta-slow", "rmcup=\\E[?1049l\\E[23;0;0t$<20000/>,cnorm=\\E[?12l\\E[?25h$<20000/>");
  ASSERT_TRUE(crafted.compiled());
  PtyProcess program(kAfrica, crafted.options("geovanta-slow"));
  // Each within a few seconds, where one padding would take twenty.
  ASSERT_TRUE(program.readUntil(kIntroduction, 5000)) << program.output();
  const std::size_t from = program.bytesSent();
  program.resize(90, 30);
  ASSERT_TRUE(program.readUntil(kIntroduction, 5000, from)) << program.output().substr(from);
  program.sendSignal(SIGTERM);
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value()) << "still waiting";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  program.readUntilQuiet(50);
  const std::string& output = program.output();
  EXPECT_EQ(output.find("$<"), std::string::npos);
  EXPECT_TRUE(output.ends_with("\x1b[?12l\x1b[?25h\x1b[?1049l\x1b[23;0;0t"))
      << testing::PrintToString(
             output.substr(output.size() - std::min<std::size_t>(40, output.size())));
}

// LINES and COLUMNS that are not the terminal's size change nothing, at
// start or after a resize.
TEST(TerminalSizeTest, TheTerminalsOwnSizeCountsNotTheEnvironments) {
  PtyProcess::Options large = onTerminal("xterm-256color", 80, 25);
  large.environment.insert(large.environment.end(), {"LINES=10", "COLUMNS=20"});
  PtyProcess roomy(kAfrica, large);
  EXPECT_TRUE(roomy.readUntil(kIntroduction, 5000)) << roomy.output();
  EXPECT_EQ(roomy.output().find("Terminal too small"), std::string::npos);

  PtyProcess::Options small = onTerminal("xterm-256color", 30, 10);
  small.environment.insert(small.environment.end(), {"LINES=25", "COLUMNS=80"});
  PtyProcess cramped(kAfrica, small);
  ASSERT_TRUE(cramped.readUntil("40x24, now 30x10.", 5000)) << cramped.output();
  EXPECT_EQ(cramped.output().find(kIntroduction), std::string::npos);
  std::size_t from = cramped.bytesSent();
  cramped.resize(40, 24);
  EXPECT_TRUE(cramped.readUntil(kIntroduction, 5000, from)) << cramped.output();
  from = cramped.bytesSent();
  cramped.resize(30, 10);
  EXPECT_TRUE(cramped.readUntil("40x24, now 30x10.", 5000, from)) << cramped.output();
}

// Sizes beyond what the terminal library holds (`stty rows 32768`), at
// start or while running: the size is clamped, and the quiz goes on.
struct HugeSize {
  const char* name;
  int columns;
  int rows;
  bool atStart;
  friend void PrintTo(const HugeSize& size, std::ostream* out) { *out << size.name; }
};

class HugeSizeTest : public testing::TestWithParam<HugeSize> {};

TEST_P(HugeSizeTest, IsClampedAndTheQuizGoesOn) {
  const HugeSize& size = GetParam();
  PtyProcess program(
      kAfrica, size.atStart ? onTerminal("xterm", size.columns, size.rows) : onTerminal("xterm"));
  ASSERT_TRUE(program.readUntil(kIntroduction, 5000)) << program.output();
  if (!size.atStart) {
    const std::size_t before = program.bytesSent();
    program.resize(size.columns, size.rows);
    // A resize draws the whole screen again.
    ASSERT_TRUE(program.readUntil(kIntroduction, 5000, before)) << program.output().substr(before);
  }
  const std::size_t before = program.bytesSent();
  program.type("a");
  ASSERT_TRUE(program.readUntil(kQuestion, 5000, before)) << program.output().substr(before);
  program.type("\x1b");
  const auto status = program.waitForEnd(5000);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HugeSizeTest,
                         testing::Values(HugeSize{"Rows32768", 80, 32768, false},
                                         HugeSize{"Columns32768", 32768, 25, false},
                                         HugeSize{"Both40000", 40000, 40000, false},
                                         HugeSize{"Rows65535", 80, 65535, false},
                                         HugeSize{"Rows32768AtStart", 80, 32768, true},
                                         HugeSize{"Columns32768AtStart", 32768, 25, true},
                                         HugeSize{"Both40000AtStart", 40000, 40000, true}),
                         [](const testing::TestParamInfo<HugeSize>& param) {
                           return std::string(param.param.name);
                         });

// What a run's summary says, once the program has ended with status 0.
std::string summaryAtTheEnd(PtyProcess& program) {
  const auto status = program.waitForEnd(10'000);
  if (!status) return "(still running)";
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    return "(status " + std::to_string(*status) + ")";
  program.readUntilQuiet(50);  // the program has gone: what it sent is all there
  const std::string& sent = program.output();
  const std::size_t back = sent.rfind(kLeftAlternateScreen);
  return back == std::string::npos ? "(never left the alternate screen)" : sent.substr(back);
}

// Bytes on the line at a question that are no drill key, sent together or a
// byte at a time at a pace: keys with an escape in front (Alt with a key on
// rxvt and PuTTY), sequences on a slow link, control strings that answer
// other programs' queries. None answers and none ends the quiz: after them,
// a space (ignored), "5" (the one answer), a space (the next question) and
// Esc leave a summary of one answer. A stray answer makes it two, a stray
// Esc none.
struct LineBytes {
  const char* name;
  const char* bytes;
  // 0: all together; else a byte every 5 ms, a tenth of the escape wait, so
  // that a loaded machine keeps each gap well within it. Gaps up to the
  // wait itself are the key decoder's tests, on its injected clock.
  int paceMs;
  friend void PrintTo(const LineBytes& line, std::ostream* out) { *out << line.name; }
};

class LineBytesTest : public testing::TestWithParam<LineBytes> {};

TEST_P(LineBytesTest, AreNoKeyTheDrillTakes) {
  const LineBytes& line = GetParam();
  PtyProcess::Options options = onTerminal("xterm-256color");
  options.arguments = {"--summary"};
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(reachQuestion(program)) << program.output();
  const auto send = [&](const std::string& bytes) {
    if (line.paceMs == 0) {
      program.type(bytes);
      return;
    }
    // Each byte at its time on the clock; what the program sends meanwhile
    // is read, so that it never waits on the line.
    auto next = PtyProcess::Clock::now();
    for (const char byte : bytes) {
      program.type(std::string(1, byte));
      next += std::chrono::milliseconds(line.paceMs);
      for (auto now = PtyProcess::Clock::now(); now < next; now = PtyProcess::Clock::now()) {
        program.read(
            static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count()));
      }
    }
  };
  send(line.bytes);
  send(" 5 ");
  program.type("\x1b");
  const std::string summary = summaryAtTheEnd(program);
  EXPECT_NE(summary.find(" correct out of 1, for a score of "), std::string::npos)
      << testing::PrintToString(summary);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, LineBytesTest,
    testing::Values(
        LineBytes{"AltUp", "\x1b\x1b[A", 0}, LineBytes{"AltUpApplication", "\x1b\x1bOA", 0},
        LineBytes{"AltPageUp", "\x1b\x1b[5~", 0}, LineBytes{"AltF1", "\x1b\x1bOP", 0},
        LineBytes{"AltUpPaced", "\x1b\x1b[A", 5}, LineBytes{"ShiftF5Paced", "\x1b[15;2~", 5},
        LineBytes{"CtrlUpPaced", "\x1b[1;5A", 5}, LineBytes{"MousePaced", "\x1b[<0;12;5M", 5},
        LineBytes{"BackgroundColour", "\x1b]11;rgb:0000/0000/0000\x07", 0},
        LineBytes{"BackgroundColourPaced", "\x1b]11;rgb:0000/0000/0000\x07", 5},
        LineBytes{"Clipboard", "\x1b]52;c;MQ==\x07", 0},
        LineBytes{"ClipboardPaced", "\x1b]52;c;MQ==\x07", 5},
        LineBytes{"SettingReport", "\x1bP1$r0m\x1b\\", 0},
        LineBytes{"SettingReportPaced", "\x1bP1$r0m\x1b\\", 5},
        LineBytes{"GraphicsReply", "\x1b_Gi=1;OK\x1b\\", 0},
        LineBytes{"GraphicsReplyPaced", "\x1b_Gi=1;OK\x1b\\", 5}),
    [](const testing::TestParamInfo<LineBytes>& param) { return std::string(param.param.name); });

// A paste that fills the terminal's input to its 4,095th byte with an
// escape, the rest of an arrow after it: "1 " 2,047 times answers and goes
// on 2,047 times, the arrow is ignored, then "1" and "x": 2,048 answers.
TEST(PasteTest, AnArrowAcrossTheTerminalsInputLimitIsAnArrow) {
  PtyProcess::Options options = onTerminal("xterm-256color");
  options.arguments = {"--summary"};
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(reachQuestion(program)) << program.output();
  std::string paste;
  for (int i = 0; i < 2047; ++i) paste += "1 ";
  paste += "\x1b";
  ASSERT_EQ(paste.size(), 4095u);
  ASSERT_TRUE(program.typeAll(paste + "[A1x", 30'000));
  const std::string summary = summaryAtTheEnd(program);
  EXPECT_NE(summary.find(" correct out of 2048, for a score of "), std::string::npos)
      << testing::PrintToString(summary.substr(0, 200));
}

// A paste of 150,000 keys with an answer and the space bar among them,
// typed as fast as the program takes it: every key in order, and the
// summary counts the one answer.
TEST(PasteTest, KeysTypedAheadKeepTheirOrder) {
  PtyProcess::Options options = onTerminal("xterm-256color");
  options.arguments = {"--summary"};
  PtyProcess program(kAfrica, options);
  ASSERT_TRUE(program.readUntil(kIntroduction, 5000)) << program.output();
  const std::string ignored(50'000, '0');
  ASSERT_TRUE(program.typeAll("a" + ignored + "5" + ignored + " " + ignored + "\x1b", 30'000));
  const auto status = program.waitForEnd(30'000);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  program.readUntilQuiet(50);
  const std::string& sent = program.output();
  const std::size_t back = sent.rfind(kLeftAlternateScreen);
  ASSERT_NE(back, std::string::npos);
  EXPECT_NE(sent.find("0 correct out of 1, for a score of 0 %.\r\n", back), std::string::npos)
      << testing::PrintToString(sent.substr(back));
}

}  // namespace
