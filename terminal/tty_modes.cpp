/*
 * Holds, for one or two descriptors, the modes found and a copy altered for the program, and
 * switches between the two. save fills the table and must come first: until then count is 0 and
 * the setters touch nothing. The setters share one loop and differ in which copy they apply and
 * whether they wait for output to drain.
 */
#include "terminal/tty_modes.h"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace terminal::tty_modes {

namespace {

struct Descriptor {
  int fd = -1;
  termios found{};
  termios program{};
};

// Standard input first; standard output too when it is another terminal.
// Written before any handler can read it, read only afterwards.
std::array<Descriptor, 2> descriptors;
std::size_t count = 0;

// Starts from the modes found, so settings not named here, output processing among them, stay as
// the user had them. VMIN 1 with VTIME 0 makes a blocking read return as soon as one byte is
// there.
termios programModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// Compares device numbers, since two descriptors opened separately can be one terminal. A failed
// fstat counts as different.
bool sameTerminal(int a, int b) {
  struct stat first {};
  struct stat second {};
  return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

void setAll(bool program, int when) noexcept {
  for (std::size_t i = 0; i < count; ++i) {
    const Descriptor& descriptor = descriptors[i];
    tcsetattr(descriptor.fd, when, program ? &descriptor.program : &descriptor.found);
  }
}

}  // namespace

bool save(std::string& error) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    error = "standard input and output must be a terminal";
    return false;
  }
  count = sameTerminal(STDIN_FILENO, STDOUT_FILENO) ? 1 : 2;
  for (std::size_t i = 0; i < count; ++i) {
    Descriptor& descriptor = descriptors[i];
    descriptor.fd = i == 0 ? STDIN_FILENO : STDOUT_FILENO;
    if (tcgetattr(descriptor.fd, &descriptor.found) != 0) {
      error = "cannot read the terminal's modes";
      // Drops a first entry already filled, so that later calls change neither terminal.
      count = 0;
      return false;
    }
    descriptor.program = programModes(descriptor.found);
  }
  return true;
}

void takeOver() {
  setAll(true, TCSANOW);
}

// Compares only the fields that programModes alters.
bool taken() {
  for (std::size_t i = 0; i < count; ++i) {
    termios now{};
    const termios& program = descriptors[i].program;
    if (tcgetattr(descriptors[i].fd, &now) != 0 || now.c_lflag != program.c_lflag ||
        now.c_iflag != program.c_iflag || now.c_cc[VMIN] != program.c_cc[VMIN] ||
        now.c_cc[VTIME] != program.c_cc[VTIME]) {
      return false;
    }
  }
  return true;
}

void giveBack() {
  setAll(false, TCSADRAIN);
}

bool inForeground() noexcept {
  constexpr std::array kStreams{STDIN_FILENO, STDOUT_FILENO};
  return std::all_of(kStreams.begin(), kStreams.end(), [](int fd) {
    const pid_t foreground = tcgetpgrp(fd);
    // -1 comes back for a terminal that is not the controlling one, which therefore does not
    // object.
    return foreground == -1 || foreground == getpgrp();
  });
}

void giveBackAtOnce() noexcept {
  setAll(false, TCSANOW);
}

void takeOverAtOnce() noexcept {
  setAll(true, TCSANOW);
}

}  // namespace terminal::tty_modes
