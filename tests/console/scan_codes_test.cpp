// The PC keyboard's numbers, held here once: every other test names the
// keys.

#include "console/scan_codes.h"

#include <gtest/gtest.h>

namespace {

namespace scan = console::scan;

TEST(ScanCodesTest, ThePcKeyboardsNumbers) {
  struct Case {
    const char* key;
    int scanCode;
    int expected;
  };
  // F1 to F10 run on from 59 to 68, but F11 and F12 are 133 and 134, so one sum cannot serve them
  // all: 58 + 5 is F5's 63, while 58 + 11 would give 69. Letters are numbered by their place on
  // the keyboard, not in the alphabet: Q is 16 and A is 30. Among the digits 0 comes after 9, at
  // 129.
  for (const Case& c : {
           Case{"F1", scan::kF1, 59},
           Case{"F5", scan::functionKey(5), 63},
           Case{"F10", scan::functionKey(10), 68},
           Case{"F11", scan::functionKey(11), 133},
           Case{"F12", scan::functionKey(12), 134},
           Case{"Home", scan::kHome, 71},
           Case{"Up", scan::kUp, 72},
           Case{"PageUp", scan::kPageUp, 73},
           Case{"Left", scan::kLeft, 75},
           Case{"Right", scan::kRight, 77},
           Case{"End", scan::kEnd, 79},
           Case{"Down", scan::kDown, 80},
           Case{"PageDown", scan::kPageDown, 81},
           Case{"Insert", scan::kInsert, 82},
           Case{"Delete", scan::kDelete, 83},
           Case{"Shift+Tab", scan::kShiftTab, 15},
           Case{"Alt+A", scan::altLetter('a'), 30},
           Case{"Alt+A, shifted", scan::altLetter('A'), 30},
           Case{"Alt+O", scan::altLetter('o'), 24},
           Case{"Alt+P", scan::altLetter('p'), 25},
           Case{"Alt+Q", scan::altLetter('q'), 16},
           Case{"Alt+X", scan::altLetter('x'), 45},
           Case{"Alt+Z", scan::altLetter('Z'), 44},
           Case{"Alt+1", scan::altDigit('1'), 120},
           Case{"Alt+5", scan::altDigit('5'), 124},
           Case{"Alt+9", scan::altDigit('9'), 128},
           Case{"Alt+0", scan::altDigit('0'), 129},
           Case{"Alt+-", scan::kAltMinus, 130},
           Case{"Alt+=", scan::kAltEquals, 131},
       }) {
    EXPECT_EQ(c.scanCode, c.expected) << c.key;
  }
}

// The labels the help and the page name extended keys by, each one key's.
TEST(ScanCodesTest, ExtendedKeysAreFoundByTheirLabels) {
  EXPECT_EQ(scan::label(scan::kF1), "F1");
  EXPECT_EQ(scan::label(scan::functionKey(12)), "F12");
  EXPECT_EQ(scan::label(scan::kPageDown), "PgDn");
  // Alt+X has a scan code but no label, and the answer for that is empty text.
  EXPECT_EQ(scan::label(scan::altLetter('x')), "");
  // Looking up both ways also catches a duplicate in the table: two entries sharing a label or a
  // code could not both get their own partner back.
  for (const scan::LabelledKey& key : scan::kLabels) {
    EXPECT_EQ(scan::labelled(key.label), key.scanCode) << key.label;
    EXPECT_EQ(scan::label(key.scanCode), key.label);
  }
  // 0 stands for an unknown label, so no labelled key may have the code 0.
  EXPECT_EQ(scan::labelled("F13"), 0);
}

}  // namespace
