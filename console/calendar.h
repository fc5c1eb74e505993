#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// Calendar days as whole numbers: day 0 is 1970-01-01, and the count goes on
// by the proleptic Gregorian calendar (negative before 1970). Days are
// counted in eras of 400 years (146097 days), from 0000-03-01, so that the
// leap day is the last day of its year.
constexpr int dayFromDate(int year, int month, int dayOfMonth) {
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The days a stored progress may name, the first day of kFirstStoredYear
// (day 0) to the last of kLastStoredYear: what dayFromIsoDate reads back
// from isoDate, with four digits of year.
inline constexpr int kFirstStoredYear = 1970;
inline constexpr int kLastStoredYear = 9999;
inline constexpr int kFirstStoredDay = dayFromDate(kFirstStoredYear, 1, 1);
inline constexpr int kLastStoredDay = dayFromDate(kLastStoredYear, 12, 31);
static_assert(kFirstStoredDay == 0);
constexpr bool isStoredDay(int day) {
  return day >= kFirstStoredDay && day <= kLastStoredDay;
}

struct CalendarDate {
  int year = 1970;
  int month = 1;
  int dayOfMonth = 1;
};
constexpr CalendarDate dateFromDay(int day) {
  const int shifted = day + 719468;
  const int era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const int dayOfEra = shifted - era * 146097;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  CalendarDate date;
  date.dayOfMonth = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

// "2026-12-24"; years 0 to 9999 only.
std::string isoDate(int day);

// The day of an exact "YYYY-MM-DD" that names a real date, else nothing.
std::optional<int> dayFromIsoDate(std::string_view text);

}  // namespace console
