#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editions/catalogue.h"
#include "engine/edition.h"

namespace testing_support {

// An edition of the catalogue, named for a test's parameter: "africa" for
// the classic edition of africa, "africaToday" for its present-day one.
struct NamedEdition {
  std::string name;
  const char* program;
  const engine::Edition* edition;
  const char* option;                    // "" for the classic edition, "--today"
  const engine::Atlas* atlas = nullptr;  // the edition's
  engine::Era era() const { return *option != '\0' ? engine::Era::kToday : engine::Era::kClassic; }
  friend void PrintTo(const NamedEdition& named, std::ostream* out) { *out << named.name; }
};

inline std::vector<NamedEdition> classicEditions() {
  std::vector<NamedEdition> named;
  named.reserve(editions::kPrograms.size());
  for (const editions::Program& program : editions::kPrograms) {
    named.push_back({program.name, program.name, program.classic, "", program.classicAtlas});
  }
  return named;
}

inline std::vector<NamedEdition> todayEditions() {
  std::vector<NamedEdition> named;
  named.reserve(editions::kPrograms.size());
  for (const editions::Program& program : editions::kPrograms) {
    named.push_back({std::string(program.name) + "Today", program.name, program.today, "--today",
                     program.todayAtlas});
  }
  return named;
}

// The classic editions, then the present-day ones.
inline std::vector<NamedEdition> everyEdition() {
  std::vector<NamedEdition> named = classicEditions();
  for (NamedEdition& today : todayEditions()) named.push_back(std::move(today));
  return named;
}

// A test's name for its parameter.
inline std::string editionName(const testing::TestParamInfo<NamedEdition>& param) {
  return param.param.name;
}

}  // namespace testing_support
