#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// What the page knows of one keydown: KeyboardEvent.key and .code, and the
// modifiers held.
struct DomKey {
  std::string_view key;
  std::string_view code;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool shift = false;
  bool altGraph = false;
};

// The key the drill receives, as the terminal edition's waitForKey gives it
// (one character, or character 0 and the PC scan code), and whether the page
// takes the event from the browser.
struct PcKey {
  std::string key;
  bool take = false;
};

// The PC key of a keydown, or nothing for a key the PC keyboard does not
// have (modifiers alone, Meta chords, dead keys), as the PC would give it:
// a chord with Ctrl as its control character, with Alt as its extended
// key. Which keys the drill is then given is drillKeyOf's: the keys the
// drill acts on are taken; browser shortcuts are not (chords with Ctrl or
// Alt, without AltGraph, go the browser's way, whichever of the two is
// held, so that telling them apart changes nothing the drill does), and
// Tab, F5, F11 and F12 keep their meaning in the browser too, so that
// focus can always leave the drill.
//
// Where the character typed is not a Latin letter or digit (a Cyrillic or
// Greek layout, AZERTY's number row), the key's place decides for the
// letters and digits the drill's screens take (engine/screen_keys.h): KeyX
// is X, and Digit1 to Digit5, without Shift, are the digits.
std::optional<PcKey> pcKeyOf(const DomKey& dom);

// The key the drill is given for a keydown: the PC key when the page takes
// the event; nothing when the browser keeps it (Tab, F5, F11, F12, chords),
// which then never reaches the drill.
std::optional<std::string> drillKeyOf(const DomKey& dom);

}  // namespace web
