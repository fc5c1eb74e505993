#include "console/calendar.h"

#include <cstdio>

namespace console {

// Days are counted in eras of 400 years (146097 days), from 0000-03-01, so
// that the leap day is the last day of its year.
int dayFromDate(int year, int month, int dayOfMonth) {
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateFromDay(int day) {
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

std::string isoDate(int day) {
  const CalendarDate date = dateFromDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.dayOfMonth);
  return text;
}

std::optional<int> dayFromIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int fields[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t widths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (std::size_t i = 0; i < widths[f]; ++i) {
      const char ch = text[starts[f] + i];
      if (ch < '0' || ch > '9') return std::nullopt;
      fields[f] = fields[f] * 10 + (ch - '0');
    }
  }
  const int day = dayFromDate(fields[0], fields[1], fields[2]);
  const CalendarDate back = dateFromDay(day);
  if (back.year != fields[0] || back.month != fields[1] || back.dayOfMonth != fields[2]) {
    return std::nullopt;
  }
  return day;
}

}  // namespace console
