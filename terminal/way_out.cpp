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
  std::array<char, kRoom> data{};
  std::size_t length = 0;
  void set(const std::string& bytes) {
    length = std::min(bytes.size(), data.size());  // fitted already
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

std::string fitWhole(const std::vector<Piece>& pieces, std::size_t room) {
  std::vector<std::size_t> byRank(pieces.size());
  for (std::size_t i = 0; i < byRank.size(); ++i) byRank[i] = i;
  std::stable_sort(byRank.begin(), byRank.end(),
                   [&](std::size_t a, std::size_t b) { return pieces[a].rank > pieces[b].rank; });
  std::vector<bool> kept(pieces.size(), false);
  std::size_t used = 0;
  for (const std::size_t i : byRank) {
    if (pieces[i].bytes.size() <= room - used) {
      kept[i] = true;
      used += pieces[i].bytes.size();
    }
  }
  std::string bytes;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (kept[i]) bytes += pieces[i].bytes;
  }
  return bytes;
}

void prepare(const std::vector<Piece>& leave, const std::vector<Piece>& enter) {
  const std::sig_atomic_t next = 1 - current;
  prepared[static_cast<std::size_t>(next)].leave.set(fitWhole(leave, kRoom));
  prepared[static_cast<std::size_t>(next)].enter.set(fitWhole(enter, kRoom));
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
