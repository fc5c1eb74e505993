// The catalogue of programs and editions, as the C++ code has it
// (editions/catalogue.h) and as the build, the scripts and the generator of
// the present-day editions read it (editions/catalogue.json).

#include "editions/catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

namespace {

struct Listed {
  std::string_view name;
  std::string_view region;
  std::string_view todayRegion;
};

// Written by the build from editions/catalogue.json.
constexpr Listed kListed[] = {
#include "catalogue_rows.inc"
};

TEST(CatalogueTest, TheProgramsAreThoseOfTheJsonCatalogueInItsOrder) {
  ASSERT_EQ(std::size(kListed), editions::kPrograms.size());
  for (std::size_t i = 0; i < std::size(kListed); ++i) {
    const editions::Program& program = editions::kPrograms[i];
    EXPECT_EQ(program.name, kListed[i].name);
    EXPECT_EQ(program.region, kListed[i].region) << program.name;
    EXPECT_EQ(program.todayRegion, kListed[i].todayRegion) << program.name;
  }
}

TEST(CatalogueTest, EachProgramHasTwoEditionsOfItsOwn) {
  for (const editions::Program& program : editions::kPrograms) {
    ASSERT_NE(program.classic, nullptr) << program.name;
    ASSERT_NE(program.today, nullptr) << program.name;
    EXPECT_NE(program.classic, program.today) << program.name;
    EXPECT_EQ(editions::findProgram(program.name), &program);
    for (const editions::Program& other : editions::kPrograms) {
      if (&other == &program) continue;
      EXPECT_NE(std::string_view(other.name), program.name);
      EXPECT_NE(other.classic, program.classic) << program.name << " " << other.name;
      EXPECT_NE(other.today, program.today) << program.name << " " << other.name;
    }
  }
  EXPECT_EQ(editions::findProgram("asia"), nullptr);
  EXPECT_EQ(editions::findProgram(""), nullptr);
}

}  // namespace
