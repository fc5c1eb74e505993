#include "web/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/keyboard.h"
#include "console/scan_codes.h"

namespace {

using console::extendedKey;
namespace scan = console::scan;
using web::DomKey;
using web::pcKeyOf;

struct Case {
  DomKey dom;
  std::optional<std::string> key;  // nothing: not a key the drill sees
  bool taken = false;
};

std::string shown(const std::optional<std::string>& key) {
  if (!key) return "(none)";
  std::string text;
  for (const char ch : *key) text += std::to_string(static_cast<unsigned char>(ch)) + " ";
  return text;
}

void expectCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dom.key) + " / " + std::string(c.dom.code));
    const auto pc = pcKeyOf(c.dom);
    EXPECT_EQ(shown(pc ? std::optional(pc->key) : std::nullopt), shown(c.key));
    if (pc && c.key) {
      EXPECT_EQ(pc->take, c.taken);
    }
  }
}

TEST(KeyMappingTest, CharacterKeysAreTheirCharactersAndTaken) {
  expectCases({
      {{.key = "1", .code = "Digit1"}, "1", true},
      {{.key = "5", .code = "Numpad5"}, "5", true},
      {{.key = " ", .code = "Space"}, " ", true},
      {{.key = "x", .code = "KeyX"}, "x", true},
      {{.key = "X", .code = "KeyX", .shift = true}, "X", true},
      {{.key = "/", .code = "Slash"}, "/", true},
      {{.key = "'", .code = "Quote"}, "'", true},
      // Beyond ASCII: the Latin-1 code, as the terminal edition reads UTF-8.
      {{.key = "\xc3\xa9", .code = "KeyE"}, "\xe9", true},
      // A character beyond Latin-1: in UTF-8, as the terminal's key decoder
      // gives it, which an answer typed takes as its letter.
      {{.key = "\xe2\x82\xac", .code = "KeyE", .altGraph = true}, "\xe2\x82\xac", true},
      {{.key = "\xc8\x99", .code = "KeyS"}, "\xc8\x99", true},  // Romanian s with comma
      // AltGr arriving as Ctrl and Alt still makes a character.
      {{.key = "@", .code = "KeyQ", .ctrl = true, .alt = true, .altGraph = true}, "@", true},
  });
}

// Where a layout's character is not a Latin letter or digit, the drill's
// keys go by their place: Russian's X key, AZERTY's number row.
TEST(KeyMappingTest, TheDrillsKeysByTheirPlaceOnOtherLayouts) {
  expectCases({
      {{.key = "\xd1\x87", .code = "KeyX"}, "x", true},                 // Russian che
      {{.key = "\xd0\xa7", .code = "KeyX", .shift = true}, "X", true},  // capital che
      {{.key = "\xcf\x87", .code = "KeyX"}, "x", true},                 // Greek chi
      {{.key = "&", .code = "Digit1"}, "1", true},                      // AZERTY
      {{.key = "\xc3\xa9", .code = "Digit2"}, "2", true},
      {{.key = "\"", .code = "Digit3"}, "3", true},
      {{.key = "'", .code = "Digit4"}, "4", true},
      {{.key = "(", .code = "Digit5"}, "5", true},
      // Only the keys the drill answers to: AZERTY's 6 and 0 stay theirs.
      {{.key = "-", .code = "Digit6"}, "-", true},
      {{.key = "\xc3\xa0", .code = "Digit0"}, "\xe0", true},
      // A letter or a digit is taken as typed, wherever its key is.
      {{.key = "z", .code = "KeyX"}, "z", true},
      {{.key = "x", .code = "KeyB"}, "x", true},
      {{.key = "7", .code = "Digit1"}, "7", true},
      // Shift with the number row is the character's own: "!" is not 1.
      {{.key = "!", .code = "Digit1", .shift = true}, "!", true},
  });
}

TEST(KeyMappingTest, NamedKeysAreThePcKeys) {
  expectCases({
      {{.key = "Enter", .code = "Enter"}, "\r", true},
      {{.key = "Enter", .code = "NumpadEnter"}, "\r", true},
      {{.key = "Escape", .code = "Escape"}, "\x1b", true},
      {{.key = "Backspace", .code = "Backspace"}, "\x08", true},
      {{.key = "ArrowUp", .code = "ArrowUp"}, extendedKey(scan::kUp), true},
      {{.key = "ArrowDown", .code = "ArrowDown"}, extendedKey(scan::kDown), true},
      {{.key = "ArrowLeft", .code = "ArrowLeft"}, extendedKey(scan::kLeft), true},
      {{.key = "ArrowRight", .code = "ArrowRight"}, extendedKey(scan::kRight), true},
      {{.key = "Home", .code = "Home"}, extendedKey(scan::kHome), true},
      {{.key = "End", .code = "End"}, extendedKey(scan::kEnd), true},
      {{.key = "PageUp", .code = "PageUp"}, extendedKey(scan::kPageUp), true},
      {{.key = "PageDown", .code = "PageDown"}, extendedKey(scan::kPageDown), true},
      {{.key = "Insert", .code = "Insert"}, extendedKey(scan::kInsert), true},
      {{.key = "Delete", .code = "Delete"}, extendedKey(scan::kDelete), true},
      {{.key = "F1", .code = "F1"}, extendedKey(scan::kF1), true},
      {{.key = "F10", .code = "F10"}, extendedKey(scan::functionKey(10)), true},
      // The browser keeps reload, full screen and its developer tools...
      {{.key = "F5", .code = "F5"}, extendedKey(scan::functionKey(5)), false},
      {{.key = "F11", .code = "F11"}, extendedKey(scan::kF11), false},
      {{.key = "F12", .code = "F12"}, extendedKey(scan::kF12), false},
      // ...and Tab, so that the focus can always leave the drill.
      {{.key = "Tab", .code = "Tab"}, "\t", false},
      {{.key = "Tab", .code = "Tab", .shift = true}, extendedKey(scan::kShiftTab), false},
  });
}

