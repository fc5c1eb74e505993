/*
 * Turns a map's outlines into a grid of owner numbers, which the queries then read. The
 * constructor sets the scale and offsets first, since fill and dotOf convert with them, then fills
 * the shapes in order, so a later shape takes over a dot an earlier one held. Dots changed through
 * set count in later queries too.
 */
#include "terminal/map_dots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace terminal {

using editions::maps::EditionMap;

MapDots::MapDots(const EditionMap& map, int width, int height, double aspect)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      owner_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1) {
  if (width_ == 0 || height_ == 0) return;
  // The larger ratio wins, so that neither side overflows. A map of 200 by 120 on 80 by 20 dots of
  // aspect 2 gives max(2.5, 3) = 3, and left_ becomes -20.
  unit_ = std::max(map.width / static_cast<double>(width_), map.height / (height_ * aspect));
  unitDown_ = unit_ * aspect;
  left_ = (map.width - width_ * unit_) / 2;
  top_ = (map.height - height_ * unitDown_) / 2;
  for (std::size_t shape = 0; shape < map.shapes.size(); ++shape) fill(map, shape);
}

int MapDots::owner(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return owner_[index(x, y)];
}

void MapDots::set(int x, int y, int shape) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  owner_[index(x, y)] = shape;
}

std::pair<int, int> MapDots::dotOf(editions::maps::MapPoint point) const {
  // floor keeps a point just left of or above the grid at -1, where a plain cast would pull it
  // into dot 0.
  return {static_cast<int>(std::floor((point.x - left_) / unit_)),
          static_cast<int>(std::floor((point.y - top_) / unitDown_))};
}

bool MapDots::coast(int x, int y) const {
  return owner(x, y) >= 0 &&
         (owner(x + 1, y) < 0 || owner(x - 1, y) < 0 || owner(x, y + 1) < 0 || owner(x, y - 1) < 0);
}

bool MapDots::edge(int x, int y) const {
  const int own = owner(x, y);
  return own >= 0 && (owner(x + 1, y) != own || owner(x - 1, y) != own || owner(x, y + 1) != own ||
                      owner(x, y - 1) != own);
}

int MapDots::count(int shape) const {
  return static_cast<int>(std::count(owner_.begin(), owner_.end(), shape));
}

std::size_t MapDots::index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

// Even-odd, row by row: the dots whose centres lie inside.
void MapDots::fill(const EditionMap& map, std::size_t shape) {
  std::vector<double> crossings;
  for (int y = 0; y < height_; ++y) {
    const double at = top_ + (y + 0.5) * unitDown_;
    crossings.clear();
    for (const auto& ring : map.ringsOf(shape)) {
      for (std::uint32_t i = 0; i < ring.count; ++i) {
        const auto a = map.point(ring.first + i);
        const auto b = map.point(ring.first + (i + 1) % ring.count);
        // Counting only one end as above makes a corner exactly on the row count once where the
        // outline passes through, and skips level edges, which would divide by zero below.
        if ((a.y > at) == (b.y > at)) continue;
        crossings.push_back(a.x + (at - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Crossings at 2 and 8 with left_ 0 and unit_ 2 give dots 1 to 3, whose centres are 3, 5 and
      // 7.
      const int from = static_cast<int>(std::ceil((crossings[i] - left_) / unit_ - 0.5));
      const int to = static_cast<int>(std::floor((crossings[i + 1] - left_) / unit_ - 0.5));
      for (int x = std::max(from, 0); x <= std::min(to, width_ - 1); ++x) {
        set(x, y, static_cast<int>(shape));
      }
    }
  }
}

}  // namespace terminal
