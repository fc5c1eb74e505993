#pragma once

#include <curses.h>

#include <cstdint>

namespace terminal {

// A cell's attribute (bits 0-3 foreground, 4-6 background, 7 blink) as the
// terminal's attributes that show it.
chtype terminalAttributes(std::uint8_t attr);

}  // namespace terminal
