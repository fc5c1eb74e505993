#include "engine/nation_options.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// A draw from 0 to count - 1.
std::size_t drawIndex(console::RandomSource& random, std::size_t count) {
  return static_cast<std::size_t>(
      console::randomIndex(random.nextRandom(), static_cast<int>(count)) - 1);
}

// The first `count` of the options in a random order, each order alike.
void shuffle(NationOptions& options, std::size_t count, console::RandomSource& random) {
  for (std::size_t last = count - 1; last > 0; --last) {
    std::swap(options[last], options[drawIndex(random, last + 1)]);
  }
}

// The nations of the table but those left out, nearest to n first (the
// earlier in the table first when alike).
std::vector<int> byDistance(const Edition& edition, const Atlas& atlas, int n,
                            const std::vector<int>& leftOut) {
  // Each put after those as near as it is: a sort that keeps the table's
  // order among equals, by insertion, as a table is a few dozen nations
  // (std::stable_sort would bring some 3 KB of code into the page's
  // modules).
  std::vector<int> nations;
  for (int m = 1; m <= edition.nationCount(); ++m) {
    if (std::find(leftOut.begin(), leftOut.end(), m) != leftOut.end()) continue;
    const std::int64_t distance = atlas.distance2(n, m);
    auto at = nations.end();
    while (at != nations.begin() && atlas.distance2(n, *(at - 1)) > distance) --at;
    nations.insert(at, m);
  }
  return nations;
}

bool sameRegion(const Atlas& atlas, int a, int b) {
  return atlas.of(a).region == atlas.of(b).region;
}

}  // namespace

std::vector<int> nearbyNations(const Edition& edition, const Atlas& atlas, int n, std::size_t count,
                               int except) {
  std::vector<int> near;
  std::vector<int> leftOut{n, except};
  for (const int m : byDistance(edition, atlas, n, leftOut)) {
    if (near.size() < count && atlas.borders(n, m)) near.push_back(m);
  }
  leftOut.insert(leftOut.end(), near.begin(), near.end());
  const std::vector<int> rest = byDistance(edition, atlas, n, leftOut);
  for (const int m : rest) {
    if (near.size() < count && sameRegion(atlas, n, m)) near.push_back(m);
  }
  for (const int m : rest) {
    if (near.size() < count && std::find(near.begin(), near.end(), m) == near.end()) {
      near.push_back(m);
    }
  }
  return near;
}

NationOptions buildNationOptions(const Edition& edition, const Atlas& atlas, int n,
                                 console::RandomSource& random) {
  NationOptions options{n, 0, 0, 0, 0};
  const auto bordering = atlas.neighboursOf(n);
  if (bordering.size() >= 2) {
    std::vector<int> drawn(bordering.begin(), bordering.end());
    for (std::size_t slot = 1; slot <= 2; ++slot) {
      const std::size_t at = drawIndex(random, drawn.size());
      options[slot] = drawn[at];
      drawn.erase(drawn.begin() + static_cast<std::ptrdiff_t>(at));
    }
  } else {
    const std::vector<int> near = nearbyNations(edition, atlas, n, 2);
    options[1] = near[0];
    options[2] = near[1];
  }
  // From elsewhere: not one of the three, nor bordering any of them.
  const auto isElsewhere = [&](int m, bool inRegion) {
    if (m == options[0] || m == options[1] || m == options[2]) return false;
    for (std::size_t slot = 0; slot < 3; ++slot) {
      if (atlas.borders(options[slot], m)) return false;
    }
    return !inRegion || sameRegion(atlas, n, m);
  };
  std::vector<int> elsewhere;
  for (const bool inRegion : {true, false}) {
    if (!elsewhere.empty()) break;
    for (int m = 1; m <= edition.nationCount(); ++m) {
      if (isElsewhere(m, inRegion)) elsewhere.push_back(m);
    }
  }
  // A table so small that every other nation borders one of the three.
  if (elsewhere.empty()) {
    for (int m = 1; m <= edition.nationCount(); ++m) {
      if (m != options[0] && m != options[1] && m != options[2]) elsewhere.push_back(m);
    }
  }
  options[3] = elsewhere[drawIndex(random, elsewhere.size())];
  shuffle(options, 4, random);
  return options;
}

NationOptions chooseWherePlaces(const Edition& edition, const Atlas& atlas, int n,
                                console::RandomSource& random) {
  NationOptions places{n, 0, 0, 0, 0};
  bool drawn = true;
  for (std::size_t slot = 1; slot < places.size() && drawn; ++slot) {
    std::vector<int> nearest;
    for (const int m : byDistance(edition, atlas, n, {n})) {
      bool apart = true;
      for (std::size_t before = 0; before < slot && apart; ++before) {
        apart =
            m != places[before] && marksApart(atlas, atlas.of(m).at, atlas.of(places[before]).at);
      }
      if (apart) nearest.push_back(m);
      if (nearest.size() == kWhereDrawnFrom) break;
    }
    drawn = !nearest.empty();
    if (drawn) places[slot] = nearest[drawIndex(random, nearest.size())];
  }
  if (!drawn) {
    std::array<int, 4> fallback{};
    nearestPlacesApart(atlas, n, fallback);
    std::copy(fallback.begin(), fallback.end(), places.begin() + 1);
  }
  shuffle(places, places.size(), random);
  return places;
}

}  // namespace engine
