/*
 * Checks the wording engine::keyNames gives to a list of keys, against a table of lists and their
 * expected texts; keys such as F1 and Up get their codes from console::extendedKey.
 */
#include "engine/key_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard.h"
#include "console/scan_codes.h"

namespace {

// As the help, the manual and the page name them.
TEST(KeyNamesTest, KeysAreNamedAsTheKeyboardLabelsThem) {
  using Keys = std::vector<std::string_view>;
  const std::string f1 = console::extendedKey(console::scan::kF1);
  const std::string up = console::extendedKey(console::scan::kUp);
  // A code without a label falls back to its number in decimal: 0x7e reads as 126.
  const std::string unlabelled = console::extendedKey(0x7e);
  struct Case {
    Keys keys;
    const char* names;
  };
  for (const Case& c : {
           // No keys means any key. Five digits in a row become a range, but 3, 4, 5 before a 7
           // are listed singly, as are a, b, c.
           Case{{}, "any key"},
           Case{{"1", "2", "3", "4", "5"}, "1 to 5"},
           Case{{"1", "2"}, "1 or 2"},
           Case{{"1", "3", "5"}, "1, 3 or 5"},
           Case{{"3", "4", "5", "7"}, "3, 4, 5 or 7"},
           Case{{"X", "x"}, "X or x"},
           Case{{"a", "b", "c"}, "a, b or c"},
           Case{{" "}, "Space"},
           Case{{"\x1b"}, "Esc"},
           Case{{"\r", "\t"}, "Enter or Tab"},
           Case{{"\x08"}, "Backspace"},
           Case{{"\x11"}, "Ctrl+Q"},
           Case{{f1, up}, "F1 or Up"},
           Case{{unlabelled}, "the key of scan code 126"},
       }) {
    EXPECT_EQ(engine::keyNames(c.keys), c.names);
  }
}

}  // namespace
