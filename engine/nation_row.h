#pragma once

// One nation of a table, and what is said of its cells: the name as shown,
// the three cities, and the rules a cell is held to.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/plain_text.h"

namespace engine {

// One stored row of a nation table. The record number is kept as stored but
// the engine goes by the row's position.
struct NationRow {
  int recordNumber = 0;
  std::string_view name;
  std::string_view capital;
  std::string_view otherCity1;
  std::string_view otherCity2;
};

// A nation's name as the program shows it outside the question screen, and
// as the progress keys it: runs of blanks (kept in the tables to wrap the
// name on the screen) as one, none at either end.
inline std::string shownNationName(std::string_view tableName) {
  std::string out;
  for (const char ch : tableName) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The length of a name as shown (shownNationName), counted without making
// it: what the checks at compile time go by.
constexpr std::size_t shownLength(std::string_view tableName) {
  std::size_t length = 0;
  bool blank = false;
  for (const char ch : tableName) {
    if (ch == ' ') {
      blank = length > 0;
      continue;
    }
    length += blank ? 2 : 1;
    blank = false;
  }
  return length;
}

// A nation's three cities, numbered as the draw of the foreign city numbers
// them (a random index over 3).
enum class CityField { kCapital = 1, kOtherCity1 = 2, kOtherCity2 = 3 };
inline constexpr std::array<CityField, 3> kCityFields = {
    CityField::kCapital, CityField::kOtherCity1, CityField::kOtherCity2};

constexpr std::string_view cityField(const NationRow& nation, CityField field) {
  switch (field) {
    case CityField::kCapital:
      return nation.capital;
    case CityField::kOtherCity1:
      return nation.otherCity1;
    case CityField::kOtherCity2:
      return nation.otherCity2;
  }
  return {};
}

namespace detail {

// A table cell as stored: not empty, plain text, no comma (the item
// separator) and no blank at either end (reading drops those).
constexpr bool isStorableCell(std::string_view cell) {
  return !cell.empty() && console::isPlainText(cell) && cell.find(',') == std::string_view::npos &&
         cell.front() != ' ' && cell.back() != ' ';
}

// The rows the question's nation line takes: the name, wrapped at 40
// columns, then " (1-5)?", moved whole to the next row when the rest of the
// name's last row cannot hold it.
constexpr int nationLineRows(std::string_view name) {
  constexpr std::size_t kWidth = 40;
  constexpr std::size_t kPrompt = 7;  // " (1-5)?"
  const std::size_t nameRows = name.empty() ? 1 : (name.size() + kWidth - 1) / kWidth;
  const std::size_t lastRowUsed = name.size() - (nameRows - 1) * kWidth;
  return static_cast<int>(nameRows + (lastRowUsed + kPrompt > kWidth ? 1 : 0));
}

// Two cells name the same city when they are spelled alike: the same letters
// and digits in the same order, letter case, blanks and marks (hyphens,
// apostrophes, full stops) aside, so "Port Vila", "Port-Vila" and "PORT VILA"
// are one city. The generator of the present-day editions keeps its cities
// apart by the same rule.
constexpr bool spelledAlike(std::string_view a, std::string_view b) {
  const auto isKept = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
  };
  const auto lower = [](char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i < a.size() && !isKept(a[i])) ++i;
    while (j < b.size() && !isKept(b[j])) ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (lower(a[i]) != lower(b[j])) return false;
    ++i;
    ++j;
  }
}

// An option's text starts in column 10; a longer one would be moved whole to
// the next row and push the rest of the question down.
inline constexpr std::size_t kLongestCity = 31;

}  // namespace detail

}  // namespace engine
