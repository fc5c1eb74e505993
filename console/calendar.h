#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// Calendar days as whole numbers: day 0 is 1970-01-01, and the count goes on
// by the proleptic Gregorian calendar (negative before 1970).
int dayFromDate(int year, int month, int dayOfMonth);

struct CalendarDate {
  int year = 1970;
  int month = 1;
  int dayOfMonth = 1;
};
CalendarDate dateFromDay(int day);

// "2026-12-24"; years 0 to 9999 only.
std::string isoDate(int day);

// The day of an exact "YYYY-MM-DD" that names a real date, else nothing.
std::optional<int> dayFromIsoDate(std::string_view text);

}  // namespace console
