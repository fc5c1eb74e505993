#pragma once

#include <string>

#include "console/keyboard.h"

namespace engine {

// Polls until a key arrives.
inline std::string waitForKey(console::Keyboard& keyboard) {
  for (;;) {
    std::string key = keyboard.pollKey();
    if (!key.empty()) return key;
  }
}

}  // namespace engine
