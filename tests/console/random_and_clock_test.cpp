#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

#include "console/clock.h"
#include "console/random.h"

namespace {

TEST(GeneratorTest, FirstStatesFromTheStartState) {
  console::Generator generator;
  EXPECT_EQ(generator.state(), 327680u);
  EXPECT_DOUBLE_EQ(generator.nextRandom(), 11837123.0 / 16777216.0);
  EXPECT_EQ(generator.state(), 11837123u);
  generator.nextRandom();
  EXPECT_EQ(generator.state(), 8949370u);
  generator.nextRandom();
  EXPECT_EQ(generator.state(), 9722709u);
}

TEST(GeneratorTest, RandomIndexIsExactAndInRange) {
  console::Generator generator;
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

// The seconds of the local time, rounded: what the machine's clock says
// just before and just after the reading, one of the two when a second
// turns meanwhile.
TEST(ClockTest, SystemClockReadsTheLocalTimeRounded) {
  const auto roundedNow = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return console::roundedSeconds(local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000));
  };
  console::SystemClock clock;
  for (int reading = 0; reading < 100; ++reading) {
    const int before = roundedNow();
    const int seconds = clock.clockSeconds();
    const int after = roundedNow();
    EXPECT_TRUE(seconds == before || seconds == after) << before << " " << seconds << " " << after;
    usleep(10'000);  // a second of readings: both halves of a second among them
  }
}

}  // namespace
