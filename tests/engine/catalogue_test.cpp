// The catalogue of programs and editions, as the build writes it from
// editions/catalogue.json.

#include "editions/catalogue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(CatalogueTest, EachProgramHasTwoEditionsOfItsOwn) {
  for (const editions::Program& program : editions::kPrograms) {
    ASSERT_NE(program.classic, nullptr) << program.name;
    ASSERT_NE(program.today, nullptr) << program.name;
    EXPECT_NE(program.classic, program.today) << program.name;
    // Compares addresses, so findProgram must return the entry inside kPrograms itself, not an
    // equal copy.
    EXPECT_EQ(editions::findProgram(program.name), &program);
    for (const editions::Program& other : editions::kPrograms) {
      if (&other == &program) continue;
      // The string_view makes this compare characters; two plain char pointers would compare only
      // addresses.
      EXPECT_NE(std::string_view(other.name), program.name);
      EXPECT_NE(other.classic, program.classic) << program.name << " " << other.name;
      EXPECT_NE(other.today, program.today) << program.name << " " << other.name;
    }
  }
  // A name outside the catalogue, the empty one included, gives null, so callers must allow for
  // that.
  EXPECT_EQ(editions::findProgram("asia"), nullptr);
  EXPECT_EQ(editions::findProgram(""), nullptr);
}

}  // namespace
