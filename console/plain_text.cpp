/*
 * Builds the shown text byte by byte, so the result can be longer than mostBytes.
 */
#include "console/plain_text.h"

namespace console {

std::string printable(std::string_view text, std::size_t mostBytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  std::size_t at = 0;
  for (; at < text.size() && at < mostBytes; ++at) {
    // Unsigned, so that 0xe9 >> 4 gives index 14, never a negative one.
    const auto byte = static_cast<unsigned char>(text[at]);
    if (isPlainCharacter(text[at])) {
      out += text[at];
    } else {
      out += "\\x";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xf];
    }
  }
  if (at < text.size()) out += "...";
  return out;
}

}  // namespace console
