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

// A key a screen takes, and what it does there.
struct TakenKey {
  std::string key;
  KeyJudged judged;
  KeyMeaning meaning() const { return judged.row->meaning; }
};

// Waits until a key that the screen takes arrives (engine/screen_keys.h),
// each other key ignored. Named as waitForKey is, for the Asyncify list.
inline TakenKey waitForKeyOn(Platform& platform, KeyScreen screen) {
  for (;;) {
    std::string key = waitForKey(platform);
    if (const std::optional<KeyJudged> judged = judgeKey(screen, key)) {
      return {std::move(key), *judged};
    }
  }
}

}  // namespace engine
