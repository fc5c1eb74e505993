#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/plain_text.h"
#include "engine/atlas.h"
#include "engine/kind_check.h"
#include "engine/learn_intro.h"
#include "engine/nation_row.h"
#include "engine/screen_texts.h"

namespace engine {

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

// The first fault of an edition's atlas (engine/atlas.h), which stands
// beside the edition rather than in it, so that a program that asks only
// the drill's own kind of question carries none; and of every other kind's
// screens on the edition with that atlas (the typed kind's in any case,
// those whose options are nations where the atlas is not empty). "" when
// it has none; each edition asserts at compile time that it has none.
constexpr std::string_view kindsFault(const Edition& edition, const Atlas& atlas) {
  if (const auto fault = atlasFault(edition.nations, atlas); !fault.empty()) return fault;
  const auto headingRows = static_cast<int>(edition.titleLines.size()) + 1;
  for (const QuestionKind kind : kQuestionKinds) {
    if (needsAtlas(kind) && atlas.empty()) continue;
    const auto fault = kindFault(kind, headingRows, edition.scoreRow, edition.nations, atlas);
    if (!fault.empty()) return fault;
  }
  return "";
}

// Whether an edition with that atlas can ask that kind of question.
constexpr bool asksKind(const Atlas& atlas, QuestionKind kind) {
  return !needsAtlas(kind) || !atlas.empty();
}

}  // namespace engine
