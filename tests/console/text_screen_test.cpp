/*
 * Pins how the screen model places text: where items wrap, when rows scroll, and which attribute
 * blank cells get. Most tests start from a fresh 40-column screen, move the cursor, print, and
 * read back whole rows as text or as attribute letters. The cursor, the current colour and a wrap
 * still pending after a full row carry over from one call to the next, so the order of calls
 * within a test matters.
 */
#include "console/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/screen_text.h"

namespace {

using console::LineEnd;
using console::TextScreen;
using testing_support::fortyColumns;
using testing_support::padded;
using testing_support::rowAttributes;
using testing_support::rowText;

TEST(TextScreenTest, FullRowThenLineEndTakesExactlyOneRow) {
  TextScreen screen = fortyColumns();
  const std::string full(40, 'Q');
  screen.printText(full, LineEnd::kNone);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.rawCursorColumn(), 41);  // wrap pending
  EXPECT_EQ(screen.cursorColumn(), 1);
  // This line end uses up the pending wrap instead of adding a second one: the cursor goes to row
  // 2, and "next" leaves no blank row above it.
  screen.printText("", LineEnd::kAfter);
  screen.printText("next", LineEnd::kAfter);
  EXPECT_EQ(rowText(screen, 1), full);
  EXPECT_EQ(rowText(screen, 2), padded("next"));
  EXPECT_EQ(screen.cursorRow(), 3);
}

