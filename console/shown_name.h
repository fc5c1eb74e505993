#pragma once

#include <string>
#include <string_view>

namespace console {

// A name from outside the program (an argument, TERM's value), quoted and
// fit to be shown in a message: every byte that is not printable ASCII
// becomes "?", so that no escape sequence or line end reaches the terminal.
std::string shownName(std::string_view name);

}  // namespace console
