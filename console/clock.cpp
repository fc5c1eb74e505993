/*
 * Takes one reading of the time source, breaks it down into local time and derives a rounded
 * second or a learner's day.
 */
#include "console/clock.h"

#include <ctime>

#include "console/calendar.h"

namespace console {

int roundedSeconds(int seconds, int hundredths) {
  return (seconds + (hundredths >= 50 ? 1 : 0)) % 60;
}

timespec SystemClock::realTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

int SystemClock::clockSeconds() {
  const timespec now = now_();
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // Whole hundredths, cut off: 499,999,999 nanoseconds give 49 and round down.
  return roundedSeconds(local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000));
}

int learnerDay(int year, int month, int dayOfMonth, int hour) {
  // Subtracting from the day number crosses month ends: 2023-03-01 at 03:00 gives 2023-02-28.
  return dayFromDate(year, month, dayOfMonth) - (hour < kDayStartHour ? 1 : 0);
}

int SystemClock::localDay() {
  const timespec now = now_();
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return learnerDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour);
}

}  // namespace console
