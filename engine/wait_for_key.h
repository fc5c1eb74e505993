#pragma once

#include <string>

#include "engine/platform.h"
#include "engine/screen_keys.h"

namespace engine {

// The engine's one wait: the screen it has finished is presented, then the
// keyboard is waited on until a key arrives. In the page this is where the
// WebAssembly stack unwinds, so this function is named in the Asyncify list
// of web/CMakeLists.txt: a rename there goes with a rename here.
inline std::string waitForKey(Platform& platform) {
  platform.display.present();
  for (;;) {
    std::string key = platform.keyboard.waitForKey();
    if (!key.empty()) return key;
  }
}

// Waits until a key that the screen takes arrives (engine/screen_keys.h),
// each other key ignored, and gives what it does there; the facts say
// which screen waits. Named as waitForKey is, for the Asyncify list.
inline KeyJudged waitForKeyOn(Platform& platform, KeyScreen screen) {
  platform.facts.screen = screen;
  for (;;) {
    if (const std::optional<KeyJudged> judged = judgeKey(screen, waitForKey(platform))) {
      return *judged;
    }
  }
}

}  // namespace engine
