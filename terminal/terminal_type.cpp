#include "terminal/terminal_type.h"

#include <curses.h>
#include <unistd.h>
// After the others: it defines macros with everyday names.
#include <term.h>

#include "console/shown_name.h"

namespace terminal {

using console::shownName;

namespace {

enum class Description { kUsable, kUnknown, kCannotPlaceCursor };

Description describe(const std::string& name) {
  int found = 0;
  // With a place for the result, an unknown name is reported, not printed.
  if (name.empty() || setupterm(name.c_str(), STDOUT_FILENO, &found) != OK) {
    return Description::kUnknown;
  }
  const bool placesCursor = terminalCapability("cup") != nullptr;
  del_curterm(cur_term);
  return placesCursor ? Description::kUsable : Description::kCannotPlaceCursor;
}

}  // namespace

std::optional<std::string> chooseTerminalType(const char* term, std::string& error) {
  const std::string name = term == nullptr ? "" : term;
  switch (describe(name)) {
    case Description::kUsable:
      return name;
    case Description::kCannotPlaceCursor:
      error = "the terminal type " + shownName(name) +
              " cannot move the cursor; a screen terminal such as xterm is needed";
      return std::nullopt;
    case Description::kUnknown:
      break;
  }
  if (describe(kFallbackTerminal) == Description::kUsable) return std::string(kFallbackTerminal);
  error = (name.empty() ? std::string("TERM is not set")
                        : "the terminal type " + shownName(name) + " is not known") +
          ", and no description of an \"" + kFallbackTerminal + "\" terminal is installed";
  return std::nullopt;
}

char* terminalCapability(const char* name) {
  char* value = tigetstr(name);
  // ncurses gives (char*)-1 for a name that is not a string capability.
  return value == nullptr ||
                 value == reinterpret_cast<char*>(-1)  // NOLINT(performance-no-int-to-ptr)
             ? nullptr
             : value;
}

}  // namespace terminal
