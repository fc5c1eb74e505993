#include "terminal/size_notice.h"

#include <sstream>

namespace terminal {

std::vector<std::string> sizeNotice(int neededColumns, int neededRows, int columns, int rows) {
  std::vector<std::string> lines;
  if (columns <= 0 || rows <= 0) return lines;
  const auto width = static_cast<std::size_t>(columns);

  std::istringstream words("Terminal too small: needs " + std::to_string(neededColumns) + "x" +
                           std::to_string(neededRows) + ", now " + std::to_string(columns) + "x" +
                           std::to_string(rows) + ".");
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // A word wider than the terminal is cut where the terminal ends.
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace terminal
