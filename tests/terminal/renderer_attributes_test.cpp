#include <gtest/gtest.h>

#include <cstdint>

#include "terminal/cell_attributes.h"

namespace {

using terminal::terminalAttributes;

TEST(CellAttributesTest, EachCellAttributeHasTheTerminalAttributesThatShowIt) {
  struct Case {
    std::uint8_t attr;
    chtype expected;
  };
  for (const Case& c : {
           Case{0x07, A_NORMAL},             // light grey on black
           Case{0x87, A_BLINK},              // the same, blinking
           Case{0x70, A_REVERSE},            // black on light grey: the panel
           Case{0x17, A_REVERSE},            // any background
           Case{0xf0, A_REVERSE | A_BLINK},  // the panel, blinking
           Case{0x0f, A_BOLD},               // a bright foreground
           Case{0xff, A_REVERSE | A_BLINK | A_BOLD},
           Case{0x00, A_NORMAL},
       }) {
    EXPECT_EQ(terminalAttributes(c.attr), c.expected) << std::hex << int{c.attr};
  }
}

}  // namespace
