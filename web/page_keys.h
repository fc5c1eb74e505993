#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/screen_keys.h"
#include "web/screen_meaning.h"

namespace web {

// A key as the page queues it (web/page_protocol.h): a character's code
// (a byte, or its Latin-1 code), kExtendedKey plus the scan code of an
// extended key, or kCodePointKey plus the code point of a character beyond
// Latin-1, which the drill gets in UTF-8 as the terminal's key decoder
// gives it; and back.
int pageKeyCode(std::string_view key);
std::string keyOfPageCode(int code);

// One of the page's on-screen keys, which press a key of the drill.
struct OnScreenKey {
  // The button's data-key: "1", "space", "x", "escape", "enter", "backspace".
  std::string name;
  std::string label;  // what it shows where it does nothing: "1", "Space", "X", "Esc"
  int code = 0;       // the key it sends (pageKeyCode)
  bool wide = false;  // the space bar, drawn wider
  // The screens it acts on, each with what it shows there: "Begin" where
  // it starts the quiz, its label elsewhere.
  std::vector<std::pair<ScreenMeaning::Phase, std::string>> acts;
};

// The on-screen keys, built from the keys each screen takes
// (engine/screen_keys.h, or a kind's, engine::screenKeysOf): a key for
// each key a screen names, a letter's two cases as one key that sends the
// lower case, and the space bar where a screen takes any key; none for the
// characters typed into an answer, which the page's text field takes. In
// the order the page shows them: digits, the space bar, letters, then the
// rest.
std::vector<OnScreenKey> onScreenKeys(
    std::span<const engine::ScreenKeyRow> rows = engine::kScreenKeys);

// A row of the keys each screen takes (engine/screen_keys.h) as the page's
// buttons send them: the on-screen keys' names (OnScreenKey::name) that
// act for it, the space bar for a row that takes any key; in the table's
// order. The accessible layer's buttons send the first of their row's.
struct PageKeyRow {
  ScreenMeaning::Phase screen = ScreenMeaning::Phase::kOther;
  // "begin", "answer", "end", "goOn", and the typed kind's "submit",
  // "erase" and "type" (which sends none: the text field types).
  std::string does;
  std::vector<std::string> sends;
};

std::vector<PageKeyRow> pageKeyRows(
    std::span<const engine::ScreenKeyRow> table = engine::kScreenKeys);

// The page's texts that name keys, from the rows and their words
// (engine::keyWords), the keys named as the help names them
// (engine::keyNames) with a letter's two cases once:
//  - help: the drill's description to screen readers, every row in full;
//  - play: the chooser's how to play, by what the keys mean;
//  - panel: the accessible layer's words after each verdict, "Space to
//    continue, X to end".
struct PageKeyTexts {
  std::string help;
  std::string play;
  std::string panel;
};

PageKeyTexts pageKeyTexts(std::span<const engine::ScreenKeyRow> rows = engine::kScreenKeys);

}  // namespace web
