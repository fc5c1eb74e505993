#pragma once

#include <utility>
#include <vector>

#include "editions/maps/edition_map.h"

namespace terminal {

// A map as a grid of dots, each the shape whose area holds its centre or -1
// at sea: the map scaled to fit the grid whole and centred in it, a dot
// `aspect` times as high as it is wide on the screen.
class MapDots {
 public:
  MapDots(const editions::maps::EditionMap& map, int width, int height, double aspect);

  int width() const { return width_; }
  int height() const { return height_; }
  int owner(int x, int y) const;
  void set(int x, int y, int shape);
  // The dot a point of the map falls in.
  std::pair<int, int> dotOf(editions::maps::MapPoint point) const;
  // A dot of land beside the sea: the coast.
  bool coast(int x, int y) const;
  // A dot on the edge of its shape: beside the sea or another shape.
  bool edge(int x, int y) const;
  // How many dots a shape holds.
  int count(int shape) const;

 private:
  std::size_t index(int x, int y) const;
  void fill(const editions::maps::EditionMap& map, std::size_t shape);

  int width_;
  int height_;
  std::vector<int> owner_;
  double unit_ = 1;
  double unitDown_ = 1;
  double left_ = 0;
  double top_ = 0;
};

}  // namespace terminal