TEST(TextScreenTest, PendingColumnWrapsOnTheNextCharacter) {
  TextScreen screen = fortyColumns();
  screen.printText(std::string(40, 'a'), LineEnd::kNone);
  screen.printText("b", LineEnd::kNone);  // one character fits the empty room of row 2
  EXPECT_EQ(rowText(screen, 2), padded("b"));
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(TextScreenTest, ItemThatDoesNotFitStartsOnTheNextRow) {
  TextScreen screen = fortyColumns();
  screen.locate(20, 1);
  // These 37 characters leave 3 columns free, and the next item needs 30, so it moves whole to row
  // 21 instead of being split.
  screen.printText("Strike the SPACE BAR to continue (or ", LineEnd::kNone);
  EXPECT_EQ(screen.cursorColumn(), 38);
  screen.printText("the X key to end the quiz) ...", LineEnd::kNone);
  EXPECT_EQ(rowText(screen, 20), padded("Strike the SPACE BAR to continue (or "));
  EXPECT_EQ(rowText(screen, 21), padded("the X key to end the quiz) ..."));
}

TEST(TextScreenTest, ItemThatExactlyFillsTheRoomStaysOnItsRow) {
  TextScreen screen = fortyColumns();
  // Columns 35 to 40 are 6 cells for 6 characters: an item moves down only when it is longer than
  // the room left.
  screen.locate(5, 35);
  screen.printText("123456", LineEnd::kNone);  // columns 35 to 40
  EXPECT_EQ(rowText(screen, 5).substr(34), "123456");
  EXPECT_EQ(rowText(screen, 6), padded(""));
}

TEST(TextScreenTest, LongItemFromColumnOneWrapsCharacterByCharacter) {
  TextScreen screen = fortyColumns();
  screen.locate(4, 1);
  // At 46 characters the item is longer than a row, so moving it down would not help: it is cut
  // after 40, and "(USSR)" goes to row 5. The range then fits behind it.
  screen.printText("Union of Soviet Socialist Republics     (USSR)", LineEnd::kNone);
  screen.printText(" (1-5)?", LineEnd::kAfter);
  EXPECT_EQ(rowText(screen, 4), "Union of Soviet Socialist Republics     ");
  EXPECT_EQ(rowText(screen, 5), padded("(USSR) (1-5)?"));
  EXPECT_EQ(screen.cursorRow(), 6);
}

TEST(TextScreenTest, NationLineWithNoRoomForTheRangeMovesItWhole) {
  TextScreen screen = fortyColumns();
  screen.locate(4, 1);
  // The 34 characters leave 6 columns, one too few for the 7 of the range, which moves down with
  // its leading blank kept.
  screen.printText("Great Britain and Northern Ireland", LineEnd::kNone);
  screen.printText(" (1-5)?", LineEnd::kAfter);
  EXPECT_EQ(rowText(screen, 4), padded("Great Britain and Northern Ireland"));
  EXPECT_EQ(rowText(screen, 5), padded(" (1-5)?"));
}

TEST(TextScreenTest, CarriageReturnAndLineFeedAreLineEnds) {
  TextScreen screen = fortyColumns();
  // The return ends row 1 and the stars fill row 2 exactly; the line end after them again takes
  // one row only, so "a" lands on row 3.
  screen.printText("     TITLE\r" + std::string(40, '*'), LineEnd::kAfter);
  screen.printText("a\nb", LineEnd::kAfter);
  EXPECT_EQ(rowText(screen, 1), padded("     TITLE"));
  EXPECT_EQ(rowText(screen, 2), std::string(40, '*'));
  EXPECT_EQ(rowText(screen, 3), padded("a"));
  EXPECT_EQ(rowText(screen, 4), padded("b"));
  EXPECT_EQ(screen.cursorRow(), 5);
}

TEST(TextScreenTest, LineEndOnRow24ScrollsRowsOneTo24Only) {
  TextScreen screen = fortyColumns();
  for (int row = 1; row <= 24; ++row) {
    // Each row is reached by locate and printed without a line end, so that nothing scrolls before
    // the line end under test.
    screen.locate(row, 1);
    screen.printText("row " + std::to_string(row), LineEnd::kNone);
  }
  screen.locate(25, 1);
  screen.printText("bottom", LineEnd::kNone);
  // Set after all the text is printed, so that only the row blanked by the scroll can show
  // reverse.
  screen.setColor(0, 7);
  screen.locate(24, 10);
  screen.printText("", LineEnd::kAfter);

  EXPECT_EQ(rowText(screen, 1), padded("row 2"));
  EXPECT_EQ(rowText(screen, 23), padded("row 24"));
  EXPECT_EQ(rowText(screen, 24), padded(""));
  EXPECT_EQ(rowAttributes(screen, 24), std::string(40, 'R'));  // blanked in the current colour
  EXPECT_EQ(rowText(screen, 25), padded("bottom"));
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextScreenTest, LineEndOnRow25GoesToRow24AndScrolls) {
  TextScreen screen = fortyColumns();
  screen.locate(24, 1);
  screen.printText("last", LineEnd::kNone);
  screen.locate(25, 1);
  // Row 25 stays out of the scroll: its text remains, while the cursor goes to row 24 and "last"
  // moves up to row 23.
  screen.printText("bottom", LineEnd::kAfter);
  EXPECT_EQ(rowText(screen, 23), padded("last"));
  EXPECT_EQ(rowText(screen, 24), padded(""));
  EXPECT_EQ(rowText(screen, 25), padded("bottom"));
  EXPECT_EQ(screen.cursorRow(), 24);
}

TEST(TextScreenTest, SetColorArithmetic) {
  struct Case {
    int foreground, background;
    std::uint8_t attr;
  };
  // The foreground's low four bits are kept and its 16 becomes the blink bit 0x80; the background
  // gives three bits, shifted up by four. So 23,0 is 0x80 + 7 = 0x87, and in 16,8 the background's
  // 8 is dropped, leaving 0x80.
  for (const Case c : {Case{7, 0, 0x07}, Case{0, 7, 0x70}, Case{23, 0, 0x87}, Case{15, 1, 0x1f},
                       Case{31, 15, 0xff}, Case{16, 8, 0x80}}) {
    TextScreen screen;
    screen.setColor(c.foreground, c.background);
    EXPECT_EQ(screen.attribute(), c.attr) << c.foreground << "," << c.background;
  }
}

TEST(TextScreenTest, SetWidthClearsToNormalAndKeepsTheColour) {
  TextScreen screen;
  EXPECT_EQ(screen.width(), 80);
  screen.setColor(0, 7);
  screen.locate(3, 50);
  screen.printText("wide", LineEnd::kNone);
  // A change of width blanks the cells to normal even though reverse is the current colour, unlike
  // clearScreen, which blanks in the current colour.
  screen.setWidth(40);
  EXPECT_EQ(screen.width(), 40);
  EXPECT_EQ(rowAttributes(screen, 3), std::string(40, '.'));
  EXPECT_EQ(rowText(screen, 3), padded(""));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.attribute(), 0x70);

  screen.locate(2, 5);
  screen.printText("kept", LineEnd::kNone);
  screen.setWidth(40);  // unchanged: no effect at all
  EXPECT_EQ(rowText(screen, 2), padded("    kept"));
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 9);
}

