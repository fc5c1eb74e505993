#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// The UTF-8 character at the front of some bytes, read as RFC 3629 has it:
// no form longer than it needs (an ESC or a digit in disguise), no UTF-16
// surrogate, nothing beyond U+10FFFF.
struct Utf8Prefix {
  enum Status { kComplete, kIncomplete, kMalformed };
  Status status = kMalformed;
  unsigned codePoint = 0;
  std::size_t length = 0;  // bytes, when complete
};
Utf8Prefix utf8Prefix(std::string_view bytes);

// A code point in UTF-8: 1 to 4 bytes; "" for a UTF-16 surrogate or
// beyond U+10FFFF, which no UTF-8 holds.
std::string utf8Of(unsigned codePoint);

// The one character a key beyond ASCII gives, as the PC's keyboard would:
// its Latin-1 code where it has one, else the lead byte of its UTF-8 form.
char keyCharacter(unsigned codePoint, char lead);

}  // namespace console
