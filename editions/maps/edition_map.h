#pragma once

// An edition's map as the generator draws it (scripts/editions/generate.js):
// every shape in whole map units, `width` across and `height` down, y
// growing downwards, clipped to the map; the edition's nations first, in
// table order, then the shapes around them.

#include <cstdint>
#include <span>
#include <string_view>

namespace editions::maps {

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

// What the map says of a nation besides its shape: its capital and where it
// lies, its region, whether it is too small to see and is drawn as a ring
// at its capital, and the shapes it borders.
struct MapNation {
  std::string_view capital;
  std::string_view region;
  std::uint32_t firstNeighbour = 0;
  std::uint32_t neighbourCount = 0;
  MapPoint capitalAt;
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
  std::span<const MapNation> nations;

  std::span<const std::uint16_t> neighboursOf(std::size_t nation) const {
    const MapNation& n = nations[nation];
    return neighbours.subspan(n.firstNeighbour, n.neighbourCount);
  }
  std::span<const MapRing> ringsOf(std::size_t shape) const {
    return rings.subspan(shapes[shape].firstRing, shapes[shape].ringCount);
  }
  MapPoint point(std::size_t index) const { return {points[2 * index], points[2 * index + 1]}; }
};

// The map of a program's classic edition, or of its present-day one;
// nullptr for a program it has none of.
const EditionMap* findMap(std::string_view program, bool today);

}  // namespace editions::maps
