#include "terminal/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace terminal {

namespace {

using editions::maps::EditionMap;

constexpr int kTextColumns = kPanelColumns - 1;  // after the blank column
constexpr int kMapCellRows = kMapBottom - kMapTop + 1;

// A style's dots a cell across and down, and a dot's height over its
// width on the screen (a cell is about twice as high as it is wide).
struct Grain {
  int across;
  int down;
  double aspect;
};

Grain grainOf(MapStyle style) {
  switch (style) {
    case MapStyle::kBraille:
      return {2, 4, 1.0};
    case MapStyle::kBlocks:
      return {1, 2, 1.0};
    case MapStyle::kLetters:
      break;
  }
  return {1, 1, 2.0};
}

// The map as dots: for each, the shape it lies in, or -1 at sea.
class Dots {
 public:
  Dots(const EditionMap& map, Grain grain)
      : width_(kTextColumns * grain.across),
        height_(kMapCellRows * grain.down),
        owner_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1) {
    unit_ =
        std::max(map.width / static_cast<double>(width_), map.height / (height_ * grain.aspect));
    unitDown_ = unit_ * grain.aspect;
    left_ = (map.width - width_ * unit_) / 2;
    top_ = (map.height - height_ * unitDown_) / 2;
    for (std::size_t shape = 0; shape < map.shapes.size(); ++shape) fill(map, shape);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int owner(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return owner_[index(x, y)];
  }
  void set(int x, int y, int shape) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    owner_[index(x, y)] = shape;
  }
  // The dot a point of the map falls in.
  std::pair<int, int> dotOf(editions::maps::MapPoint point) const {
    return {static_cast<int>(std::floor((point.x - left_) / unit_)),
            static_cast<int>(std::floor((point.y - top_) / unitDown_))};
  }
  // A dot of land beside the sea: the coast.
  bool coast(int x, int y) const {
    return owner(x, y) >= 0 && (owner(x + 1, y) < 0 || owner(x - 1, y) < 0 || owner(x, y + 1) < 0 ||
                                owner(x, y - 1) < 0);
  }
  // A dot on the edge of its shape: beside the sea or another shape.
  bool edge(int x, int y) const {
    const int own = owner(x, y);
    return own >= 0 && (owner(x + 1, y) != own || owner(x - 1, y) != own ||
                        owner(x, y + 1) != own || owner(x, y - 1) != own);
  }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  // Even-odd, row by row: the dots whose centres lie inside.
  void fill(const EditionMap& map, std::size_t shape) {
    std::vector<double> crossings;
    for (int y = 0; y < height_; ++y) {
      const double at = top_ + (y + 0.5) * unitDown_;
      crossings.clear();
      for (const auto& ring : map.ringsOf(shape)) {
        for (std::uint32_t i = 0; i < ring.count; ++i) {
          const auto a = map.point(ring.first + i);
          const auto b = map.point(ring.first + (i + 1) % ring.count);
          if ((a.y > at) == (b.y > at)) continue;
          crossings.push_back(a.x + (at - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const int from = static_cast<int>(std::ceil((crossings[i] - left_) / unit_ - 0.5));
        const int to = static_cast<int>(std::floor((crossings[i + 1] - left_) / unit_ - 0.5));
        for (int x = std::max(from, 0); x <= std::min(to, width_ - 1); ++x) {
          set(x, y, static_cast<int>(shape));
        }
      }
    }
  }

  int width_;
  int height_;
  std::vector<int> owner_;
  double unit_ = 1;
  double unitDown_ = 1;
  double left_ = 0;
  double top_ = 0;
};

// What a dot shows.
enum class Mark { kSea, kLand, kNeighbour, kNation };

struct Highlight {
  int nation = -1;
  std::vector<int> neighbours;
  Mark markOf(const Dots& dots, int x, int y) const {
    const int own = dots.owner(x, y);
    if (own < 0) return Mark::kSea;
    if (own == nation) return Mark::kNation;
    if (std::find(neighbours.begin(), neighbours.end(), own) != neighbours.end()) {
      return Mark::kNeighbour;
    }
    return Mark::kLand;
  }
};

// A nation too small to see at this scale gets a ring of dots about its
// capital, of this many dots across the cell's height.
constexpr int kTooFewDots = 4;

void drawRing(Dots& dots, std::pair<int, int> centre, int radius, int shape) {
  for (int step = 0; step < 64; ++step) {
    const double angle = step * 2 * 3.14159265358979 / 64;
    dots.set(centre.first + static_cast<int>(std::lround(radius * std::cos(angle))),
             centre.second + static_cast<int>(std::lround(radius * std::sin(angle))), shape);
  }
}

char32_t brailleCell(const Dots& dots, const Highlight& lit, int column, int row, bool& bold) {
  // Dot numbers 1-8 of a braille cell, by column and row.
  constexpr int kBit[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
  int bits = 0;
  for (int dx = 0; dx < 2; ++dx) {
    for (int dy = 0; dy < 4; ++dy) {
      const int x = column * 2 + dx;
      const int y = row * 4 + dy;
      // The nation whole, its neighbours' outlines, and the coasts: the
      // other borders would crowd the dots.
      const Mark mark = lit.markOf(dots, x, y);
      const bool on = mark == Mark::kNation || (mark == Mark::kNeighbour && dots.edge(x, y)) ||
                      (mark != Mark::kSea && dots.coast(x, y));
      if (on) bits |= 1 << kBit[dx][dy];
      if (mark == Mark::kNeighbour && on) bold = true;
    }
  }
  return bits == 0 ? U' ' : static_cast<char32_t>(0x2800 + bits);
}

char32_t blockCell(const Dots& dots, const Highlight& lit, int column, int row, bool& bold) {
  const Mark top = lit.markOf(dots, column, row * 2);
  const Mark bottom = lit.markOf(dots, column, row * 2 + 1);
  if (top == Mark::kNation && bottom == Mark::kNation) return U'\u2588';
  if (top == Mark::kNation) return U'\u2580';
  if (bottom == Mark::kNation) return U'\u2584';
  if (top == Mark::kNeighbour || bottom == Mark::kNeighbour) {
    bold = true;
    return U'\u2592';
  }
  if (top == Mark::kLand || bottom == Mark::kLand) return U'\u2591';
  return U' ';
}

char32_t letterCell(const Dots& dots, const Highlight& lit, int column, int row, bool& bold) {
  switch (lit.markOf(dots, column, row)) {
    case Mark::kNation:
      return U'#';
    case Mark::kNeighbour:
      bold = true;
      return U'+';
    case Mark::kLand:
      return U'.';
    case Mark::kSea:
      break;
  }
  return U' ';
}

void writeText(MapPanel& panel, int row, std::string_view text) {
  std::string shown(text.substr(0, kTextColumns));
  if (text.size() > static_cast<std::size_t>(kTextColumns)) {
    shown.replace(shown.size() - 3, 3, "...");
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    panel[panelCell(row - 1, 1) + i].glyph = static_cast<unsigned char>(shown[i]);
  }
}

std::string neighbourText(const EditionMap& map, std::size_t nation) {
  const auto neighbours = map.neighboursOf(nation);
  if (neighbours.empty()) return "no land borders";
  std::vector<std::string_view> names;
  names.reserve(neighbours.size());
  for (const auto shape : neighbours) names.push_back(map.shapes[shape].name);
  std::sort(names.begin(), names.end());
  std::string text = "borders";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

MapStyle mapStyleFor(std::string_view terminalType, bool utf8) {
  if (!utf8) return MapStyle::kLetters;
  const bool linuxConsole = terminalType == "linux" ||
                            terminalType.substr(0, std::string_view("linux-").size()) == "linux-";
  return linuxConsole ? MapStyle::kBlocks : MapStyle::kBraille;
}

std::optional<Answered> answeredNation(const engine::ScreenFacts& facts) {
  if (facts.screen != engine::KeyScreen::kPanel || !facts.right || facts.nation < 1) {
    return std::nullopt;
  }
  return Answered{static_cast<std::size_t>(facts.nation - 1), *facts.right};
}

MapPanel mapPanel(const EditionMap& map, const engine::Edition& edition,
                  const std::optional<Answered>& answered, MapStyle style) {
  const Grain grain = grainOf(style);
  Dots dots(map, grain);
  Highlight lit;
  MapPanel panel{};
  std::pair<int, int> capital{-1, -1};
  if (answered && answered->nation < map.nations.size()) {
    const std::size_t nation = answered->nation;
    lit.nation = static_cast<int>(nation);
    for (const auto shape : map.neighboursOf(nation)) lit.neighbours.push_back(shape);
    const auto& about = map.nations[nation];
    capital = dots.dotOf(about.capitalAt);
    int drawn = 0;
    for (int y = 0; y < dots.height(); ++y) {
      for (int x = 0; x < dots.width(); ++x) drawn += dots.owner(x, y) == lit.nation ? 1 : 0;
    }
    if (about.small || drawn < kTooFewDots) {
      drawRing(dots, capital, std::max(2, grain.down - 1), lit.nation);
    }
    // The region where it fits beside the name.
    std::string title(edition.nations[nation].name);
    const std::string region = ", in " + std::string(about.region);
    if (title.size() + region.size() <= static_cast<std::size_t>(kTextColumns)) title += region;
    writeText(panel, 1, title);
    writeText(panel, kMapBottom + 1,
              answered->right ? "capital " + std::string(about.capital) : "capital at *");
    writeText(panel, kMapBottom + 2, neighbourText(map, nation));
  }
  for (int row = 0; row < kMapCellRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      MapCell cell;
      switch (style) {
        case MapStyle::kBraille:
          cell.glyph = brailleCell(dots, lit, column, row, cell.bold);
          break;
        case MapStyle::kBlocks:
          cell.glyph = blockCell(dots, lit, column, row, cell.bold);
          break;
        case MapStyle::kLetters:
          cell.glyph = letterCell(dots, lit, column, row, cell.bold);
          break;
      }
      panel[panelCell(kMapTop - 1 + row, 1 + column)] = cell;
    }
  }
  if (capital.first >= 0) {
    const int column = capital.first / grain.across;
    const int row = capital.second / grain.down;
    if (column >= 0 && column < kTextColumns && row >= 0 && row < kMapCellRows) {
      panel[panelCell(kMapTop - 1 + row, 1 + column)] = {U'*', true};
    }
  }
  return panel;
}

}  // namespace terminal
