#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "console/calendar.h"
#include "console/clock.h"
#include "console/random.h"

namespace {

TEST(LinearCongruentialTest, FirstStatesFromTheStartState) {
  console::LinearCongruential generator;
  EXPECT_EQ(generator.state(), 327680u);
  EXPECT_DOUBLE_EQ(generator.nextRandom(), 11837123.0 / 16777216.0);
  EXPECT_EQ(generator.state(), 11837123u);
  generator.nextRandom();
  EXPECT_EQ(generator.state(), 8949370u);
  generator.nextRandom();
  EXPECT_EQ(generator.state(), 9722709u);
}

TEST(LinearCongruentialTest, RandomIndexIsExactAndInRange) {
  console::LinearCongruential generator;
  for (int i = 0; i < 100000; ++i) {
    const double r = generator.nextRandom();
    ASSERT_LT(r, 1.0);
    for (const std::uint64_t k : {3u, 4u, 33u, 38u, 51u, 52u}) {
      const std::uint64_t exact =
          static_cast<std::uint64_t>(generator.state()) * k / (1u << 24) + 1;
      ASSERT_EQ(console::randomIndex(r, static_cast<int>(k)), static_cast<int>(exact))
          << generator.state();
    }
  }
  // The largest value the generator can yield still stays within k.
  EXPECT_EQ(console::randomIndex(16777215.0 / 16777216.0, 52), 52);
  EXPECT_EQ(console::randomIndex(0.0, 52), 1);
}

TEST(ClockTest, SecondsRoundByTheHundredths) {
  struct Case {
    int seconds, hundredths, rounded;
  };
  for (const Case c : {Case{59, 49, 59}, Case{59, 50, 0}, Case{59, 99, 0}, Case{0, 0, 0},
                       Case{12, 99, 13}, Case{30, 50, 31}, Case{30, 49, 30},
                       // A leap second, 23:59:60 in the local time.
                       Case{60, 0, 0}, Case{60, 49, 0}, Case{60, 50, 1}, Case{60, 99, 1}}) {
    EXPECT_EQ(console::roundedSeconds(c.seconds, c.hundredths), c.rounded)
        << c.seconds << "." << c.hundredths;
  }
}

// The clock reads the instant its source gives, in local time, rounded by
// its hundredths. Every time zone in use since 1972 is a whole number of
// minutes from UTC, so the local seconds are those of the instant itself:
// 1700000000 is 22:13:20 UTC.
timespec gTestInstant{};
timespec testInstant() {
  return gTestInstant;
}

TEST(ClockTest, SystemClockRoundsTheSecondsOfItsTimeSource) {
  struct Case {
    std::time_t seconds;
    long nanoseconds;
    int clockSeconds;
  };
  for (const Case c : {Case{1700000000, 0, 20}, Case{1700000000, 499'999'999, 20},
                       Case{1700000000, 500'000'000, 21}, Case{1700000000, 999'999'999, 21},
                       Case{1700000039, 500'000'000, 0}, Case{1700000039, 490'000'000, 59},
                       Case{1700000041, 0, 1}}) {
    gTestInstant = timespec{c.seconds, c.nanoseconds};
    console::SystemClock clock(&testInstant);
    EXPECT_EQ(clock.clockSeconds(), c.clockSeconds) << c.seconds << " " << c.nanoseconds;
  }
}

}  // namespace

namespace {

// The learner's day turns at 4 a.m. local time, whatever the calendar.
TEST(ClockTest, TheLearnersDayStartsAtFourInTheMorning) {
  struct Case {
    int year, month, day, hour;
    int learnerDay;
  };
  const int mar28 = console::dayFromDate(2026, 3, 28);
  for (const Case c :
       {Case{2026, 3, 28, 23, mar28}, Case{2026, 3, 29, 0, mar28}, Case{2026, 3, 29, 3, mar28},
        Case{2026, 3, 29, 4, mar28 + 1}, Case{2026, 1, 1, 2, console::dayFromDate(2025, 12, 31)},
        Case{2024, 3, 1, 1, console::dayFromDate(2024, 2, 29)}, Case{1970, 1, 1, 4, 0},
        Case{1970, 1, 1, 3, -1}, Case{9999, 12, 31, 23, console::kLastStoredDay},
        Case{10000, 1, 1, 3, console::kLastStoredDay}}) {
    EXPECT_EQ(console::learnerDay(c.year, c.month, c.day, c.hour), c.learnerDay)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << "h";
  }
}

// The instant of a UTC date and time.
timespec utc(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return timespec{timegm(&time), 0};
}

// The system clock reads the local wall clock: in Berlin, the nights
// summer time begins (2026-03-29, 2 a.m. to 3) and ends (2026-10-25, 3 a.m.
// back to 2), the day still turns at 4 a.m. local time, and not at
// midnight.
TEST(ClockTest, TheSystemClocksLearnersDayFollowsTheLocalWallClock) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "under Node the local time is JavaScript's, which TZ set here does not change";
#endif
  const char* before = std::getenv("TZ");
  const std::string saved = before != nullptr ? before : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  struct Case {
    timespec instant;
    const char* local;
    int day;
  };
  const int mar28 = console::dayFromDate(2026, 3, 28);
  const int oct24 = console::dayFromDate(2026, 10, 24);
  for (const Case& c : {
           Case{utc(2026, 3, 28, 22, 59, 50), "23:59:50 CET", mar28},
           Case{utc(2026, 3, 28, 23, 0, 10), "00:00:10 CET", mar28},
           Case{utc(2026, 3, 28, 23, 30, 0), "00:30 CET", mar28},
           Case{utc(2026, 3, 29, 1, 30, 0), "03:30 CEST, after the change", mar28},
           Case{utc(2026, 3, 29, 1, 59, 59), "03:59:59 CEST", mar28},
           Case{utc(2026, 3, 29, 2, 0, 0), "04:00 CEST", mar28 + 1},
           Case{utc(2026, 10, 25, 0, 30, 0), "02:30 CEST, before the change", oct24},
           Case{utc(2026, 10, 25, 2, 59, 59), "03:59:59 CET, after it", oct24},
           Case{utc(2026, 10, 25, 3, 0, 0), "04:00 CET", oct24 + 1},
       }) {
    gTestInstant = c.instant;
    console::SystemClock clock(&testInstant);
    EXPECT_EQ(clock.localDay(), c.day) << c.local;
  }
  if (before != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
