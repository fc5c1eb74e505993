#pragma once

#include <cstdint>

namespace console {

// How a cell's attribute is shown on a screen that has no palette of its
// own (a terminal, a page): any background is reverse video, so that the
// panel shows on a monochrome display too; bit 7 blinks; bit 3 is the
// bright foreground.
struct CellStyle {
  bool reverse = false;
  bool blink = false;
  bool bright = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

constexpr CellStyle cellStyle(std::uint8_t attr) {
  return {.reverse = (attr & 0x70) != 0, .blink = (attr & 0x80) != 0, .bright = (attr & 0x08) != 0};
}

}  // namespace console
