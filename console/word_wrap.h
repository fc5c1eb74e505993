#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The words of `text` (runs of blanks between them) run into lines of at
// most `width` characters, one blank between words. A word wider than a
// line is cut where the line ends. No lines for a width of 0.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width);

}  // namespace console
