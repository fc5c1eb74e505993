#pragma once

#include <string>

// The modes of the terminal the program reads its keys from and of the one
// it draws on: the same terminal as a rule, two when standard input comes
// from another terminal than standard output. Each is saved as found, set
// to the program's modes while it runs, and given back as found at the end,
// on a stop and on every way out a signal takes.
namespace terminal::tty_modes {

// Reads the modes of standard input and output as found. False, with the
// reason in `error`, when either is not a terminal or cannot be read.
bool save(std::string& error);

// The program's modes on each terminal: every key arrives as typed, with no
// signals from Ctrl+C, Ctrl+\ or Ctrl+Z, no flow control from Ctrl+S and
// Ctrl+Q, no echo, and Enter as a carriage return.
void takeOver();

// Whether each terminal has the program's modes now.
bool taken();

// The modes found, once the output sent so far has gone out.
void giveBack();

// Whether the program may use its terminals: a job in the background may
// not, and taking their modes would stop it (SIGTTOU). A terminal that is
// not the controlling one has no say. Async-signal-safe.
bool inForeground() noexcept;

// For signal handlers (async-signal-safe): the modes found, or the
// program's, set at once without waiting for any output.
void giveBackAtOnce() noexcept;
void takeOverAtOnce() noexcept;

}  // namespace terminal::tty_modes
