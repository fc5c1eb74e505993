#pragma once

#include <string_view>

// The way out that a signal handler takes, when the orderly one through
// ncurses is closed to it: a crash, a signal while output is under way, or
// a terminal that has stopped reading. Its bytes are prepared beforehand,
// with any padding processed, so that the handler only sets modes and
// writes; none of it waits for the terminal.
namespace terminal::way_out {

// The bytes that put the screen back (attributes off, the cursor shown on
// the bottom line, the alternate screen left) and take it again (the
// alternate screen, the cursor hidden). Called outside handlers, again
// whenever the size changes; a handler meanwhile sees the old bytes or the
// new, never a mix. Longer bytes are cut to what the handler can hold.
void prepare(std::string_view leave, std::string_view enter);

// Whether there is a terminal to put back: from the moment the program has
// taken it until it has been put back.
void arm() noexcept;
void disarm() noexcept;

// Async-signal-safe. When armed: the modes found on every terminal, then the
// leave bytes, written without waiting; output the terminal has not taken
// is discarded first when `discardFirst` (a frame broken off), or when the
// terminal takes nothing more. Disarms.
void leaveAtOnce(bool discardFirst) noexcept;

// Async-signal-safe: back from a stop taken in a handler, the program's
// modes and the enter bytes, written without waiting. Arms.
void enterAtOnce() noexcept;

}  // namespace terminal::way_out
