#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "editions/catalogue.h"

namespace web {

// The drills of the web edge, two for each program of the catalogue: its
// classic edition, which the page starts with the argument "", and its
// present-day edition, started with "today"; each asks the kinds of
// question (engine/question_kind.h) from the edition's atlas beside it.
struct Drill {
  std::string_view program;
  std::string_view argument;
  std::string_view region;  // as the catalogue names the edition's
  const engine::Edition* edition;
  const engine::Atlas* atlas;
};

namespace detail {
constexpr std::array<Drill, 2 * editions::kPrograms.size()> drillsOfTheCatalogue() {
  std::array<Drill, 2 * editions::kPrograms.size()> drills{};
  std::size_t next = 0;
  for (const editions::Program& program : editions::kPrograms) {
    drills[next++] = Drill{program.name, "", program.region, program.classic, program.classicAtlas};
    drills[next++] =
        Drill{program.name, "today", program.todayRegion, program.today, program.todayAtlas};
  }
  return drills;
}
}  // namespace detail

inline constexpr auto kDrills = detail::drillsOfTheCatalogue();

}  // namespace web
