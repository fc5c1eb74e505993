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

}  // namespace
