#pragma once

// The programs and their editions: each program's name, the regions its two
// editions cover, and the editions themselves. The entry points, the manual
// pages, the web drills and the tests all go by this list.
//
// editions/catalogue.json holds the same names and regions for those that
// cannot read C++: the build's list of programs (cmake/programs.cmake), the
// scripts, and the generator of the present-day editions, which also takes
// their dataset regions and title lines from it. A test holds the two alike.

#include <array>
#include <string_view>

#include "editions/editions.h"

namespace editions {

struct Program {
  const char* name;         // "africa", the program's own name
  const char* region;       // the classic edition's, as in "nations of Africa"
  const char* todayRegion;  // the present-day edition's, as in "... in Africa today"
  const engine::Edition* classic;
  const engine::Edition* today;
};

inline constexpr std::array kPrograms{
    Program{"africa", "Africa", "Africa", &africaClassic, &africaToday},
    Program{"monsoon", "Asia and the Pacific", "Asia and Oceania", &monsoonClassic, &monsoonToday},
    Program{"andes", "the western hemisphere, the Caribbean included", "the Americas",
            &andesClassic, &andesToday},
    Program{"europe", "Europe", "Europe", &europeClassic, &europeToday},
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
