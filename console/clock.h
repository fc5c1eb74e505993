#pragma once

#include <ctime>

namespace console {

// The seconds of the time of day, 0 to 59, rounded by the hundredths:
// 50 hundredths or more count as the next second, so 59.50 gives 0. A leap
// second (seconds 60, as a local time can have it) counts as the start of
// the next minute: 60.49 gives 0, 60.50 gives 1.
int roundedSeconds(int seconds, int hundredths);

// The learner's day starts at this hour of the local time, not at
// midnight: a run at 00:30 still belongs to the evening before.
inline constexpr int kDayStartHour = 4;

// The learner's day of a local date and hour (0 to 23): the date's own day
// from kDayStartHour on, the day before until then. Read from the local
// wall clock, so a change to or from summer time moves nothing.
int learnerDay(int year, int month, int dayOfMonth, int hour);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int clockSeconds() = 0;
  // The learner's day, as a day of console/calendar.h (learnerDay below):
  // the day on which a learned nation falls due again.
  virtual int localDay() = 0;
};

// The local time of day of this machine: the seconds of the instant its
// time source gives, in the local time zone, rounded as above.
class SystemClock final : public Clock {
 public:
  // The machine's real-time clock; a test hands in a fixed instant.
  using TimeSource = timespec (*)();
  static timespec realTime();

  explicit SystemClock(TimeSource now = &realTime) : now_(now) {}
  int clockSeconds() override;
  int localDay() override;

 private:
  TimeSource now_;
};

}  // namespace console
