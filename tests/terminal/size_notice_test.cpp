/*
 * Runs one check over a table of terminal sizes: the notice for a needed 40x24 must be wrapped to
 * the columns and cut to the rows at hand.
 */
#include "terminal/size_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct NoticeCase {
  int columns;
  int rows;
  Lines expected;
};

class SizeNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(SizeNoticeTest, FitsTheTerminal) {
  const NoticeCase& c = GetParam();
  const Lines lines = terminal::sizeNotice(40, 24, c.columns, c.rows);
  EXPECT_EQ(lines, c.expected);
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), static_cast<std::size_t>(c.columns)) << line;
  }
}

// With 30 columns the first 25 characters fit, but "40x24," would make 32, so it starts a new
// line; at 12x3 the fourth line is dropped.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeNoticeTest,
    testing::Values(NoticeCase{79, 23, {"Terminal too small: needs 40x24, now 79x23."}},
                    NoticeCase{30, 10, {"Terminal too small: needs", "40x24, now 30x10."}},
                    NoticeCase{12, 3, {"Terminal too", "small: needs", "40x24, now"}},
                    // Words wider than the terminal are cut.
                    NoticeCase{4, 3, {"Term", "inal", "too"}}, NoticeCase{1, 2, {"T", "e"}},
                    NoticeCase{0, 5, {}}, NoticeCase{10, 0, {}}));

}  // namespace
