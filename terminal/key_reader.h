#pragma once

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>

#include "terminal/key_decoder.h"

namespace terminal {

// The keys typed in the terminal on standard input, read as they come and
// decoded in order. While the decoder holds more than a sequence's worth of
// bytes (a paste), no more are read: the rest waits in the terminal, and
// the program works through what it has in time in proportion to it.
class KeyReader {
 public:
  // Waits up to timeoutMs for bytes, or for a signal `mask` lets in, then
  // reads what has come unless the decoder holds enough. False when the
  // terminal has gone (hang-up, input closed), or the screen's has.
  bool read(int timeoutMs, const sigset_t& mask);

  // Whether the decoder holds more than a sequence's worth: then a key is
  // there to take without reading.
  bool holdsEnough() const;

  // After a stop: the time stopped never counts against a sequence.
  void stopListening() { decoder_.stopListening(); }

  // The oldest key decoded, if any.
  std::optional<std::string> next();

  // How long to wait for more bytes: until the bytes waiting are decided
  // without further bytes (the rest of an escape sequence that may still
  // come), or idleMs when none wait.
  int waitMs(int idleMs) const;

 private:
  KeyDecoder decoder_;
};

}  // namespace terminal
