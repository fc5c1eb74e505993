#include "console/calendar.h"

#include <string>

namespace console {

namespace {

// `value` in decimal, zeros in front up to `width` characters, a minus sign
// counted among them; without the C library's formatting, which the page
// would otherwise carry for this alone.
std::string padded(int value, std::size_t width) {
  const long magnitude = value < 0 ? -static_cast<long>(value) : value;
  std::string digits = std::to_string(magnitude);
  const std::size_t sign = value < 0 ? 1U : 0U;
  if (digits.size() + sign < width) digits.insert(0, width - digits.size() - sign, '0');
  return (sign != 0 ? "-" : "") + digits;
}

}  // namespace

std::string isoDate(int day) {
  const CalendarDate date = dateFromDay(day);
  return padded(date.year, 4) + "-" + padded(date.month, 2) + "-" + padded(date.dayOfMonth, 2);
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
