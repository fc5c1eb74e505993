#include "terminal/way_out.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>

#include "terminal/tty_modes.h"

namespace terminal::way_out {

namespace {

struct Bytes {
  std::array<char, 256> data{};
  std::size_t length = 0;
  void set(std::string_view bytes) {
    length = std::min(bytes.size(), data.size());
    std::copy_n(bytes.data(), length, data.data());
  }
};

struct Prepared {
  Bytes leave;
  Bytes enter;
};

// Two sets, so that a new one is written while a handler may read the other.
std::array<Prepared, 2> prepared;
volatile std::sig_atomic_t current = 0;
volatile std::sig_atomic_t armed = 0;

// Everything, or false as soon as the terminal would make us wait.
bool writeWithoutWaiting(const Bytes& bytes) noexcept {
  std::size_t done = 0;
  while (done < bytes.length) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data.data() + done, bytes.length - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

// The descriptor's status flags are shared with whoever else has the
// terminal open (the shell): set for the write only, then as found.
bool writeNonBlocking(const Bytes& bytes) noexcept {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  const bool all = writeWithoutWaiting(bytes);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
  return all;
}

}  // namespace

void prepare(std::string_view leave, std::string_view enter) {
  const std::sig_atomic_t next = 1 - current;
  prepared[static_cast<std::size_t>(next)].leave.set(leave);
  prepared[static_cast<std::size_t>(next)].enter.set(enter);
  current = next;
}

void arm() noexcept {
  armed = 1;
}

void disarm() noexcept {
  armed = 0;
}

void leaveAtOnce(bool discardFirst) noexcept {
  if (armed == 0) return;
  armed = 0;
  // In the background the terminal is the shell's: not ours to touch.
  if (!tty_modes::inForeground()) return;
  const int savedErrno = errno;
  if (discardFirst) tcflush(STDOUT_FILENO, TCOFLUSH);
  tty_modes::giveBackAtOnce();
  const Bytes& leave = prepared[static_cast<std::size_t>(current)].leave;
  if (!writeNonBlocking(leave) && !discardFirst) {
    // A terminal that reads nothing: what it has not shown will never count.
    tcflush(STDOUT_FILENO, TCOFLUSH);
    writeNonBlocking(leave);
  }
  errno = savedErrno;
}

void enterAtOnce() noexcept {
  const int savedErrno = errno;
  tty_modes::takeOverAtOnce();
  writeNonBlocking(prepared[static_cast<std::size_t>(current)].enter);
  armed = 1;
  errno = savedErrno;
}

}  // namespace terminal::way_out
