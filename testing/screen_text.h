#pragma once

#include <string>

#include "console/text_screen.h"

namespace testing_support {

// A screen in the quiz's 40-column mode.
inline console::TextScreen fortyColumns() {
  console::TextScreen screen;
  screen.setWidth(40);
  return screen;
}

// The characters of one row, all `width` of them.
inline std::string rowText(const console::TextScreen& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.width(); ++column) text += screen.cell(row, column).ch;
  return text;
}

// A row's text padded with blanks to the screen's width, for comparing.
inline std::string padded(std::string text, int width = 40) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// One letter per cell of a row: '.' normal, 'R' reverse, 'B' blinking,
// '?' anything else.
inline std::string rowAttributes(const console::TextScreen& screen, int row) {
  std::string map;
  for (int column = 1; column <= screen.width(); ++column) {
    switch (screen.cell(row, column).attr) {
      case console::kNormal:
        map += '.';
        break;
      case console::kReverse:
        map += 'R';
        break;
      case console::kBlink:
        map += 'B';
        break;
      default:
        map += '?';
        break;
    }
  }
  return map;
}

// Every row's text, trailing blanks dropped, one line per row.
inline std::string screenText(const console::TextScreen& screen) {
  std::string all;
  for (int row = 1; row <= console::TextScreen::kRows; ++row) {
    std::string text = rowText(screen, row);
    text.erase(text.find_last_not_of(' ') + 1);
    all += text + "\n";
  }
  return all;
}

}  // namespace testing_support
