#pragma once

#include <optional>
#include <string>

namespace terminal {

// Used when TERM names no terminal this machine knows: the plain ANSI
// terminal that today's terminal emulators all follow, wrap at the last
// column included (the terminfo entry "ansi", written for a PC's console
// driver, gets that wrong for them).
inline constexpr const char* kFallbackTerminal = "vt220";

// The terminal description to run on, given TERM's value (nullptr when it is
// not set): TERM's own when this machine knows it, else kFallbackTerminal.
// Says what is wrong in `error` when neither will do, for example when the
// terminal cannot move its cursor.
std::optional<std::string> chooseTerminalType(const char* term, std::string& error);

// A string capability of the terminal ncurses runs on, or nullptr when it
// has none.
char* terminalCapability(const char* name);

}  // namespace terminal
