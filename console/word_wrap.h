#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The words of `text` (runs of blanks between them) run into lines of at
// most `width` characters, one blank between words. A word wider than a
// line is cut where the line ends. No lines for a width of 0.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width);

// How many lines wrapWords makes of the parts of a text, one after the
// other, without putting them together: what an edition's check at compile
// time counts the rows of a sentence by.
constexpr std::size_t wrappedLineCount(std::initializer_list<std::string_view> parts,
                                       std::size_t width) {
  if (width == 0) return 0;
  std::size_t lines = 0;
  std::size_t line = 0;  // characters on the line being filled
  std::size_t word = 0;  // characters of the word being read
  bool lineStarted = false;
  const auto endWord = [&]() {
    if (word == 0) return;
    if (lineStarted && line + 1 + word > width) {
      ++lines;
      line = 0;
      lineStarted = false;
    }
    line += (lineStarted ? 1 : 0) + word;
    lineStarted = true;
    while (line > width) {
      ++lines;
      line -= width;
    }
    word = 0;
  };
  for (const std::string_view part : parts) {
    for (const char ch : part) {
      if (ch == ' ') {
        endWord();
      } else {
        ++word;
      }
    }
  }
  endWord();
  return lines + (lineStarted && line > 0 ? 1 : 0);
}

}  // namespace console
