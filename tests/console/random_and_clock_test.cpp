#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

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
