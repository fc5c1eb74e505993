#pragma once

// The programs and their editions: each program's name, the regions its two
// editions cover, and the editions themselves. The entry points, the manual
// pages, the web drills and the tests all go by this list.
//
// Its rows are written by the build from editions/catalogue.json
// (cmake/programs.cmake), the one list of programs, which the build's list
// of programs, the scripts and the generator of the present-day editions
// read too; the generator also takes their dataset regions and title lines
// from it.

#include <array>
#include <string_view>

#include "editions/editions.h"
#include "engine/question_kind.h"

namespace editions {

struct Program {
  const char* name;         // "africa", the program's own name
  const char* region;       // the classic edition's, as in "nations of Africa"
  const char* todayRegion;  // the present-day edition's, as in "... in Africa today"
  const engine::Edition* classic;
  const engine::Edition* today;
  // Beside each edition, its atlas (engine/atlas.h), for the kinds of
  // question beyond the drill's own.
  const engine::Atlas* classicAtlas;
  const engine::Atlas* todayAtlas;

  constexpr const engine::Edition& edition(engine::Era era) const {
    return era == engine::Era::kToday ? *today : *classic;
  }
  constexpr const engine::Atlas& atlas(engine::Era era) const {
    return era == engine::Era::kToday ? *todayAtlas : *classicAtlas;
  }
};

inline constexpr std::array kPrograms{
#include "editions/catalogue_rows.inc"
};

// The program of that name, or nullptr.
constexpr const Program* findProgram(std::string_view name) {
  for (const Program& program : kPrograms) {
    if (name == program.name) return &program;
  }
  return nullptr;
}

// Whether the catalogue has a program of that name. By name, not by
// findProgram: GCC's undefined-behaviour sanitizer keeps a comparison of
// pointers from being a constant expression.
constexpr bool isProgram(std::string_view name) {
  // A loop, not std::ranges::any_of: the web edge's libc++ has none.
  for (const Program& program : kPrograms) {  // NOLINT(readability-use-anyofallof)
    if (name == program.name) return true;
  }
  return false;
}

}  // namespace editions
