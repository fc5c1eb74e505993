#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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
  constexpr std::string_view view() const { return {text.data(), size}; }
};

// What the learn mode's introduction shows below the edition's text: an
// empty line, then the nations known, due today and new.
inline constexpr std::size_t kProgressLineCount = 4;

constexpr std::array<ShortLine, kProgressLineCount> progressLines(const ProgressCounts& counts) {
  std::array<ShortLine, kProgressLineCount> lines{};
  ((lines[1] += "Known: ") += counts.known) += " of ";
  (lines[1] += counts.total) += " nations";
  (lines[2] += "Due today: ") += counts.dueToday;
  (lines[3] += "New: ") += counts.fresh;
  return lines;
}

}  // namespace engine
