#include "console/number_format.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberFormatTest, Values) {
  struct Case {
    double value;
    const char* shown;
  };
  for (const Case c : {
           Case{0, " 0 "},
           Case{3, " 3 "},
           Case{-5, "-5 "},
           Case{100, " 100 "},
           Case{66, " 66 "},
           Case{9999999, " 9999999 "},
           Case{10000000, " 1E+07 "},
           Case{12345678, " 1.234568E+07 "},
           Case{-98765432, "-9.876543E+07 "},
           Case{0.5, " .5 "},
           Case{2.0 / 3.0, " .6666667 "},
           Case{-2.5, "-2.5 "},
           Case{1234.5678, " 1234.568 "},
           Case{0.000001, " .000001 "},
           Case{0.00000012, " 1.2E-07 "},
       }) {
    EXPECT_EQ(console::formatNumber(c.value), c.shown) << c.value;
  }
}

}  // namespace
