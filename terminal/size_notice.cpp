/*
 * Words the notice from both sizes, then wraps and cuts it.
 */
#include "terminal/size_notice.h"

#include "console/word_wrap.h"

namespace terminal {

std::vector<std::string> sizeNotice(int neededColumns, int neededRows, int columns, int rows) {
  // Also keeps a negative size from becoming a huge size_t in the casts below.
  if (columns <= 0 || rows <= 0) return {};
  const std::string text = "Terminal too small: needs " + std::to_string(neededColumns) + "x" +
                           std::to_string(neededRows) + ", now " + std::to_string(columns) + "x" +
                           std::to_string(rows) + ".";
  std::vector<std::string> lines = console::wrapWords(text, static_cast<std::size_t>(columns));
  // Cut from the end, so the size now goes before the size needed.
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace terminal
