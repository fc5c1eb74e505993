#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/calendar.h"
#include "engine/learn_scheduler.h"

namespace engine {

// A line of at most kCapacity characters, built at compile time as at run
// time, so that the edition check can measure the progress lines.
struct ShortLine {
  static constexpr std::size_t kCapacity = 80;
  std::array<char, kCapacity> text{};
  std::size_t size = 0;

  constexpr ShortLine& operator+=(std::string_view more) {
    for (const char ch : more) {
      if (size < kCapacity) text[size++] = ch;
    }
    return *this;
  }
  constexpr ShortLine& operator+=(int number) {
    char digits[12]{};
    std::size_t count = 0;
    unsigned value =
        number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    if (number < 0) *this += "-";
    while (count > 0) {
      const char digit[1] = {digits[--count]};
      *this += std::string_view(digit, 1);
    }
    return *this;
  }
  // A day as YYYY-MM-DD, years 0 to 9999.
  constexpr ShortLine& addDate(int day) {
    const console::CalendarDate date = console::dateFromDay(day);
    addDigits(date.year, 4);
    *this += "-";
    addDigits(date.month, 2);
    *this += "-";
    addDigits(date.dayOfMonth, 2);
    return *this;
  }
  constexpr std::string_view view() const { return {text.data(), size}; }

 private:
  constexpr void addDigits(int value, int digits) {
    for (int place = digits - 1; place >= 0; --place) {
      int divisor = 1;
      for (int i = 0; i < place; ++i) divisor *= 10;
      const char digit[1] = {static_cast<char>('0' + value / divisor % 10)};
      *this += std::string_view(digit, 1);
    }
  }
};

// The lesson's row, under the score panel's prompt and on the
// introduction: the nations of today's lesson still to answer, due (a
// nation missed or waiting for its learning step included) and new,
// "Left today: 5 due, 6 new"; once none is left, the day is done:
// "Done for today. 2 due on 2026-01-06."
constexpr ShortLine lessonLine(int dueLeft, const ProgressCounts& counts) {
  ShortLine line;
  if (dueLeft > 0 || counts.newLeft() > 0) {
    (((line += "Left today: ") += dueLeft) += " due, ") += counts.newLeft();
    line += " new";
    return line;
  }
  line += "Done for today.";
  if (counts.nextDueDay != kNoDay) {
    ((line += " ") += counts.nextDueCount) += " due on ";
    (line.addDate(counts.nextDueDay)) += ".";
  }
  return line;
}

// What the learn mode's introduction shows below the edition's text: an
// empty line, then the nations known of all and those new, the lesson's
// row, and the new nations met today of the day's limit:
//   Known: 3 of 52 nations, 40 new
//   Left today: 5 due, 6 new
//   Met today: 4 of 10 new a day
inline constexpr std::size_t kProgressLineCount = 4;

constexpr std::array<ShortLine, kProgressLineCount> progressLines(const ProgressCounts& counts) {
  std::array<ShortLine, kProgressLineCount> lines{};
  (((lines[1] += "Known: ") += counts.known) += " of ") += counts.total;
  ((lines[1] += " nations, ") += counts.fresh) += " new";
  lines[2] = lessonLine(counts.dueToday, counts);
  (((lines[3] += "Met today: ") += counts.newToday) += " of ") += counts.newPerDay;
  lines[3] += " new a day";
  return lines;
}

// The widest of these lines in an edition of `nations` nations: every count
// and day at its largest.
constexpr std::size_t widestLearnLine(int nations) {
  std::size_t widest = 0;
  for (const int due : {0, nations}) {
    const ProgressCounts counts{.known = nations,
                                .dueToday = due,
                                .newToday = due == 0 ? learn_rules::kMostNewPerDay : 0,
                                .newPerDay = learn_rules::kMostNewPerDay,
                                .fresh = nations,
                                .total = nations,
                                .nextDueDay = console::kLastStoredDay,
                                .nextDueCount = nations};
    for (const ShortLine& line : progressLines(counts))
      widest = line.size > widest ? line.size : widest;
    const std::size_t left = lessonLine(due, counts).size;
    widest = left > widest ? left : widest;
  }
  return widest;
}

}  // namespace engine
