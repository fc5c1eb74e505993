/*
 * Checks that names are shown in quotes, with a question mark for each byte outside printable
 * ASCII.
 */
#include "console/shown_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownNameTest, NamesAreQuotedWithoutControlCharacters) {
  struct Case {
    std::string_view name;
    const char* shown;
  };
  // The accented letter is two UTF-8 bytes, hence two marks; the explicit length 3 keeps the zero
  // byte inside the name.
  for (const Case c : {Case{"xterm\x1b[2J\n", "\"xterm?[2J?\""}, Case{"", "\"\""},
                       Case{"caf\xc3\xa9", "\"caf??\""}, Case{"\x7f~ ", "\"?~ \""},
                       Case{std::string_view("a\0b", 3), "\"a?b\""}}) {
    EXPECT_EQ(console::shownName(c.name), c.shown) << c.shown;
  }
}

}  // namespace
