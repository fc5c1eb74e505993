/*
 * Copies the text screen into a fixed-size frame and compares two such frames cell by cell for the
 * stretches to rewrite.
 */
#include "terminal/screen_diff.h"

namespace terminal {

Frame frameOf(const TextScreen& screen) {
  Frame frame{};
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= screen.width(); ++column) {
      frame[frameIndex(row, column)] = screen.cell(row, column);
    }
  }
  return frame;
}

std::vector<CellRun> changedRuns(const Frame& shown, const Frame& next, int joinGap) {
  std::vector<CellRun> runs;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    // 0 means no run is open, as columns count from 1.
    int runStart = 0;
    int lastChanged = 0;
    for (int column = 1; column <= TextScreen::kMaxWidth; ++column) {
      if (frameCell(shown, row, column) == frameCell(next, row, column)) continue;
      // With a joinGap of 4, changes at columns 10 and 14 make one run of length 5; at 10 and 15
      // they make two.
      if (runStart != 0 && column - lastChanged - 1 >= joinGap) {
        runs.push_back({row, runStart, lastChanged - runStart + 1});
        runStart = 0;
      }
      if (runStart == 0) runStart = column;
      lastChanged = column;
    }
    if (runStart != 0) runs.push_back({row, runStart, lastChanged - runStart + 1});
  }
  return runs;
}

}  // namespace terminal
