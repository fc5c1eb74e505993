#pragma once

#include <cstddef>
#include <string>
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

// Text from outside the program (a file's, an argument's, the
// environment's) as a message shows it, so that nothing in it acts on the
// terminal, whatever its character set: plain text stays as it is, and
// every other byte (a control character, C1's among them, a byte of UTF-8)
// becomes an escape, "\x1b". Cut after `mostBytes` bytes of the text,
// ending in "...".
std::string printable(std::string_view text, std::size_t mostBytes = std::string_view::npos);

}  // namespace console
