#pragma once

#include <string_view>

namespace console {

// A character beyond the screen's plain text as the screen writes it, in
// plain ASCII: a letter without its marks ("e" for U+00E9), a special
// letter spelt out ("ss" for U+00DF, "l" for U+0142), a typographic
// apostrophe or dash made plain; printable ASCII as itself; "" for a
// character with no such spelling (a Cyrillic letter, a symbol, a control
// character). The same spellings as the generator's of the tables.
std::string_view plainLetters(unsigned codePoint);

}  // namespace console
