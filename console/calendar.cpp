/*
 * Converts between day numbers and ten-character date text, leaving the calendar arithmetic to
 * dayFromDate and dateFromDay.
 */
#include "console/calendar.h"

#include <cstdio>

namespace console {

std::string isoDate(int day) {
  const CalendarDate date = dateFromDay(day);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.dayOfMonth);
  return text;
}

std::optional<int> dayFromIsoDate(std::string_view text) {
  // The length is tested first, so that the fixed positions read here and below lie inside the
  // text.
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
  // dayFromDate checks no ranges: 2023-02-30 yields the day of 2023-03-02, so the conversion back
  // exposes it.
  const int day = dayFromDate(fields[0], fields[1], fields[2]);
  const CalendarDate back = dateFromDay(day);
  if (back.year != fields[0] || back.month != fields[1] || back.dayOfMonth != fields[2]) {
    return std::nullopt;
  }
  return day;
}

}  // namespace console
