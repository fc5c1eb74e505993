#pragma once

// What the kinds of question beyond the drill's own know of a nation
// besides its row: where it lies on its region's map and which nations of
// the table it borders, for the nation of a capital and where a nation
// lies; the name an option shows where the table's is too long for one;
// and the other names its capital is right under when typed. Written by
// scripts/editions/generate.js into each program's
// editions/<program>_atlas.h, from the maps it draws and its reviewed
// files, and checked with its edition (engine/edition.h's kindsFault). It
// stands beside the edition (editions::Program's classicAtlas, todayAtlas),
// so that what asks only the drill's own kind carries none of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// A point of the region's map, in the map's units (y grows downwards), as
// the generated maps of both edges draw it.
struct AtlasPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const AtlasPoint&, const AtlasPoint&) = default;
};

struct AtlasNation {
  std::string_view region;  // its part of the map's region, as said after "in": "West Africa"
  // A point well inside it, its capital for a nation drawn as a ring:
  // where a where-question marks it, and what nearness goes by.
  AtlasPoint at;
  // Its neighbours, the nations of the table it shares a border with:
  // Atlas::neighbours from this one on.
  std::uint16_t firstNeighbour = 0;
  std::uint16_t neighbourCount = 0;
  // The name its option shows where the table's, as shown, is longer than
  // an option's row; "" where it fits.
  std::string_view shortName;
  // The other names of its capital, and its other capitals, that a typed
  // answer is right under: "|" between them, "" for none.
  std::string_view otherCapitals;
};

struct Atlas {
  int width = 0;   // the map's, in its units
  int height = 0;  // and down
  // One per nation, in table order; empty for an edition without a map,
  // which asks neither the nation of a capital nor where a nation lies.
  std::span<const AtlasNation> nations;
  std::span<const std::uint16_t> neighbours;  // nation numbers, 1 to nationCount

  constexpr bool empty() const { return nations.empty(); }
  // Nation n, 1 to nationCount.
  constexpr const AtlasNation& of(int n) const { return nations[static_cast<std::size_t>(n - 1)]; }
  constexpr std::span<const std::uint16_t> neighboursOf(int n) const {
    const AtlasNation& nation = of(n);
    return neighbours.subspan(nation.firstNeighbour, nation.neighbourCount);
  }
  constexpr bool borders(int n, int other) const {
    // A loop, not std::ranges::any_of: the web edge's libc++ has none.
    for (const std::uint16_t neighbour : neighboursOf(n)) {  // NOLINT(readability-use-anyofallof)
      if (neighbour == other) return true;
    }
    return false;
  }
  // The square of the distance between two nations' capitals.
  constexpr std::int64_t distance2(int a, int b) const {
    const std::int64_t dx = of(a).at.x - of(b).at.x;
    const std::int64_t dy = of(a).at.y - of(b).at.y;
    return dx * dx + dy * dy;
  }
};

// The marks of a where-question are digits drawn at a point well inside
// each of its five places on the map, and must stay legible on the
// smallest map an edge draws: this many cells across and down, a cell
// twice as high as it is wide (the terminal's map beside the 40 columns in
// a window of 80 by 24, under its nation's name and above its capital and
// neighbours; tests/terminal/where_marks_test.cpp holds every edition's
// map to these). Two marks stand apart there when they fall in different
// rows, or in columns with a cell between them.
inline constexpr int kMarkMapColumns = 39;
inline constexpr int kMarkMapRows = 17;

// Whether two points' marks stand apart on such a map: a cell is as wide as
// the larger of width / columns and height / (2 rows), so two cells' width
// across or one cell's height down sets them apart, and both come to
// max(2 width / columns, height / rows) in the map's units.
constexpr bool marksApart(const Atlas& atlas, AtlasPoint a, AtlasPoint b) {
  const std::int64_t dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const std::int64_t dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  const std::int64_t apart = dx > dy ? dx : dy;
  return apart * kMarkMapColumns >= 2 * static_cast<std::int64_t>(atlas.width) &&
         apart * kMarkMapRows >= atlas.height;
}

// The where-question's places for nation n besides its own, as the fewest
// draws would have them: each the nearest nation to n of those whose mark
// stands apart from n's and from the places before it. False when fewer
// than four stand so apart: the question could not be asked. The engine
// falls back on these when its draws (engine/nation_options.h) end short,
// and the edition's check at compile time holds every nation to them.
constexpr bool nearestPlacesApart(const Atlas& atlas, int n, std::array<int, 4>& places) {
  // In as few steps as may be: the edition's check at compile time runs
  // this for every nation, within clang's default limit of evaluation (a
  // million steps; the longest table, monsoon's of today, takes some
  // 700 000 for every check of its kinds).
  const AtlasPoint at = atlas.of(n).at;
  std::array<AtlasPoint, 4> placed{};
  const auto distance2 = [](AtlasPoint a, AtlasPoint b) {
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
  };
  for (std::size_t k = 0; k < places.size(); ++k) {
    int best = 0;
    std::int64_t bestDistance = 0;
    for (std::size_t i = 0; i < atlas.nations.size(); ++i) {
      const int m = static_cast<int>(i) + 1;
      const AtlasPoint point = atlas.nations[i].at;
      const std::int64_t distance = distance2(point, at);
      // Only a nation nearer than the best so far needs to be looked at.
      if (m == n || (best != 0 && distance >= bestDistance)) continue;
      bool eligible = marksApart(atlas, point, at);
      for (std::size_t j = 0; j < k && eligible; ++j) {
        eligible = m != places[j] && marksApart(atlas, point, placed[j]);
      }
      if (!eligible) continue;
      best = m;
      bestDistance = distance;
    }
    if (best == 0) return false;
    places[k] = best;
    placed[k] = atlas.of(best).at;
  }
  return true;
}

}  // namespace engine
