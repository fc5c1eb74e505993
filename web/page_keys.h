#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/screen_meaning.h"

namespace web {

// A key as the page queues it (web/page_protocol.h): a character's code,
// or kExtendedKey plus the scan code of an extended key; and back.
int pageKeyCode(std::string_view key);
std::string keyOfPageCode(int code);

// One of the page's on-screen keys, which press a key of the drill.
struct OnScreenKey {
  std::string name;   // the button's data-key: "1", "space", "x", "escape"
  std::string label;  // what it shows where it does nothing: "1", "Space", "X", "Esc"
  int code = 0;       // the key it sends (pageKeyCode)
  // The screens it acts on, each with what it shows there: "Begin" where
  // it starts the quiz, its label elsewhere.
  std::vector<std::pair<ScreenMeaning::Phase, std::string>> acts;
};

// The on-screen keys, built from the keys each screen takes
// (engine/screen_keys.h): a key for each key a screen names, a letter's two
// cases as one key that sends the lower case, and the space bar where a
// screen takes any key. In the order the page shows them: digits, the
// space bar, letters, then the rest.
std::vector<OnScreenKey> onScreenKeys();

// A row of the keys each screen takes (engine/screen_keys.h) as the page's
// texts name its keys: the keys' labels as the on-screen keys show them, a
// letter's two cases as one, none for a row that takes any key; in the
// table's order.
struct KeyRowLabels {
  ScreenMeaning::Phase screen = ScreenMeaning::Phase::kOther;
  std::string does;  // "begin", "answer", "end" or "goOn"
  std::vector<std::string> labels;
};

std::vector<KeyRowLabels> keyRowLabels();

}  // namespace web
