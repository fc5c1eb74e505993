/*
 * Takes frames of two text screens and checks the runs of changed cells between them, each given
 * as row, first column and length.
 */
#include "terminal/screen_diff.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/screen_text.h"

namespace {

using console::TextScreen;
using terminal::CellRun;
using terminal::changedRuns;
using terminal::frameOf;
using testing_support::fortyColumns;

TEST(ScreenDiffTest, NothingChangedSendsNothing) {
  const TextScreen screen = fortyColumns();
  EXPECT_TRUE(changedRuns(frameOf(screen), frameOf(screen)).empty());
}

TEST(ScreenDiffTest, ChangesBecomeRunsJoinedAcrossShortGaps) {
  const TextScreen before = fortyColumns();
  TextScreen after = before;
  after.locate(3, 5);
  after.printText("ab", false);
  after.locate(3, 9);  // two unchanged cells between: one run
  after.printText("c", false);
  after.locate(3, 30);  // far away: a run of its own
  after.printText("d", false);
  after.locate(7, 1);
  after.setColor(0, 7);
  after.printText(" ", false);  // same character, new attribute
  // Columns 5 and 6 change, 7 and 8 do not, and 9 does, so the first run covers 5 to 9, five
  // cells.
  EXPECT_EQ(changedRuns(frameOf(before), frameOf(after)),
            (std::vector<CellRun>{{3, 5, 5}, {3, 30, 1}, {7, 1, 1}}));
}

TEST(ScreenDiffTest, ColumnsBeyondTheWidthAreBlank) {
  TextScreen wide;
  wide.locate(1, 60);
  wide.printText("gone", false);
  TextScreen narrow = wide;
  narrow.setWidth(40);
  const auto runs = changedRuns(frameOf(wide), frameOf(narrow));
  // The four letters stood in columns 60 to 63, beyond the new width of 40, so they must be sent
  // as blanks.
  EXPECT_EQ(runs, (std::vector<CellRun>{{1, 60, 4}}));
  EXPECT_EQ(terminal::frameCell(frameOf(narrow), 1, 60), console::Cell{});
}

}  // namespace
