#include "terminal/way_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using terminal::way_out::fitWhole;
using terminal::way_out::Piece;

// The bytes that put a terminal back, when they do not all fit: never a
// piece cut short (half an escape sequence), and what counts most kept.
TEST(WayOutTest, PiecesAreKeptWholeAndTheHighestRanksFirst) {
  const std::vector<Piece> leave{
      {"\x1b(B\x1b[m", 2}, {"\x1b[25;1H", 1}, {"\x1b[?12l\x1b[?25h", 2}, {"\x1b[?1049l", 3}};
  struct Case {
    std::size_t room;
    std::string expected;
  };
  for (const Case& c : {
           Case{256, "\x1b(B\x1b[m\x1b[25;1H\x1b[?12l\x1b[?25h\x1b[?1049l"},
           Case{33, "\x1b(B\x1b[m\x1b[25;1H\x1b[?12l\x1b[?25h\x1b[?1049l"},  // just room
           Case{32, "\x1b(B\x1b[m\x1b[?12l\x1b[?25h\x1b[?1049l"},            // no move
           Case{26, "\x1b(B\x1b[m\x1b[?12l\x1b[?25h\x1b[?1049l"},
           Case{25, "\x1b(B\x1b[m\x1b[25;1H\x1b[?1049l"},  // the cursor's left out
           Case{14, "\x1b(B\x1b[m\x1b[?1049l"},
           Case{8, "\x1b[?1049l"},
           Case{7, "\x1b(B\x1b[m"},
           Case{0, ""},
       }) {
    EXPECT_EQ(fitWhole(leave, c.room), c.expected) << "room " << c.room;
  }
}

TEST(WayOutTest, ALongCapabilityIsLeftOutWholeAndTheRestKept) {
  const std::string longLeave = std::string(5000, 'x');
  EXPECT_EQ(fitWhole({{"\x1b[m", 2}, {longLeave, 3}, {"\x1b[?25h", 2}}, terminal::way_out::kRoom),
            "\x1b[m\x1b[?25h");
  EXPECT_EQ(fitWhole({{"", 2}, {"a", 1}}, 1), "a");
}

}  // namespace
