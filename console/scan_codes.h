#pragma once

#include <array>
#include <string_view>

namespace console::scan {

// The PC keyboard's scan codes of the extended keys, as waitForKey gives them
// after character 0.
inline constexpr int kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kShiftTab = 15;
// Alt with a letter, A to Z.
inline constexpr std::array<int, 26> kAltLetters = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};
inline constexpr int kAlt1 = 120;  // Alt+1 to Alt+9 are 120 to 128
inline constexpr int kAlt0 = 129;
inline constexpr int kAltMinus = 130;
inline constexpr int kAltEquals = 131;

// Alt with a letter, either case.
constexpr int altLetter(char letter) {
  const char upper =
      letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  return kAltLetters[static_cast<std::size_t>(upper - 'A')];
}

// Alt with a digit.
constexpr int altDigit(char digit) {
  return digit == '0' ? kAlt0 : kAlt1 + (digit - '1');
}

// F1 to F12 by number.
constexpr int functionKey(int number) {
  return number <= 10 ? kF1 + number - 1 : kF11 + number - 11;
}

struct LabelledKey {
  int scanCode;
  std::string_view label;
};
inline constexpr LabelledKey kLabels[] = {
    {functionKey(1), "F1"},
    {functionKey(2), "F2"},
    {functionKey(3), "F3"},
    {functionKey(4), "F4"},
    {functionKey(5), "F5"},
    {functionKey(6), "F6"},
    {functionKey(7), "F7"},
    {functionKey(8), "F8"},
    {functionKey(9), "F9"},
    {functionKey(10), "F10"},
    {functionKey(11), "F11"},
    {functionKey(12), "F12"},
    {kUp, "Up"},
    {kDown, "Down"},
    {kLeft, "Left"},
    {kRight, "Right"},
    {kHome, "Home"},
    {kEnd, "End"},
    {kPageUp, "PgUp"},
    {kPageDown, "PgDn"},
    {kInsert, "Ins"},
    {kDelete, "Del"},
    {kShiftTab, "Shift+Tab"},
};

// An extended key's label on the keyboard ("F1", "Up"), or "" for one
// without a label here (the Alt chords).
constexpr std::string_view label(int scanCode) {
  for (const LabelledKey& key : kLabels) {
    if (key.scanCode == scanCode) return key.label;
  }
  return "";
}

// The scan code of the extended key of that label, or 0.
constexpr int labelled(std::string_view label) {
  for (const LabelledKey& key : kLabels) {
    if (key.label == label) return key.scanCode;
  }
  return 0;
}

}  // namespace console::scan
