#pragma once

#include <string_view>

namespace console {

// Plain text is printable ASCII, blank to tilde: what the text screen's
// tables hold, what a progress file stores, what a message may show of a
// name from outside.
constexpr bool isPlainCharacter(char ch) {
  return ch >= 0x20 && ch <= 0x7e;
}

// A loop, not std::ranges::all_of: the web edge's libc++ has no ranges
// algorithms.
constexpr bool isPlainText(std::string_view text) {
  for (const char ch : text) {  // NOLINT(readability-use-anyofallof)
    if (!isPlainCharacter(ch)) return false;
  }
  return true;
}

}  // namespace console
