#include "terminal/curses_session.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/shown_name.h"
#include "terminal/terminal_type.h"
#include "terminal/way_out.h"
// After the others: it defines macros with everyday names.
#include <term.h>

namespace terminal {

namespace {

// A capability's bytes as the terminal is to get them: without the
// padding ("$<2>"), which is never waited out here.
std::string bytesOf(const char* capability) {
  return capability == nullptr ? std::string() : withoutPadding(capability);
}

// Written at once, ahead of the next frame.
void put(const char* capability) {
  const std::string bytes = bytesOf(capability);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// The terminal's size as ncurses is to take it, each side clamped to what
// it can hold (its sizes are shorts, and a window holds every cell): the
// screen sits in the top left corner, so the rest never counts. Nothing
// when the terminal does not say.
std::optional<winsize> clampedSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return std::nullopt;
  }
  size.ws_row = std::min(size.ws_row, CursesSession::kLargestSide);
  size.ws_col = std::min(size.ws_col, CursesSession::kLargestSide);
  return size;
}

}  // namespace

CursesSession::~CursesSession() {
  end();
}

bool CursesSession::start(const std::string& terminalType, std::string& error) {
  // The size the terminal reports, whatever LINES and COLUMNS say; or, for
  // a size too large to take, the clamped size, through them.
  const auto size = clampedSize();
  winsize reported{};
  const bool clamped = size && ioctl(STDOUT_FILENO, TIOCGWINSZ, &reported) == 0 &&
                       (reported.ws_row != size->ws_row || reported.ws_col != size->ws_col);
  if (clamped) {
    setenv("LINES", std::to_string(size->ws_row).c_str(), 1);
    setenv("COLUMNS", std::to_string(size->ws_col).c_str(), 1);
  }
  use_tioctl(clamped ? FALSE : TRUE);
  curses_ = newterm(terminalType.c_str(), stdout, stdin);
  if (curses_ == nullptr) {
    error = "cannot start the terminal " + console::shownName(terminalType);
    return false;
  }
  set_term(curses_);
  // The program never turns the keypad's transmit mode on, yet ncurses
  // turns it off on the way out. An empty capability keeps the mode the
  // terminal had.
  if (char* keypadOff = terminalCapability("rmkx")) keypadOff[0] = '\0';
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  leaveok(stdscr, TRUE);
  savedCursor_ = curs_set(0);
  prepareWayOut();
  return true;
}

void CursesSession::keepModes() {
  def_prog_mode();
}

void CursesSession::takeSize() {
  if (const auto size = clampedSize()) resizeterm(size->ws_row, size->ws_col);
  clearok(curscr, TRUE);
  prepareWayOut();
}

void CursesSession::reenter() const {
  // ncurses takes itself as never having left; putp writes through the
  // output stream, ahead of the next frame, which clearok makes a whole one.
  put(terminalCapability("smcup"));
  if (savedCursor_ != ERR) put(terminalCapability("civis"));
  std::fflush(stdout);
}

void CursesSession::end() {
  if (curses_ == nullptr) return;
  if (savedCursor_ != ERR) curs_set(savedCursor_);
  endwin();
  delscreen(curses_);
  curses_ = nullptr;
  std::fflush(stdout);
}

// In the order endwin has them: attributes off, the cursor on the bottom
// line (where the shell goes on when the terminal has no alternate screen),
// the cursor shown, the alternate screen left. Should a terminal's
// description make them too long to keep, leaving the alternate screen
// counts most, then the cursor and the attributes; the move least.
void CursesSession::prepareWayOut() const {
  const auto piece = [](const char* capability, int rank) {
    return way_out::Piece{bytesOf(capability), rank};
  };
  std::vector<way_out::Piece> leave{piece(terminalCapability("sgr0"), 2)};
  // The terminal type was chosen for a cursor movement that takes numbers
  // (chooseTerminalType); tiparm gives nothing for one it cannot fill.
  if (const char* move = terminalCapability("cup"))
    leave.push_back(piece(tiparm(move, LINES - 1, 0), 1));
  if (savedCursor_ != ERR) leave.push_back(piece(terminalCapability("cnorm"), 2));
  leave.push_back(piece(terminalCapability("rmcup"), 3));
  std::vector<way_out::Piece> enter{piece(terminalCapability("smcup"), 2)};
  if (savedCursor_ != ERR) enter.push_back(piece(terminalCapability("civis"), 1));
  way_out::prepare(leave, enter);
}

}  // namespace terminal
