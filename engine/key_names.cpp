/*
 * Turns raw key strings into the words that texts show for them. Single keys get a label, and
 * lists are joined from those labels, except that a run of digits shrinks to its two ends. Where a
 * letter is to be named once, its second case is dropped before joining, so the case met first
 * wins.
 */
#include "engine/key_names.h"

#include <algorithm>
#include <vector>

#include "console/scan_codes.h"
#include "engine/screen_keys.h"

namespace engine {

namespace {

std::string extendedKeyLabel(int scanCode) {
  const std::string_view label = console::scan::label(scanCode);
  return label.empty() ? "the key of scan code " + std::to_string(scanCode) : std::string(label);
}

// Three digits or more, each one more than the one before.
bool isDigitRun(std::span<const std::string_view> keys) {
  char expected = keys.empty() || keys.front().empty() ? '0' : keys.front().front();
  for (const std::string_view key : keys) {
    // The range test ends a run at 9: expected then becomes ':', which a key ":" would otherwise
    // match.
    if (key.size() != 1 || key[0] != expected || key[0] < '0' || key[0] > '9') return false;
    ++expected;
  }
  return keys.size() > 2;
}

char lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// A row's keys with a letter's two cases once.
std::vector<std::string_view> keysOnce(std::span<const std::string_view> keys) {
  std::vector<std::string_view> once;
  for (const std::string_view key : keys) {
    // Only one-character keys are compared, so a longer key that occurs twice stays twice.
    const bool otherCase = std::any_of(once.begin(), once.end(), [&](std::string_view named) {
      return named.size() == 1 && key.size() == 1 && lower(named[0]) == lower(key[0]);
    });
    if (!otherCase) once.push_back(key);
  }
  return once;
}

}  // namespace

std::string keyLabel(std::string_view key) {
  if (key == screen_keys::kSpace) return "Space";
  if (key == screen_keys::kEsc) return "Esc";
  if (key == "\r") return "Enter";
  if (key == "\t") return "Tab";
  if (key == "\x08") return "Backspace";
  if (key.size() == 2 && key[0] == '\0') {
    // The cast keeps a code above 127 from turning negative where char is signed.
    return extendedKeyLabel(static_cast<unsigned char>(key[1]));
  }
  // Enter, Tab and Backspace also lie below 0x20, so their tests must come first. Adding '@'
  // (0x40) gives the letter: 0x11 becomes 0x51, Q.
  if (key.size() == 1 && key[0] > 0 && key[0] < 0x20) {
    return "Ctrl+" + std::string(1, static_cast<char>(key[0] + '@'));
  }
  return std::string(key);
}

std::string keyNames(std::span<const std::string_view> keys) {
  if (keys.empty()) return "any key";
  if (isDigitRun(keys)) return std::string(keys.front()) + " to " + std::string(keys.back());
  std::string names = keyLabel(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    names += (i + 1 == keys.size() ? " or " : ", ") + keyLabel(keys[i]);
  }
  return names;
}

std::string keyNamesOf(const ScreenKeyRow& row) {
  return takesTypedCharacters(row) ? "any other character" : keyNames(row.keys);
}

std::string keyNamesOnce(std::span<const std::string_view> keys) {
  return keyNames(keysOnce(keys));
}

std::string meaningKeyNames(std::span<const ScreenKeyRow> rows, KeyMeaning meaning) {
  std::vector<std::string_view> keys;
  for (const ScreenKeyRow& row : rows) {
    // Gathering the keys of all matching rows first lets a letter that two rows share be named
    // once.
    if (row.meaning == meaning) keys.insert(keys.end(), row.keys.begin(), row.keys.end());
  }
  return keyNamesOnce(keys);
}

}  // namespace engine
