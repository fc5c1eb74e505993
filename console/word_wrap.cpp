/*
 * Builds lines greedily, moving a word to a new line when it and its joining blank would pass the
 * width.
 */
#include "console/word_wrap.h"

namespace console {

std::vector<std::string> wrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  if (width == 0) return lines;
  std::string line;
  std::size_t start = text.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // At width 4, "abcdefghij" yields "abcd" and "efgh"; "ij" stays in line, so the next word may
    // still join it.
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
    start = text.find_first_not_of(' ', end);
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace console