TEST(KeyMappingTest, ChordsReachTheDrillButStayTheBrowsers) {
  expectCases({
      {{.key = "c", .code = "KeyC", .ctrl = true}, "\x03", false},
      {{.key = "Z", .code = "KeyZ", .ctrl = true, .shift = true}, "\x1a", false},
      {{.key = "x", .code = "KeyX", .alt = true}, extendedKey(scan::altLetter('x')), false},
      // Alt goes by the key's place: on some systems Alt+A gives a letter
      // of its own.
      {{.key = "\xc3\xa5", .code = "KeyA", .alt = true}, extendedKey(scan::altLetter('a')), false},
      {{.key = "1", .code = "Digit1", .alt = true}, extendedKey(scan::altDigit('1')), false},
      {{.key = "0", .code = "Digit0", .alt = true}, extendedKey(scan::altDigit('0')), false},
      {{.key = "-", .code = "Minus", .alt = true}, extendedKey(scan::kAltMinus), false},
      {{.key = "=", .code = "Equal", .alt = true}, extendedKey(scan::kAltEquals), false},
  });
}

TEST(KeyMappingTest, KeysThePcKeyboardDoesNotHaveAreNoKeys) {
  expectCases({
      {{.key = "Shift", .code = "ShiftLeft", .shift = true}, std::nullopt},
      {{.key = "Control", .code = "ControlLeft", .ctrl = true}, std::nullopt},
      {{.key = "Meta", .code = "MetaLeft", .meta = true}, std::nullopt},
      {{.key = "CapsLock", .code = "CapsLock"}, std::nullopt},
      {{.key = "Dead", .code = "Quote"}, std::nullopt},
      {{.key = "Unidentified", .code = ""}, std::nullopt},
      {{.key = "F13", .code = "F13"}, std::nullopt},
      {{.key = "F0", .code = ""}, std::nullopt},
      {{.key = "", .code = ""}, std::nullopt},
      {{.key = "1", .code = "Digit1", .meta = true}, std::nullopt},
      {{.key = "v", .code = "KeyV", .ctrl = true, .alt = true}, std::nullopt},
      {{.key = "1", .code = "Digit1", .ctrl = true}, std::nullopt},
      {{.key = "Tab", .code = "Tab", .alt = true}, std::nullopt},
      // Two characters at once, or broken UTF-8, are not one key.
      {{.key = "ab", .code = ""}, std::nullopt},
      {{.key = "\xc3", .code = ""}, std::nullopt},
  });
}

// The keys the browser keeps never reach the drill; the others do.
TEST(KeyMappingTest, TheDrillGetsOnlyTheKeysThePageTakes) {
  struct Given {
    DomKey dom;
    std::optional<std::string> key;
  };
  for (const Given& c : {
           Given{{.key = "a", .code = "KeyA"}, "a"},
           Given{{.key = "F2", .code = "F2"}, extendedKey(scan::functionKey(2))},
           Given{{.key = "Tab", .code = "Tab"}, std::nullopt},
           Given{{.key = "Tab", .code = "Tab", .shift = true}, std::nullopt},
           Given{{.key = "F5", .code = "F5"}, std::nullopt},
           Given{{.key = "F11", .code = "F11"}, std::nullopt},
           Given{{.key = "F12", .code = "F12"}, std::nullopt},
           Given{{.key = "c", .code = "KeyC", .ctrl = true}, std::nullopt},
           Given{{.key = "x", .code = "KeyX", .alt = true}, std::nullopt},
           Given{{.key = "q", .code = "KeyQ", .meta = true}, std::nullopt},
           Given{{.key = "Shift", .code = "ShiftLeft", .shift = true}, std::nullopt},
       }) {
    SCOPED_TRACE(std::string(c.dom.key) + " / " + std::string(c.dom.code));
    EXPECT_EQ(shown(web::drillKeyOf(c.dom)), shown(c.key));
  }
}

}  // namespace
