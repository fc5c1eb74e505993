#include "terminal/terminal_type.h"

#include <curses.h>
#include <unistd.h>
// After the others: it defines macros with everyday names.
#include <term.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "console/shown_name.h"

namespace terminal {

using console::shownName;

namespace {

// The standard capabilities that take text among their parameters: the
// texts of function keys and labels, numbers to dial. Every other one is
// filled with numbers.
bool takesText(std::string_view name) {
  constexpr std::array<std::string_view, 7> kWithText{"pfkey", "pfloc", "pfx",  "pln",
                                                      "pfxl",  "dial",  "qdial"};
  return std::find(kWithText.begin(), kWithText.end(), name) != kWithText.end();
}

// The first standard capability that would read a number as text, or "".
std::string readingNumbersAsText() {
  for (std::size_t i = 0; strnames[i] != nullptr; ++i) {
    const char* value = terminalCapability(strnames[i]);
    if (value != nullptr && !takesText(strnames[i]) && readsText(value)) return strnames[i];
  }
  return "";
}

struct Description {
  enum Kind { kUsable, kUnknown, kCannotPlaceCursor, kUnusable } kind = kUnknown;
  std::string capability;  // kUnusable: the one at fault
};

Description describe(const std::string& name) {
  int found = 0;
  // With a place for the result, an unknown name is reported, not printed.
  if (name.empty() || setupterm(name.c_str(), STDOUT_FILENO, &found) != OK) return {};
  Description description{Description::kUsable, readingNumbersAsText()};
  if (!description.capability.empty()) {
    description.kind = Description::kUnusable;
  } else if (terminalCapability("cup") == nullptr) {
    description.kind = Description::kCannotPlaceCursor;
  }
  del_curterm(cur_term);
  return description;
}

}  // namespace

bool readsText(std::string_view capability) {
  for (std::size_t at = 0; at < capability.size(); ++at) {
    if (capability[at] != '%' || ++at == capability.size()) continue;
    if (capability[at] == '%') continue;
    if (capability[at] == 'l') return true;  // a text's length
    // %[[:]flags][width[.precision]]s prints a text.
    std::size_t conversion = at;
    if (capability[conversion] == ':') ++conversion;
    while (conversion < capability.size() &&
           std::string_view("-+# 0123456789.").find(capability[conversion]) !=
               std::string_view::npos) {
      ++conversion;
    }
    if (conversion < capability.size() && capability[conversion] == 's') return true;
  }
  return false;
}

std::string withoutPadding(std::string_view capability) {
  std::string bytes;
  for (std::size_t at = 0; at < capability.size(); ++at) {
    if (capability.substr(at, 2) == "$<") {
      const std::size_t end = capability.find('>', at + 2);
      const std::string_view delay =
          end == std::string_view::npos ? "" : capability.substr(at + 2, end - at - 2);
      const bool isPadding = !delay.empty() &&
                             delay.find_first_not_of("0123456789.*/") == std::string_view::npos &&
                             delay.find_first_of("0123456789") != std::string_view::npos;
      if (isPadding) {
        at = end;
        continue;
      }
    }
    bytes += capability[at];
  }
  return bytes;
}

std::optional<std::string> chooseTerminalType(const char* term, std::string& error) {
  const std::string name = term == nullptr ? "" : term;
  const Description description = describe(name);
  switch (description.kind) {
    case Description::kUsable:
      return name;
    case Description::kCannotPlaceCursor:
      error = "the terminal type " + shownName(name) +
              " cannot move the cursor; a screen terminal such as xterm is needed";
      return std::nullopt;
    case Description::kUnusable:
      error = "the terminal type " + shownName(name) + " cannot be used: its capability " +
              description.capability + " takes text where numbers are given";
      return std::nullopt;
    case Description::kUnknown:
      break;
  }
  if (describe(kFallbackTerminal).kind == Description::kUsable) {
    return std::string(kFallbackTerminal);
  }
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
