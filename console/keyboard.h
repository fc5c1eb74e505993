#pragma once

#include <string>

namespace console {

// The keyboard as the engine reads it. waitForKey waits for the learner and
// returns the oldest key typed, one character for a character key (its
// Latin-1 code, or beyond Latin-1 its UTF-8 bytes: what the typed kind of
// question takes into its answer) or character 0 then the scan code for an
// extended key. An edge may come back
// with "" when woken without a key (to see to a signal, say); the engine
// then waits again. Keys typed ahead wait in order.
//
// In the page a wait unwinds the WebAssembly stack: every function that can
// be on the stack at a wait is named in web/CMakeLists.txt's Asyncify list.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual std::string waitForKey() = 0;
};

// An extended key as waitForKey returns it.
inline std::string extendedKey(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

}  // namespace console
