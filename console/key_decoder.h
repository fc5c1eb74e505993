#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Turns the bytes a terminal sends into keys as the PC keyboard gives them:
// one character for a character key, character 0 then the scan code for an
// extended key (function keys, arrows, Home, End, PgUp, PgDn, Ins, Del,
// Alt+letter, Alt+digit). Backspace (DEL from most terminals) is 8, and
// Alt+Space is a space, as the PC keyboard gives them.
//
// An escape byte is a key of its own only when nothing that could continue
// it arrives within kEscapeWaitMs. The bytes of an escape sequence that
// arrive together are one key, or nothing when the sequence is not a key
// (focus and mouse reports, keys the PC keyboard does not have): such a
// sequence is dropped whole and never taken for Esc.
class KeyDecoder {
 public:
  static constexpr std::int64_t kEscapeWaitMs = 50;
  // No key takes more bytes than this: once more are waiting, the first of
  // them is decided without waiting for any further byte.
  static constexpr std::size_t kLongestSequence = 32;

  // Bytes read from the terminal at time nowMs (any monotonic milliseconds,
  // never earlier than the time of the bytes before).
  void feed(std::string_view bytes, std::int64_t nowMs);

  // The oldest key decoded by nowMs, if any.
  std::optional<std::string> next(std::int64_t nowMs);

  // While bytes wait that may still begin a longer sequence: the time at
  // which they will be decided without further bytes.
  std::optional<std::int64_t> deadline() const;

  // Bytes fed and not yet decided. A reader that stops reading while more
  // than kLongestSequence wait leaves the rest of a paste to the terminal.
  std::size_t pending() const { return bytes_.size() - head_; }

 private:
  // The bytes fed up to `end` (counted from the first byte ever fed) had
  // arrived by atMs; one entry per feed.
  struct Arrival {
    std::size_t end = 0;
    std::int64_t atMs = 0;
  };
  void consume(std::size_t length);

  std::string bytes_;
  std::size_t head_ = 0;  // bytes_ before head_ are decided
  std::size_t base_ = 0;  // how many bytes were let go of before bytes_[0]
  std::deque<Arrival> arrivals_;
};

}  // namespace console
