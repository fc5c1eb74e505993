#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The way out that a signal handler takes, when the orderly one through
// ncurses is closed to it: a crash, a signal while output is under way, or
// a terminal that has stopped reading. Its bytes are prepared beforehand,
// with any padding processed, so that the handler only sets modes and
// writes; none of it waits for the terminal.
namespace terminal::way_out {

// The room a handler has for each of the two: more than any terminal
// description's capabilities take.
inline constexpr std::size_t kRoom = 4096;

// One capability's bytes, written whole or not at all; when not all fit,
// those of the highest rank are kept first.
struct Piece {
  std::string bytes;
  int rank = 0;
};

// The pieces in their order, each whole or left out, in at most `room`
// bytes: the highest ranks first, each kept if it fits with those kept.
std::string fitWhole(const std::vector<Piece>& pieces, std::size_t room);

// The bytes that put the screen back (attributes off, the cursor shown on
// the bottom line, the alternate screen left) and take it again (the
// alternate screen, the cursor hidden), fitted to kRoom. Called outside
// handlers, again whenever the size changes; a handler meanwhile sees the
// old bytes or the new, never a mix.
void prepare(const std::vector<Piece>& leave, const std::vector<Piece>& enter);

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
