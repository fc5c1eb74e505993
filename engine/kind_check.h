#pragma once

// What an edition must hold for the kinds of question beyond the drill's
// own, checked with the edition at compile time (editionFault): its atlas
// whole and sound, and each kind's screens within the rows above the score
// panel.

#include <cstddef>
#include <span>
#include <string_view>

#include "console/word_wrap.h"
#include "engine/atlas.h"
#include "engine/nation_row.h"
#include "engine/question_kind.h"
#include "engine/screen_texts.h"

namespace engine {

namespace detail {

inline constexpr std::size_t kScreenWidth = 40;

constexpr std::size_t rowsOf(std::initializer_list<std::string_view> parts) {
  return console::wrappedLineCount(parts, kScreenWidth);
}

// The rows a kind's question takes (questionLines in engine/kind_texts.h):
// one where it fits, else its first words on a row and the rest after.
constexpr std::size_t questionRows(std::string_view before, std::string_view middle,
                                   std::string_view after) {
  if (rowsOf({before, middle, after}) <= 1) return 1;
  return 1 + rowsOf({middle, after});
}

// The names of a list with "|" between them, each in turn.
template <typename Each>
constexpr std::string_view forEachName(std::string_view names, Each each) {
  while (!names.empty()) {
    const std::size_t bar = names.find('|');
    if (const std::string_view fault = each(names.substr(0, bar)); !fault.empty()) return fault;
    names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
  }
  return "";
}

constexpr std::string_view neighboursFault(std::span<const NationRow> nations, const Atlas& atlas,
                                           int n) {
  const AtlasNation& nation = atlas.of(n);
  if (static_cast<std::size_t>(nation.firstNeighbour) + nation.neighbourCount >
      atlas.neighbours.size()) {
    return "neighbours out of the atlas";
  }
  const auto neighbours = atlas.neighboursOf(n);
  for (std::size_t i = 0; i < neighbours.size(); ++i) {
    const int other = neighbours[i];
    if (other < 1 || other > static_cast<int>(nations.size()) || other == n) {
      return "a neighbour that is no other nation of the table";
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (neighbours[j] == other) return "a neighbour named twice";
    }
    if (!atlas.borders(other, n)) return "a neighbour that does not border back";
  }
  return "";
}

constexpr std::string_view namesFault(const NationRow& row, const AtlasNation& nation) {
  const bool fits = shownLength(row.name) <= kLongestCity;
  if (!fits && nation.shortName.empty()) return "a name too long for an option, and no short name";
  if (fits && !nation.shortName.empty()) return "a short name for a name that fits an option";
  if (!nation.shortName.empty() &&
      (!isStorableCell(nation.shortName) || nation.shortName.size() > kLongestCity)) {
    return "a short name not storable or too long for an option";
  }
  return forEachName(nation.otherCapitals, [&](std::string_view name) -> std::string_view {
    if (!isStorableCell(name)) return "another name of a capital not storable";
    if (spelledAlike(name, row.capital)) return "another name of a capital spelled as it";
    // One of the nation's own other cities is a wrong option of the
    // drill's question: it cannot be a right answer of another kind.
    if (spelledAlike(name, row.otherCity1) || spelledAlike(name, row.otherCity2)) {
      return "another name of a capital spelled as one of its nation's other cities";
    }
    return "";
  });
}

}  // namespace detail

// The first fault of an edition's atlas, or "" when it has none (or has
// none at all): a row for each nation, its region fit for an option's row,
// its point on the map, its neighbours other nations of the table that
// border it back, a short name where, and only where, its name is too long
// for an option, and other names of its capital fit to store.
constexpr std::string_view atlasFault(std::span<const NationRow> nations, const Atlas& atlas) {
  if (atlas.empty()) return "";
  if (atlas.nations.size() != nations.size()) return "not an atlas row for each nation";
  if (atlas.width <= 0 || atlas.height <= 0) return "an atlas without a map's size";
  for (int n = 1; n <= static_cast<int>(nations.size()); ++n) {
    const AtlasNation& nation = atlas.of(n);
    if (!detail::isStorableCell(nation.region) || nation.region.size() > detail::kLongestCity) {
      return "a region not storable or longer than an option's row";
    }
    if (nation.at.x < 0 || nation.at.y < 0 || nation.at.x > atlas.width ||
        nation.at.y > atlas.height) {
      return "a capital off the atlas's map";
    }
    if (const auto fault = detail::neighboursFault(nations, atlas, n); !fault.empty()) return fault;
    const NationRow& row = nations[static_cast<std::size_t>(n - 1)];
    if (const auto fault = detail::namesFault(row, nation); !fault.empty()) return fault;
  }
  return "";
}

namespace detail {

// The rows the typed kind's longest verdict for a nation takes.
constexpr std::size_t typedVerdictRows(const NationRow& row, const Atlas& atlas, int n) {
  using namespace screen_texts;
  std::size_t most = rowsOf({kWrong});
  const auto atLeast = [&](std::size_t rows) { most = rows > most ? rows : most; };
  atLeast(rowsOf({kRight}));
  atLeast(rowsOf({kOtherNameBefore, row.capital, kSentenceEnd}));
  atLeast(rowsOf({kGivenUpBefore, row.capital, kSentenceEnd}));
  atLeast(rowsOf({kSpelledBefore, row.capital, kSentenceEnd}));
  if (!atlas.empty()) {
    forEachName(atlas.of(n).otherCapitals, [&](std::string_view name) -> std::string_view {
      atLeast(rowsOf({kSpelledBefore, name, kSentenceEnd}));
      return "";
    });
  }
  return most;
}

}  // namespace detail

// The first fault of a kind's screens for an edition, or "" when it has
// none: enough nations to offer, the five places of every where-question
// apart on the map, and under the heading every question, its options or
// answer and its verdict, which keeps at least one empty row above the
// score panel. The kinds whose options are nations need an atlas.
constexpr std::string_view kindFault(QuestionKind kind, int headingRows, int scoreRow,
                                     std::span<const NationRow> nations, const Atlas& atlas) {
  using namespace screen_texts;
  const int count = static_cast<int>(nations.size());
  if (needsAtlas(kind) && atlas.empty()) return "the kind needs an atlas";
  if (kind == QuestionKind::kNationOf && count < 4) return "fewer than four nations to offer";
  if (kind == QuestionKind::kWhereIs && count < kOptionCount) return "fewer than five places";
  for (int n = 1; n <= count; ++n) {
    const NationRow& row = nations[static_cast<std::size_t>(n - 1)];
    // The question, an empty row, five options, an empty row, the key, an
    // empty row, the verdict; or for the typed kind, the question, an
    // empty row, the answer, an empty row and the verdict's rows.
    int lastVerdictRow = 0;
    switch (kind) {
      case QuestionKind::kCapitalOf:
        return "";  // the drill's own, checked with the edition
      case QuestionKind::kNationOf:
        lastVerdictRow =
            headingRows +
            static_cast<int>(detail::rowsOf({kNationOfBefore, row.capital, kNationOfAfter})) + 10;
        break;
      case QuestionKind::kWhereIs: {
        std::array<int, 4> places{};
        if (!nearestPlacesApart(atlas, n, places)) {
          return "a where-question's five places do not stand apart on the map";
        }
        lastVerdictRow =
            headingRows +
            static_cast<int>(detail::questionRows(kWhereIsBefore, row.name, kWhereIsAfter)) + 10;
        break;
      }
      case QuestionKind::kTypeCapital:
        lastVerdictRow = headingRows +
                         static_cast<int>(detail::questionRows(kTypeBefore, row.name, kTypeAfter)) +
                         kAnswerRowAfterQuestion + kTypedVerdictRowAfterAnswer +
                         static_cast<int>(detail::typedVerdictRows(row, atlas, n)) - 1;
        break;
    }
    if (lastVerdictRow + 1 >= scoreRow) return "a question pushes its verdict to the score panel";
  }
  return "";
}

}  // namespace engine
