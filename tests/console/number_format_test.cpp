#include "console/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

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

// Whole numbers are worked out without floating-point formatting; they must
// show exactly what the double of the same value shows.
TEST(NumberFormatTest, WholeNumbersShowAsTheirDoubles) {
  std::vector<std::int64_t> values = {std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max(),
                                      (std::int64_t{1} << 53) + 1,
                                      -(std::int64_t{1} << 53) - 1,
                                      12345675,  // a half: to the even 8
                                      12345665,  // a half: to the even 6
                                      99999995,  // a half that carries: 1E+08
                                      99999994,
                                      123456750000,
                                      123456750001};
  for (std::int64_t v = -20000; v <= 20000; ++v) values.push_back(v);
  // Around every power of ten, and the halves of seven digits beyond it.
  // Up to 10^18, the last power of ten an int64_t holds.
  std::int64_t power = 1;
  for (int exponent = 1; exponent <= 18; ++exponent) {
    power *= 10;
    for (std::int64_t d = -300; d <= 300; ++d) {
      values.push_back(power + d);
      values.push_back(-(power + d));
    }
    if (power >= 10'000'000) {
      for (std::int64_t head = 1'000'000; head < 1'000'100; ++head) {
        values.push_back(head * (power / 1'000'000) + power / 2'000'000 * (power >= 10'000'000));
      }
    }
  }
  std::mt19937_64 random(2026);
  for (int i = 0; i < 200'000; ++i) {
    const auto bits = static_cast<std::int64_t>(random());
    values.push_back(bits >> (random() % 63));
  }
  for (const std::int64_t v : values) {
    ASSERT_EQ(console::formatWholeNumber(v), console::formatNumber(static_cast<double>(v))) << v;
  }
  EXPECT_EQ(console::formatWholeNumber(75), " 75 ");
  EXPECT_EQ(console::formatWholeNumber(-98765432), "-9.876543E+07 ");
}

}  // namespace
