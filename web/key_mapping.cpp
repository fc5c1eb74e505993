#include "web/key_mapping.h"

#include <array>

#include "console/keyboard.h"
#include "console/scan_codes.h"
#include "console/utf8.h"
#include "engine/screen_keys.h"

namespace web {

namespace {

namespace scan = console::scan;

struct NamedKey {
  std::string_view name;
  int scanCode;
};

constexpr std::array kNamedExtendedKeys{
    NamedKey{"ArrowUp", scan::kUp},     NamedKey{"ArrowDown", scan::kDown},
    NamedKey{"ArrowLeft", scan::kLeft}, NamedKey{"ArrowRight", scan::kRight},
    NamedKey{"Home", scan::kHome},      NamedKey{"End", scan::kEnd},
    NamedKey{"PageUp", scan::kPageUp},  NamedKey{"PageDown", scan::kPageDown},
    NamedKey{"Insert", scan::kInsert},  NamedKey{"Delete", scan::kDelete},
};

std::optional<int> functionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
  int number = 0;
  for (const char ch : key.substr(1)) {
    if (ch < '0' || ch > '9') return std::nullopt;
    number = number * 10 + (ch - '0');
  }
  if (number < 1 || number > 12 || key[1] == '0') return std::nullopt;
  return number;
}

// The one character a key stands for, as the terminal edition takes the
// UTF-8 a terminal sends (terminal/key_decoder.h): its Latin-1 code, or
// beyond Latin-1 the character in UTF-8; nothing when the text is not one
// character, or is a control character.
std::optional<std::string> singleCharacter(std::string_view text) {
  const console::Utf8Prefix prefix = console::utf8Prefix(text);
  if (prefix.status != console::Utf8Prefix::kComplete || prefix.length != text.size()) {
    return std::nullopt;
  }
  if (prefix.codePoint < 0x20 || prefix.codePoint == 0x7f) return std::nullopt;
  if (prefix.codePoint > 0xff) return std::string(text);
  return std::string(1, console::keyCharacter(prefix.codePoint, text[0]));
}

// Alt with a letter, a digit, "-" or "=": the PC's extended keys, found by
// the key's place on the keyboard, since the character it gives with Alt
// differs from one system to another.
std::optional<int> altScanCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return scan::kAltLetters[static_cast<std::size_t>(code[3] - 'A')];
  }
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
    return code[5] == '0' ? scan::kAlt0 : scan::kAlt1 + (code[5] - '1');
  }
  if (code == "Minus") return scan::kAltMinus;
  if (code == "Equal") return scan::kAltEquals;
  return std::nullopt;
}

bool isLatinLetterOrDigit(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// The drill's keys by their place on the keyboard, for a character that is
// not one of them on this layout: the letters the screens take
// (engine/screen_keys.h), upper case with Shift, and without Shift the
// digits they take.
std::optional<char> keyByPlace(const DomKey& dom) {
  std::optional<char> placed;
  if (dom.code.size() == 4 && dom.code.substr(0, 3) == "Key" && dom.code[3] >= 'A' &&
      dom.code[3] <= 'Z') {
    placed = dom.shift ? dom.code[3] : static_cast<char>(dom.code[3] - 'A' + 'a');
  } else if (!dom.shift && dom.code.size() == 6 && dom.code.substr(0, 5) == "Digit" &&
             dom.code[5] >= '0' && dom.code[5] <= '9') {
    placed = dom.code[5];
  }
  if (placed && engine::isNamedCharacter(*placed)) return placed;
  return std::nullopt;
}

PcKey taken(std::string key) {
  return {std::move(key), true};
}
PcKey passed(std::string key) {
  return {std::move(key), false};
}

}  // namespace

std::optional<PcKey> pcKeyOf(const DomKey& dom) {
  if (dom.meta) return std::nullopt;
  // AltGr arrives as Ctrl and Alt on some systems; the character it makes is
  // an ordinary key.
  const bool chord = !dom.altGraph && (dom.ctrl || dom.alt);

  if (chord) {
    if (dom.ctrl && dom.alt) return std::nullopt;
    if (dom.ctrl) {
      const std::optional<std::string> ch = singleCharacter(dom.key);
      if (!ch || ch->size() != 1) return std::nullopt;
      const char letter = static_cast<char>((*ch)[0] | 0x20);
      if (letter < 'a' || letter > 'z') return std::nullopt;
      return passed(std::string(1, static_cast<char>(letter - 'a' + 1)));
    }
    if (const auto scanCode = altScanCode(dom.code)) return passed(console::extendedKey(*scanCode));
    return std::nullopt;
  }

  if (dom.key == "Enter") return taken("\r");
  if (dom.key == "Escape") return taken("\x1b");
  if (dom.key == "Backspace") return taken("\x08");
  if (dom.key == "Tab") return passed(dom.shift ? console::extendedKey(scan::kShiftTab) : "\t");
  for (const NamedKey& named : kNamedExtendedKeys) {
    if (dom.key == named.name) return taken(console::extendedKey(named.scanCode));
  }
  if (const auto number = functionKeyNumber(dom.key)) {
    const bool browserKeeps = *number == 5 || *number == 11 || *number == 12;
    return PcKey{console::extendedKey(scan::functionKey(*number)), !browserKeeps};
  }
  if (auto ch = singleCharacter(dom.key)) {
    if (ch->size() != 1 || !isLatinLetterOrDigit((*ch)[0])) {
      if (const auto placed = keyByPlace(dom)) return taken(std::string(1, *placed));
    }
    return taken(std::move(*ch));
  }
  return std::nullopt;
}

std::optional<std::string> drillKeyOf(const DomKey& dom) {
  std::optional<PcKey> pc = pcKeyOf(dom);
  if (!pc || !pc->take) return std::nullopt;
  return std::move(pc->key);
}

}  // namespace web
