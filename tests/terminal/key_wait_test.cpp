#include "terminal/key_wait.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using terminal::keyWaitMs;

TEST(KeyWaitTest, WaitsUntilTheDeadlineAndNoLongerThanAnIdleWait) {
  struct Case {
    std::optional<std::int64_t> deadline;
    std::int64_t now = 0;
    int expected = 0;
  };
  for (const Case& c : {
           Case{std::nullopt, 1000, 250},  // nothing waiting
           Case{1050, 1000, 50},           // a lone escape just read
           Case{1050, 1049, 1},
           Case{1050, 1050, 0},  // due now
           Case{1050, 1070, 0},  // overdue: no wait at all
           Case{5000, 1000, 250},
       }) {
    EXPECT_EQ(keyWaitMs(c.deadline, c.now, 250), c.expected)
        << c.deadline.value_or(-1) << " at " << c.now;
  }
}

}  // namespace
