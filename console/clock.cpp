#include "console/clock.h"

#include <ctime>

#include "console/calendar.h"

namespace console {

int roundedSeconds(int seconds, int hundredths) {
  return (seconds + (hundredths >= 50 ? 1 : 0)) % 60;
}

int SystemClock::clockSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return roundedSeconds(local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000));
}

int SystemClock::localDay() {
  const std::time_t now = std::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return dayFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace console
