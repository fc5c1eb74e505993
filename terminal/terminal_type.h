#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace terminal {

// Used when TERM names no terminal this machine knows: the plain ANSI
// terminal that today's terminal emulators all follow, wrap at the last
// column included (the terminfo entry "ansi", written for a PC's console
// driver, gets that wrong for them).
inline constexpr const char* kFallbackTerminal = "vt220";

// The terminal description to run on, given TERM's value (nullptr when it is
// not set): TERM's own when this machine knows it, else kFallbackTerminal.
// Says what is wrong in `error` when neither will do: the terminal cannot
// move its cursor, or its description cannot be used (a capability that
// the terminal library fills with numbers reads one of them as text, which
// would crash it).
std::optional<std::string> chooseTerminalType(const char* term, std::string& error);

// Whether a parameterized capability takes a parameter as text (%s, %l).
bool readsText(std::string_view capability);

// A capability without its padding ("$<5>", "$<20/>"): the bytes alone,
// which no terminal of today needs waited after, and which are written at
// once, never slept over.
std::string withoutPadding(std::string_view capability);

// A string capability of the terminal ncurses runs on, or nullptr when it
// has none.
char* terminalCapability(const char* name);

}  // namespace terminal
