#include "console/plain_text.h"

#include "console/utf8.h"

namespace console {

namespace {

// Characters beyond ASCII that a terminal must not be handed as they are:
// the C1 controls, and the marks that turn text around or hide it
// (zero-width and bidirectional ones, the line and paragraph separators,
// the byte-order mark).
bool isHidden(unsigned codePoint) {
  return codePoint < 0xa0 || (codePoint >= 0x200b && codePoint <= 0x200f) ||
         (codePoint >= 0x2028 && codePoint <= 0x202e) ||
         (codePoint >= 0x2060 && codePoint <= 0x2069) || codePoint == 0xfeff;
}

void escape(std::string& out, std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xf];
  }
}

}  // namespace

std::string printable(std::string_view text, std::size_t mostBytes) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size() && at < mostBytes) {
    if (isPlainCharacter(text[at])) {
      out += text[at++];
      continue;
    }
    const Utf8Prefix character = utf8Prefix(text.substr(at));
    const std::size_t length = character.status == Utf8Prefix::kComplete ? character.length : 1;
    if (at + length > mostBytes) break;  // never half a character
    const std::string_view bytes = text.substr(at, length);
    if (character.status == Utf8Prefix::kComplete && !isHidden(character.codePoint)) {
      out += bytes;
    } else {
      escape(out, bytes);
    }
    at += length;
  }
  if (at < text.size()) out += "...";
  return out;
}

}  // namespace console
