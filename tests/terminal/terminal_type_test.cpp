#include "terminal/terminal_type.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Needs the terminal descriptions every Debian system has (ncurses-base).
TEST(TerminalTypeTest, KnownTypesStandAndTheRestFallBack) {
  struct Case {
    const char* term;
    std::string expected;
  };
  for (const Case& c : {Case{"xterm", "xterm"}, Case{"linux", "linux"}, Case{nullptr, "vt220"},
                        Case{"", "vt220"}, Case{"no-such-terminal", "vt220"}}) {
    std::string error;
    const auto chosen = terminal::chooseTerminalType(c.term, error);
    ASSERT_TRUE(chosen.has_value()) << (c.term ? c.term : "(unset)") << ": " << error;
    EXPECT_EQ(*chosen, c.expected);
    EXPECT_EQ(error, "");
  }
}

TEST(TerminalTypeTest, ATerminalWithoutCursorMovementIsRefusedByName) {
  std::string error;
  EXPECT_FALSE(terminal::chooseTerminalType("dumb", error).has_value());
  EXPECT_EQ(error,
            "the terminal type \"dumb\" cannot move the cursor; a screen terminal such as xterm "
            "is needed");
}

// A parameter taken as text (%s, %l) in a capability the terminal library
// fills with numbers would be read as a pointer.
TEST(TerminalTypeTest, ACapabilityThatTakesTextIsSeenWhateverItsFormat) {
  struct Case {
    const char* capability;
    bool readsText;
  };
  for (const Case& c : {
           Case{"\x1b[%i%p1%d;%p2%dH", false},  // xterm's cup
           Case{"\x1b[%p1%s;%p2%dH", true},
           Case{"\x1b[%p1%:-5s", true},
           Case{"\x1b[%p1%3.2s", true},
           Case{"%p1%l%d", true},        // the length of a text
           Case{"100%%s", false},        // a percent sign, then "s"
           Case{"%'s'%c", false},        // the character s
           Case{"%p1%02x", false},       // a number in hex
           Case{"%?%p1%t;7%;m", false},  // a condition
           Case{"ends with %", false},
       }) {
    EXPECT_EQ(terminal::readsText(c.capability), c.readsText) << c.capability;
  }
}

TEST(TerminalTypeTest, PaddingIsTakenOutAndNothingElse) {
  struct Case {
    const char* capability;
    const char* bytes;
  };
  for (const Case& c : {
           Case{"\x1b[H\x1b[2J$<50>", "\x1b[H\x1b[2J"},
           Case{"$<20000/>\x1b[?1049l", "\x1b[?1049l"},
           Case{"a$<5*>b$<2.5*/>c", "abc"},
           Case{"$<>x", "$<>x"},      // no delay: kept as it is
           Case{"$<abc>", "$<abc>"},  // not a delay
           Case{"$<5", "$<5"},        // never closed
           Case{"$$<5>", "$"},
           Case{"plain", "plain"},
       }) {
    EXPECT_EQ(terminal::withoutPadding(c.capability), c.bytes) << c.capability;
  }
}

}  // namespace