TEST(TextScreenTest, ClearScreenUsesTheCurrentColourOnEveryRow) {
  TextScreen screen = fortyColumns();
  screen.printText("text", LineEnd::kNone);
  screen.setColor(0, 7);
  screen.clearScreen();
  // Row 25 is included here, although scrolling leaves it alone.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(rowText(screen, row), padded(""));
    EXPECT_EQ(rowAttributes(screen, row), std::string(40, 'R'));
  }
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextScreenTest, TabToTargets) {
  struct Case {
    int startColumn;  // 41 for a pending wrap
    int target;
    int endRow, endColumn;
  };
  // A target beyond the width is taken modulo 40, and one below 1 counts as 1: 45 becomes 5, while
  // 80 becomes 0 and so 1. A column already passed is reached on the next row: from column 10 to 5
  // ends at row 2, column 5. The column the cursor is in needs no move.
  for (const Case c : {Case{1, 5, 1, 5}, Case{1, 0, 1, 1}, Case{1, -3, 1, 1}, Case{3, 45, 1, 5},
                       Case{3, 80, 2, 1}, Case{10, 5, 2, 5}, Case{5, 5, 1, 5}, Case{41, 3, 2, 3}}) {
    TextScreen screen = fortyColumns();
    if (c.startColumn == 41) {
      screen.printText(std::string(40, 'x'), LineEnd::kNone);
    } else {
      screen.locate(1, c.startColumn);
    }
    screen.tabTo(c.target);
    EXPECT_EQ(screen.cursorRow(), c.endRow) << c.startColumn << " to " << c.target;
    // The raw column is compared because cursorColumn gives 1 for a pending wrap too, which would
    // hide a cursor left at 41.
    EXPECT_EQ(screen.rawCursorColumn(), c.endColumn) << c.startColumn << " to " << c.target;
  }
}

TEST(TextScreenTest, TabToWritesBlanksInTheCurrentColour) {
  TextScreen screen = fortyColumns();
  screen.setColor(0, 7);
  // The blanks fill columns 1 to 4 and the cursor stops at 5, whose cell is not written.
  screen.tabTo(5);
  EXPECT_EQ(rowAttributes(screen, 1), "RRRR" + std::string(36, '.'));
}

TEST(TextScreenTest, SpacesFillUpToTheGivenColumn) {
  TextScreen screen = fortyColumns();
  screen.locate(17, 21);
  screen.setColor(0, 7);
  // 32 - 21 gives 11 blanks, in columns 21 to 31, with the cursor left at 32.
  screen.spaces(32 - screen.cursorColumn());
  EXPECT_EQ(rowAttributes(screen, 17), std::string(20, '.') + std::string(11, 'R') + ".........");
  EXPECT_EQ(screen.cursorColumn(), 32);

  screen.spaces(-4);  // a count below zero writes nothing
  screen.spaces(0);
  EXPECT_EQ(screen.cursorColumn(), 32);
  EXPECT_EQ(screen.cursorRow(), 17);
}

TEST(TextScreenTest, NumbersAreItemsWithTheirBlanks) {
  TextScreen screen = fortyColumns();
  screen.locate(1, 38);
  screen.printNumber(12);  // " 12 " needs 4 columns, 3 are left
  EXPECT_EQ(rowText(screen, 2), padded(" 12"));
  // The row's text cannot show the number's trailing blank, but the cursor can: four cells written
  // from column 1 end at column 5.
  EXPECT_EQ(screen.cursorColumn(), 5);
}

}  // namespace
