// A crash handler needs a stack of its own: a stack that has overflowed has
// no room left for it.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include "terminal/signal_policy.h"
#include "terminal/tty_modes.h"
#include "terminal/way_out.h"

namespace {

volatile int depthLimit = INT_MAX;

int overflow(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return depth < depthLimit ? overflow(depth + 1) + frame[0] : 0;
}

// In a child on a terminal of its own: the terminal taken as the program
// takes it, then a stack overflow.
[[noreturn]] void takeTheTerminalAndOverflow(int terminal) {
  dup2(terminal, STDIN_FILENO);
  dup2(terminal, STDOUT_FILENO);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  std::string error;
  if (!terminal::tty_modes::save(error)) _exit(100);
  terminal::SignalPolicy signals;
  signals.install();
  terminal::way_out::prepare({{"put back", 0}}, {});
  terminal::tty_modes::takeOver();
  terminal::way_out::arm();
  _exit(overflow(0) == 0 ? 101 : 102);
}

TEST(CrashStackTest, AStackOverflowPutsTheTerminalBackAndEndsBySigsegv) {
  int master = -1;
  int terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  termios found{};
  ASSERT_EQ(tcgetattr(terminal, &found), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) takeTheTerminalAndOverflow(terminal);

  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << status;
  std::string sent;
  pollfd line{master, POLLIN, 0};
  char buffer[256];
  while (poll(&line, 1, 100) > 0 && (line.revents & POLLIN) != 0) {
    const ssize_t count = read(master, buffer, sizeof buffer);
    if (count <= 0) break;
    sent.append(buffer, static_cast<std::size_t>(count));
  }
  EXPECT_EQ(sent, "put back");
  termios now{};
  ASSERT_EQ(tcgetattr(terminal, &now), 0);
  EXPECT_EQ(now.c_lflag, found.c_lflag);
  EXPECT_EQ(now.c_iflag, found.c_iflag);
  close(master);
  close(terminal);
}

}  // namespace
