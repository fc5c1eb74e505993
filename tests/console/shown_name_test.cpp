/*
 * Checks how text is made fit to show on a terminal: bytes outside printable ASCII come out as \x
 * and two hex digits, and shownName adds quotes while printable can cut the text short.
 */
#include "console/shown_name.h"

#include <gtest/gtest.h>

#include <string>

#include "console/plain_text.h"

namespace {

TEST(ShownNameTest, NamesAreQuotedAndMadePrintable) {
  struct Case {
    std::string_view name;
    const char* shown;
  };
  // The explicit length of 3 keeps the NUL and the b after it; a view made from the bare literal
  // would end at a.
  for (const Case c : {Case{"xterm\x1b[2J\n", R"("xterm\x1b[2J\x0a")"}, Case{"", "\"\""},
                       Case{"caf\xc3\xa9", R"("caf\xc3\xa9")"}, Case{"\x7f~ ", R"("\x7f~ ")"},
                       Case{std::string_view("a\0b", 3), R"("a\x00b")"}}) {
    EXPECT_EQ(console::shownName(c.name), c.shown) << c.shown;
  }
}

TEST(PrintableTest, NothingThatActsOnATerminalIsLeft) {
  struct Case {
    const char* what;
    std::string_view text;
    // Counts bytes before escaping, without the dots: a limit of 3 on a, b, ESC, [2J keeps ESC,
    // shown whole as four characters.
    std::size_t mostBytes;
    std::string shown;
  };
  const std::size_t all = std::string_view::npos;
  // Built of its bytes: a literal holding it would turn the source round
  // in an editor.
  const std::string turnedRound = std::string("abc") + std::string{'\xe2', '\x80', '\xae'} + "cba";
  // The CSI literal is split because \x9b2 would read as one hex escape. A backslash in the text
  // stays single.
  for (const Case& c : {
           Case{"plain text as it is", "Union of Soviet (USSR) ~\\", all,
                "Union of Soviet (USSR) ~\\"},
           Case{"a title and a clear screen", "\x1b]0;PWNED\a\x1b[2J", all,
                R"(\x1b]0;PWNED\x07\x1b[2J)"},
           Case{"line ends and tabs", "a\r\nb\tc", all, R"(a\x0d\x0ab\x09c)"},
           Case{"C1's CSI in UTF-8, and alone",
                "\xc2\x9b"
                "2J \x9b",
                all, R"(\xc2\x9b2J \x9b)"},
           Case{"letters beyond ASCII, whatever the terminal's character set", "Zo\xc3\xab", all,
                R"(Zo\xc3\xab)"},
           Case{"a right-to-left override, which would turn the rest round", turnedRound, all,
                R"(abc\xe2\x80\xaecba)"},
           Case{"cut", "Albania", 3, "Alb..."},
           Case{"cut within what it escapes", "ab\x1b[2J", 3, R"(ab\x1b...)"},
           Case{"not cut at its length", "abc", 3, "abc"},
       }) {
    EXPECT_EQ(console::printable(c.text, c.mostBytes), c.shown) << c.what;
  }
}

}  // namespace
