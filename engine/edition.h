#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/plain_text.h"
#include "engine/learn_intro.h"
#include "engine/screen_texts.h"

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

// What one program brings to the engine.
struct Edition {
  std::span<const std::string_view> titleLines;  // one or two
  std::span<const std::string_view> introLines;  // "" is an empty line
  std::span<const NationRow> nations;            // nation index k is nations[k - 1]
  bool warmUpAfterIntro = false;
  int pleaseWaitRow = 0;
  int scoreRow = 0;   // first of the two panel rows
  int promptRow = 0;  // first of the two prompt rows

  // N, the nations' count: the table's length.
  constexpr int nationCount() const { return static_cast<int>(nations.size()); }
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

// The most nations an edition may have: the option builder's draws are
// known to reach every nation of a table this long (see its tests).
inline constexpr int kMostNations = 1000;

// The first fault in an edition's data, or "" when it has none. Each edition
// asserts at compile time that it has none.
//
// The option builder depends on the city rules: with fewer than three
// different cities of its own a nation's options could never all be filled,
// and without some city of another nation that differs from its own the
// foreign city could never be drawn. Either way the question would never
// appear.
constexpr std::string_view editionFault(const Edition& edition) {
  if (edition.titleLines.empty() || edition.titleLines.size() > 2) return "one or two title lines";
  for (std::string_view line : edition.titleLines) {
    if (line.size() > 40 || !console::isPlainText(line)) return "title line not plain text of 40";
  }
  const auto headingRows = static_cast<int>(edition.titleLines.size()) + 1;
  if (headingRows + static_cast<int>(edition.introLines.size()) > 23) {
    return "introduction runs into the bottom line";
  }
  for (std::string_view line : edition.introLines) {
    if (line.size() > 40 || !console::isPlainText(line)) return "intro line not plain text of 40";
  }
  // The learn mode shows its progress under the introduction: the lines
  // with every count at its largest must fit above the bottom line.
  if (headingRows + static_cast<int>(edition.introLines.size()) +
          static_cast<int>(kProgressLineCount) >
      23) {
    return "learning progress runs into the bottom line";
  }
  if (widestLearnLine(edition.nationCount()) > 40) return "learning progress line wider than 40";
  if (edition.nationCount() < 2) return "fewer than two nations";
  if (edition.nationCount() > kMostNations) return "more nations than the draws reach";
  if (edition.pleaseWaitRow < 1 || edition.scoreRow + 1 >= edition.promptRow ||
      edition.promptRow + 1 > 24) {
    return "screen rows out of place";
  }
  // The learn mode's "done for today" line under the prompt.
  if (edition.promptRow + screen_texts::kLessonRowAfterPrompt > 25) {
    return "the lesson's end runs off the screen";
  }

  for (std::size_t i = 0; i < edition.nations.size(); ++i) {
    const NationRow& nation = edition.nations[i];
    if (nation.recordNumber != static_cast<int>(i) + 1) return "record numbers out of order";
    if (!detail::isStorableCell(nation.name)) return "nation name not storable";
    for (const CityField field : kCityFields) {
      if (!detail::isStorableCell(cityField(nation, field))) return "city not storable";
      if (cityField(nation, field).size() > detail::kLongestCity) {
        return "city longer than its option row";
      }
    }
    // Under the heading: the question, the nation line, an empty row, five
    // options, an empty row, the key, an empty row, then the verdict, which
    // keeps at least one empty row above the score panel.
    const int verdictRow = headingRows + 1 + detail::nationLineRows(nation.name) + 10;
    if (verdictRow + 1 >= edition.scoreRow) return "nation line pushes the verdict to the panel";
    // Spelled alike is stricter than equal: the shuffle, which draws until
    // each position holds a slot the earlier ones do not, needs three
    // different strings, and the learner three cities that do not look the
    // same.
    if (detail::spelledAlike(nation.capital, nation.otherCity1) ||
        detail::spelledAlike(nation.capital, nation.otherCity2) ||
        detail::spelledAlike(nation.otherCity1, nation.otherCity2)) {
      return "a nation's three cities are not three different cities";
    }
    bool foreignCityExists = false;
    for (const NationRow& other : edition.nations) {
      for (const CityField field : kCityFields) {
        const std::string_view city = cityField(other, field);
        if (city != nation.capital && city != nation.otherCity1 && city != nation.otherCity2) {
          foreignCityExists = true;
        }
      }
    }
    if (!foreignCityExists) return "no foreign city can be drawn for a nation";
  }
  return "";
}

}  // namespace engine
