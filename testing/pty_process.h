#pragma once

// A program run on a pseudo-terminal of its own, as a terminal emulator runs
// it: the test holds the terminal's other end, reads what the program sends,
// types, resizes, signals and hangs up.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testing/hostile_system.h"

namespace testing_support {

// Whether `signal` waits, sent to a process that has not taken it: read
// from /proc/<pid>/status, which anyone may read.
inline bool signalPending(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with("ShdPnd:")) continue;
    const unsigned long long pending = std::stoull(line.substr(7), nullptr, 16);
    return ((pending >> (signal - 1)) & 1U) != 0;
  }
  return false;
}

// Has a program draw its whole screen again and again (SIGWINCH redraws it
// all) while nothing reads its terminal, until its output blocks. A program
// takes SIGWINCH whenever it waits for a key, so one that leaves it waiting
// a tenth of a second is stuck in its output. False if it never is.
inline bool drawUntilOutputBlocks(pid_t pid) {
  for (int redraw = 0; redraw < 5000; ++redraw) {
    kill(pid, SIGWINCH);
    usleep(1000);
    if (signalPending(pid, SIGWINCH)) {
      usleep(100'000);
      if (signalPending(pid, SIGWINCH)) return true;
    }
  }
  return false;
}

class PtyProcess {
 public:
  struct Options {
    int columns = 80;
    int rows = 25;
    // Variables to set ("NAME=value") or, without "=", to remove.
    std::vector<std::string> environment;
    bool ignoreHangUp = false;
    // Standard output to this descriptor instead of the terminal.
    int standardOutput = -1;
    std::vector<std::string> arguments;
    // System calls that fail with EIO in the program (hostile_system.h).
    std::vector<long> failingSystemCalls;
    // The program run as nobody, when the test may change users.
    bool asNobody = false;
  };

  using Clock = std::chrono::steady_clock;

  PtyProcess(const std::string& program, const Options& options) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(options.columns);
    size.ws_row = static_cast<unsigned short>(options.rows);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      for (const std::string& variable : options.environment) {
        const auto equals = variable.find('=');
        if (equals == std::string::npos) {
          unsetenv(variable.c_str());
        } else {
          setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
      }
      if (options.ignoreHangUp) ::signal(SIGHUP, SIG_IGN);
      if (options.standardOutput >= 0) dup2(options.standardOutput, STDOUT_FILENO);
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      if (options.asNobody && canChangeUsers() && !becomeNobody()) _exit(126);
      if (!options.failingSystemCalls.empty() &&
          !failSystemCalls(options.failingSystemCalls, EIO)) {
        _exit(126);
      }
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& argument : options.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
      }
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    started_ = Clock::now();
  }

  ~PtyProcess() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    hangUp();
  }

  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }
  Clock::time_point startedAt() const { return started_; }

  // Everything the program has sent so far.
  const std::string& output() const { return output_; }
  std::size_t bytesSent() const { return output_.size(); }
  // When the latest bytes arrived.
  Clock::time_point lastOutputAt() const { return lastOutput_; }

  // Reads what arrives within timeoutMs; true if anything did.
  bool read(int timeoutMs) {
    if (master_ < 0) return false;
    pollfd input{master_, POLLIN, 0};
    if (poll(&input, 1, timeoutMs) <= 0 || (input.revents & POLLIN) == 0) return false;
    char buffer[4096];
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(count));
    lastOutput_ = Clock::now();
    return true;
  }

  // Reads until `text` has been sent (after byte `from`), or timeoutMs.
  bool readUntil(const std::string& text, int timeoutMs, std::size_t from = 0) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (output_.find(text, from) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      read(static_cast<int>(left.count()));
    }
    return true;
  }

  // Reads until nothing more arrives for quietMs.
  void readUntilQuiet(int quietMs) {
    while (read(quietMs)) {
    }
  }

  void type(const std::string& bytes) const {
    [[maybe_unused]] const ssize_t written = ::write(master_, bytes.data(), bytes.size());
  }

  // Types bytes more than the terminal holds at once, as fast as the program
  // takes them, reading what it sends meanwhile; false when they are not all
  // taken within timeoutMs.
  bool typeAll(const std::string& bytes, int timeoutMs) {
    if (master_ < 0) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Not blocking, so that a program that draws meanwhile is read, not
    // left to wait on a full terminal.
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    std::size_t typed = 0;
    while (typed < bytes.size() && Clock::now() < deadline) {
      pollfd line{master_, POLLIN | POLLOUT, 0};
      if (poll(&line, 1, 100) <= 0) continue;
      if ((line.revents & POLLIN) != 0) read(0);
      if ((line.revents & POLLOUT) == 0) continue;
      const ssize_t written = ::write(master_, bytes.data() + typed, bytes.size() - typed);
      if (written < 0 && errno != EAGAIN && errno != EINTR) break;
      if (written > 0) typed += static_cast<std::size_t>(written);
    }
    fcntl(master_, F_SETFL, flags);
    return typed == bytes.size();
  }

  void resize(int columns, int rows) const {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
  }

  // The terminal's modes as the program has left them.
  std::optional<termios> modes() const {
    termios now{};
    if (master_ < 0 || tcgetattr(master_, &now) != 0) return std::nullopt;
    return now;
  }

  void sendSignal(int number) const { kill(pid_, number); }

  // Closes the terminal, as a window that is closed or a connection that drops.
  void hangUp() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

  // The wait status once the program has ended, within timeoutMs.
  std::optional<int> waitForEnd(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!status_) {
      int status = 0;
      const pid_t ended = waitpid(pid_, &status, WNOHANG);
      if (ended == pid_) {
        status_ = status;
        ended_ = Clock::now();
        break;
      }
      if (Clock::now() >= deadline) break;
      // Keeps the terminal drained, so the program never blocks on output.
      if (!read(1) && master_ < 0) usleep(1000);
    }
    return status_;
  }
  Clock::time_point endedAt() const { return ended_; }

  // The same, leaving what the program sends unread, as a terminal that has
  // stopped reading would.
  std::optional<int> waitForEndWithoutReading(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!status_ && Clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        ended_ = Clock::now();
      } else {
        usleep(1000);
      }
    }
    return status_;
  }

  // CPU time the program has used so far, in nanoseconds: the scheduler's
  // own count where the kernel keeps one, else the clock ticks of user and
  // system time.
  std::optional<long long> cpuNanoseconds() const {
    const std::string proc = "/proc/" + std::to_string(pid_);
    long long onCpu = 0;
    if (std::ifstream schedstat(proc + "/schedstat"); schedstat >> onCpu) return onCpu;
    std::ifstream stat(proc + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The fields after the command name, which is in parentheses.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
      if (index >= 14) ticks += std::stoll(field);
    }
    return ticks * 1'000'000'000LL / sysconf(_SC_CLK_TCK);
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;
  Clock::time_point started_{};
  Clock::time_point lastOutput_{};
  Clock::time_point ended_{};
  std::optional<int> status_;
};

// The modes of a terminal nobody has touched.
inline termios freshModes() {
  PtyProcess process("/bin/true", {});
  process.waitForEnd(5000);
  return process.modes().value_or(termios{});
}

inline bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Text as a terminal shows it, its line ends as CR LF.
inline std::string asOnTerminal(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

}  // namespace testing_support
