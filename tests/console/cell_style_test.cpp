// How attributes are shown where there is no palette: the terminal and the
// page both draw cells by this.

#include "console/cell_style.h"

#include <gtest/gtest.h>

#include "console/text_screen.h"

namespace {

using console::CellStyle;

TEST(CellStyleTest, EachAttributeBitAsShown) {
  struct Case {
    std::uint8_t attr = 0;
    CellStyle style;
  };
  for (const Case& c : {
           Case{console::kNormal, {}},
           Case{console::kReverse, {.reverse = true}},
           Case{console::kBlink, {.blink = true}},
           Case{0x0f, {.bright = true}},
           Case{0x10, {.reverse = true}},  // any background, blue as much as grey
           Case{0xf0, {.reverse = true, .blink = true}},
           Case{0x00, {}},
       }) {
    EXPECT_EQ(console::cellStyle(c.attr), c.style) << static_cast<int>(c.attr);
  }
}

}  // namespace
