#pragma once

#include <string>

struct screen;  // ncurses' SCREEN

// The ncurses side of the terminal: started on standard output with keys
// from standard input, ended once. Its size is the terminal's own, never
// what LINES and COLUMNS say, at start and after every resize, up to
// kLargestSide a side.
namespace terminal {

class CursesSession {
 public:
  // The most rows, and the most columns, taken of a terminal's size.
  static constexpr unsigned short kLargestSide = 1000;

  CursesSession() = default;
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;
  ~CursesSession();

  // Starts ncurses for the terminal type: no echo, no line buffering, the
  // cursor hidden, the keypad's mode as found. False, with the reason in
  // `error`, when ncurses cannot start.
  bool start(const std::string& terminalType, std::string& error);

  // The terminal's modes as they are now become the ones ncurses goes
  // back to after a stop.
  static void keepModes();

  // The terminal's size as it is now; the whole screen is drawn again next.
  void takeSize();

  // After a stop: writes the alternate screen and the hidden cursor again;
  // takeSize comes next.
  void reenter() const;

  // The cursor as found, the alternate screen left, ncurses ended.
  void end();

 private:
  // The way out's bytes for the size in force (see way_out.h).
  void prepareWayOut() const;

  ::screen* curses_ = nullptr;
  int savedCursor_ = -1;
};

}  // namespace terminal
