#include "console/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(WordWrapTest, WordsRunIntoLinesOfTheWidth) {
  struct Case {
    const char* text;
    std::size_t width;
    Lines lines;
  };
  for (const Case& c : {
           Case{"one two three", 7, {"one two", "three"}},  // a line may be exactly full
           Case{"one two three", 6, {"one", "two", "three"}},
           Case{"  one   two  ", 20, {"one two"}},             // runs of blanks are one
           Case{"abcdefghij k", 4, {"abcd", "efgh", "ij k"}},  // a long word is cut
           Case{"", 10, {}},
           Case{"   ", 10, {}},
           Case{"one", 0, {}},
       }) {
    EXPECT_EQ(console::wrapWords(c.text, c.width), c.lines) << c.text << " in " << c.width;
  }
}

}  // namespace
