#pragma once

#include <string>
#include <string_view>

namespace console {

// A name from outside the program (an argument, TERM's value), quoted and
// made printable (console::printable), so that no escape sequence or line
// end reaches the terminal.
std::string shownName(std::string_view name);

}  // namespace console
