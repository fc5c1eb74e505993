#pragma once

// An edition's map as the generator draws it (scripts/editions/generate.js):
// every shape in whole map units, `width` across and `height` down, y
// growing downwards, clipped to the map; the edition's nations first, in
// table order, then the shapes around them. Every name is as the screens
// show it (engine::shownNationName's rule: one blank between words).
//
// What the engine may ask of a nation of the edition, by its index in the
// table (from 0):
//   name(k)          its name as shown; shortName(k) where an option's line
//                    holds it (at most kOptionColumns characters)
//   neighboursOf(k)  the nations of the edition it shares a border with, by
//                    their index in the table
//   beyondOf(k)      the nations beyond the edition's region it shares a
//                    border with, by name
//   nations[k].capitalAt, nations[k].centre
//                    where its capital lies, and a point well inside it
//                    (its capital for a nation drawn as a ring), for a mark

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/question_kind.h"

namespace editions::maps {

// An option's text runs from column 10 to column 40 of the screen.
inline constexpr std::size_t kOptionColumns = 31;

struct MapPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// A closed ring: `count` points from point `first` (points are x, y pairs).
struct MapRing {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// A shape: its name and its rings, filled by the even-odd rule.
struct MapShape {
  std::string_view name;
  std::uint32_t firstRing = 0;
  std::uint32_t ringCount = 0;
};

// A nation's items in one of the map's lists: `count` from `first`.
struct MapRun {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// What the map says of a nation besides its shape: its capital, its region
// as said after "in" ("the Caribbean"), its short name, its neighbours of
// the edition and beyond it, where its capital lies and a point well inside
// it, and whether it is too small to see and is drawn as a ring at its
// capital.
struct MapNation {
  std::string_view capital;
  std::string_view region;
  std::string_view shortName;
  MapRun neighbours;  // in EditionMap::neighbours
  MapRun beyond;      // in EditionMap::beyond
  MapPoint capitalAt;
  MapPoint centre;
  bool small = false;
};

// The two maps of a program share their points and rings: a shape both
// eras draw alike is stored once, and each era's shapes index it.
struct EditionMap {
  int width = 0;
  int height = 0;
  std::span<const std::int16_t> points;  // of both eras
  std::span<const MapRing> rings;        // of both eras
  std::span<const MapShape> shapes;      // nations.size() nations, then the others
  std::span<const std::uint16_t> neighbours;
  std::span<const std::string_view> beyond;
  std::span<const MapNation> nations;

  constexpr std::string_view name(std::size_t nation) const { return shapes[nation].name; }
  constexpr std::string_view shortName(std::size_t nation) const {
    return nations[nation].shortName;
  }
  constexpr std::span<const std::uint16_t> neighboursOf(std::size_t nation) const {
    const MapRun run = nations[nation].neighbours;
    return neighbours.subspan(run.first, run.count);
  }
  constexpr std::span<const std::string_view> beyondOf(std::size_t nation) const {
    const MapRun run = nations[nation].beyond;
    return beyond.subspan(run.first, run.count);
  }
  std::span<const MapRing> ringsOf(std::size_t shape) const {
    return rings.subspan(shapes[shape].firstRing, shapes[shape].ringCount);
  }
  MapPoint point(std::size_t index) const { return {points[2 * index], points[2 * index + 1]}; }
};

namespace detail {

constexpr bool onMap(const EditionMap& map, MapPoint point) {
  return point.x >= 0 && point.x <= map.width && point.y >= 0 && point.y <= map.height;
}

constexpr bool singleSpaced(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos;
}

constexpr bool borders(const EditionMap& map, std::size_t a, std::size_t b) {
  const auto of = map.neighboursOf(a);
  return std::find(of.begin(), of.end(), b) != of.end();
}

}  // namespace detail

// What is wrong with a map as the generator wrote it, or "" (held by a
// static_assert beside each map): every run within its list, every
// neighbour another nation of the edition that borders it back, every point
// on the map, every name single-spaced and every short name within an
// option's line.
constexpr std::string_view mapFault(const EditionMap& map) {
  if (map.shapes.size() < map.nations.size()) return "fewer shapes than nations";
  for (std::size_t k = 0; k < map.nations.size(); ++k) {
    const MapNation& nation = map.nations[k];
    if (nation.neighbours.first + nation.neighbours.count > map.neighbours.size() ||
        nation.beyond.first + nation.beyond.count > map.beyond.size()) {
      return "a run beyond its list";
    }
    for (const std::uint16_t n : map.neighboursOf(k)) {
      if (n >= map.nations.size() || n == k) return "a neighbour that is no other nation";
      if (!detail::borders(map, n, k)) return "a neighbour that does not border back";
    }
    if (!detail::onMap(map, nation.capitalAt) || !detail::onMap(map, nation.centre)) {
      return "a point off the map";
    }
    if (!detail::singleSpaced(map.name(k)) || !detail::singleSpaced(nation.shortName) ||
        !detail::singleSpaced(nation.capital) || !detail::singleSpaced(nation.region)) {
      return "a name not single-spaced";
    }
    for (const std::string_view name : map.beyondOf(k)) {
      if (!detail::singleSpaced(name)) return "a name not single-spaced";
    }
    if (nation.shortName.size() > kOptionColumns) return "a short name too long for an option";
  }
  return {};
}

// The map of a program's classic edition, or of its present-day one;
// nullptr for a program it has none of.
const EditionMap* findMap(std::string_view program, engine::Era era);

}  // namespace editions::maps
