#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace terminal {

// Turns the bytes a terminal sends into keys as the PC keyboard gives them:
// one character for a character key (a character beyond Latin-1 in its
// UTF-8 bytes), character 0 then the scan code for an
// extended key (function keys, arrows, Home, End, PgUp, PgDn, Ins, Del,
// Alt+letter, Alt+digit). Backspace (DEL from most terminals) is 8, and
// Alt+Space is a space, as the PC keyboard gives them. A key sent with an
// escape in front (Alt with an arrow on rxvt and PuTTY: ESC ESC [ A) is the
// same key, as a modifier field ("1;3A") is.
//
// A sequence is decided by the gap after its last byte: bytes that keep
// coming less than kEscapeWaitMs apart belong to it, and an escape byte is a
// key of its own only when nothing that could continue it comes within the
// wait. The wait counts only while the reader listens for more (once next
// has come back empty): time spent on the keys before it never counts. The
// bytes of a sequence are one key, or nothing when the sequence is not a
// key (focus and mouse reports, keys the PC keyboard does not have): such a
// sequence is dropped whole and never taken for Esc.
//
// Control strings (OSC, DCS, APC, PM and SOS, as terminals send them in
// answer to other programs' queries) are dropped whole up to the string
// terminator (ESC \, or BEL after an OSC), however long and however split:
// none of their bytes is held, so no length is too long. A gap ends a string
// that never got its terminator.
class KeyDecoder {
 public:
  static constexpr std::int64_t kEscapeWaitMs = 50;
  // No key takes more bytes than this: once more are waiting, the first of
  // them is decided without waiting for any further byte.
  static constexpr std::size_t kLongestSequence = 32;

  // Bytes read from the terminal at time nowMs (any monotonic milliseconds,
  // never earlier than the time of the bytes before).
  void feed(std::string_view bytes, std::int64_t nowMs);

  // The oldest key decoded by nowMs, if any. Coming back empty, the decoder
  // takes the reader to listen for more bytes from nowMs on.
  std::optional<std::string> next(std::int64_t nowMs);

  // The reader has not listened for a while (the program was stopped): a
  // wait under way starts again at the next look.
  void stopListening() { listening_ = false; }

  // After next has come back empty while bytes wait that may still begin a
  // longer sequence: the time at which they will be decided without further
  // bytes.
  std::optional<std::int64_t> deadline() const;

  // Bytes fed and not yet decided. A reader that stops reading while more
  // than kLongestSequence wait leaves the rest of a paste to the terminal.
  std::size_t pending() const { return bytes_.size() - head_; }

 private:
  // The bytes fed up to `end` (counted from the first byte ever fed) came
  // in one read; `afterGap` when the reader had listened for the wait or
  // longer before they came, which ends any sequence before them.
  struct Arrival {
    std::size_t end = 0;
    bool afterGap = false;
  };
  std::size_t runEnd() const;
  bool skipString(std::size_t end, bool expired);
  std::optional<std::string> listen(std::int64_t nowMs);
  void consume(std::size_t length);

  std::string bytes_;
  std::size_t head_ = 0;  // bytes_ before head_ are decided
  std::size_t base_ = 0;  // how many bytes were let go of before bytes_[0]
  std::deque<Arrival> arrivals_;
  // Whether the reader has listened since the last feed, and since when.
  bool listening_ = false;
  std::int64_t listeningSince_ = 0;
  // Inside a control string: its bytes are dropped as they come.
  bool inString_ = false;
  bool belEndsString_ = false;
};

}  // namespace terminal
