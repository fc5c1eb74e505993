#pragma once

#include <array>
#include <vector>

#include "console/text_screen.h"

namespace terminal {

using console::Cell;
using console::TextScreen;

// What a display shows: every cell of 25 rows by 80 columns. Columns beyond
// the text screen's width are blank.
using Frame = std::array<Cell, static_cast<std::size_t>(TextScreen::kRows* TextScreen::kMaxWidth)>;

Frame frameOf(const TextScreen& screen);

inline std::size_t frameIndex(int row, int column) {
  return static_cast<std::size_t>(row - 1) * TextScreen::kMaxWidth +
         static_cast<std::size_t>(column - 1);
}

inline const Cell& frameCell(const Frame& frame, int row, int column) {
  return frame[frameIndex(row, column)];
}

// A stretch of changed cells on one row (1-based row and first column).
struct CellRun {
  int row = 1;
  int column = 1;
  int length = 0;
  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// The runs of cells in which `next` differs from `shown`, row by row, left to
// right. Two changed stretches of a row separated by fewer than `joinGap`
// unchanged cells become one run: rewriting a few cells is cheaper than
// moving the cursor.
std::vector<CellRun> changedRuns(const Frame& shown, const Frame& next, int joinGap = 4);

}  // namespace terminal
