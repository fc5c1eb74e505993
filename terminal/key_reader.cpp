#include "terminal/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>

#include "terminal/key_wait.h"

namespace terminal {

namespace {

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

timespec asTimespec(int ms) {
  return timespec{ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
}

}  // namespace

bool KeyReader::read(int timeoutMs, const sigset_t& mask) {
  // The screen's terminal is watched too: when it is another one than the
  // keys', its hang-up (a window closed) is seen here, where writes to it
  // would fail unseen.
  std::array<pollfd, 2> watched{pollfd{STDIN_FILENO, POLLIN, 0}, pollfd{STDOUT_FILENO, 0, 0}};
  const pollfd& input = watched[0];
  const timespec timeout = asTimespec(timeoutMs);
  // Signals for later are let in only here, so none is lost between a look
  // at the notes and the wait.
  const int ready = ppoll(watched.data(), watched.size(), &timeout, &mask);
  if (ready <= 0) return true;  // nothing yet, or a signal to look at
  if ((watched[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return false;
  if ((input.revents & POLLIN) == 0) return false;
  if (holdsEnough()) return true;

  std::array<char, 4096> buffer{};
  const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
  if (count > 0) {
    decoder_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)), nowMs());
    return true;
  }
  return count < 0 && (errno == EINTR || errno == EAGAIN);
}

bool KeyReader::holdsEnough() const {
  return decoder_.pending() > KeyDecoder::kLongestSequence;
}

std::optional<std::string> KeyReader::next() {
  return decoder_.next(nowMs());
}

int KeyReader::waitMs(int idleMs) const {
  return keyWaitMs(decoder_.deadline(), nowMs(), idleMs);
}

}  // namespace terminal
