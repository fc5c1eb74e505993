#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Turns the bytes a terminal sends into keys as the PC keyboard gives them:
// one character for a character key, character 0 then the scan code for an
// extended key (function keys, arrows, Home, End, PgUp, PgDn, Ins, Del,
// Alt+letter). Backspace (DEL from most terminals) is 8.
//
// An escape byte is a key of its own only when nothing that could continue
// it arrives within kEscapeWaitMs. The bytes of an escape sequence that
// arrive together are one key, or nothing when the sequence is not a key
// (focus and mouse reports, keys the PC keyboard does not have): such a
// sequence is dropped whole and never taken for Esc.
class KeyDecoder {
 public:
  static constexpr std::int64_t kEscapeWaitMs = 50;

  // Bytes read from the terminal at time nowMs (any monotonic milliseconds).
  void feed(std::string_view bytes, std::int64_t nowMs);

  // The oldest key decoded by nowMs, if any.
  std::optional<std::string> next(std::int64_t nowMs);

  // While bytes wait that may still begin a longer sequence: the time at
  // which they will be decided without further bytes.
  std::optional<std::int64_t> deadline() const;

 private:
  std::string bytes_;
  std::vector<std::int64_t> arrived_;
};

}  // namespace console
