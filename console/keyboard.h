#pragma once

#include <string>

namespace console {

// The keyboard as the engine polls it. pollKey never waits for the learner:
// it returns "" when no key is waiting, else the oldest key typed, one
// character for a character key or character 0 then the scan code for an
// extended key.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual std::string pollKey() = 0;
};

// An extended key as pollKey returns it.
inline std::string extendedKey(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

}  // namespace console
