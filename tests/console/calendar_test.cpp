/*
 * Checks the conversions between dates and day numbers, where 1970-01-01 is day 0 and earlier days
 * are negative. Known pairs fix the scale, a sweep then shows that the two directions undo each
 * other, and text that is no real date must give no day. The last test compares the system clock's
 * day with one worked out from the C library's local time.
 */
#include "console/calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"

namespace {

TEST(CalendarTest, DaysAndDatesMatch) {
  struct Case {
    const char* date;
    int day;
  };
  const std::vector<Case> cases = {
      {"1970-01-01", 0},     {"1969-12-31", -1},      {"2000-02-29", 11016},
      {"2000-03-01", 11017}, {"2026-01-05", 20458},   {"2026-12-24", 20811},
      {"2100-03-01", 47541}, {"0000-03-01", -719468}, {"9999-12-31", 2932896},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(console::isoDate(c.day), c.date);
    EXPECT_EQ(console::dayFromIsoDate(c.date), c.day) << c.date;
  }
}

TEST(CalendarTest, EveryDayOfFourCenturiesGoesBothWays) {
  // These 400 years hold a full cycle of the Gregorian leap rule: 2000 has a 29 February, while
  // 1900, 2100 and 2200 have none.
  for (int day = console::dayFromDate(1900, 1, 1); day <= console::dayFromDate(2300, 1, 1); ++day) {
    ASSERT_EQ(console::dayFromIsoDate(console::isoDate(day)), day) << console::isoDate(day);
    ASSERT_EQ(console::dayFromIsoDate(console::isoDate(day + 1)), day + 1);
  }
}

TEST(CalendarTest, OnlyRealDatesInTheExactFormAreRead) {
  for (const char* text :
       {"2026-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-05",
        "26-01-05", "2026/01/05", " 2026-01-05", "2026-01-05 ", "", "-", "2026-01-0x"}) {
    EXPECT_EQ(console::dayFromIsoDate(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(console::dayFromIsoDate("2024-02-29"), console::dayFromDate(2024, 2, 29));
}

// The learner's day: the local date, or the day before in the hours before
// the learner's day starts, so that this holds whenever the suite runs.
TEST(CalendarTest, TheSystemClocksDayIsTheLearnersLocalDay) {
  console::SystemClock clock;
  // Read on both sides of the expected value, since the learner's day may turn while the test
  // runs; either reading may match.
  const int before = clock.localDay();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int expected = console::dayFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) -
                       (local.tm_hour < console::kDayStartHour ? 1 : 0);
  const int after = clock.localDay();
  EXPECT_TRUE(before == expected || after == expected) << before << " " << after;
}

}  // namespace
