#pragma once

#include <memory>
#include <string>

#include "console/keyboard.h"
#include "console/program_end.h"

namespace console {
class TextScreen;
}

namespace terminal {

// The terminal the program runs in, through ncurses: it shows a text screen
// in the terminal's top left corner, takes the keys typed, and at the end
// puts the terminal back as it found it. Only this backend touches the tty.
//
// The screen is drawn whenever the program looks for a key, which is when it
// has finished a screen; only the cells that changed since the last drawing
// are sent. A poll that finds no key waits a little for one (or for the rest
// of an escape sequence) instead of returning at once, so that a program
// polling in a loop does not keep a core busy.
//
// What the terminal does meanwhile is taken care of here, the way full-screen
// terminal programs do it:
//  - a resize redraws at once; a terminal smaller than the screen shows a
//    notice with the size needed until it is large enough again;
//  - SIGTSTP from outside puts the terminal back and stops; SIGCONT takes it
//    again and redraws the whole screen;
//  - SIGTERM, SIGINT, SIGQUIT and SIGHUP put the terminal back, then end the
//    process by that signal; SIGSEGV, SIGABRT, SIGBUS and SIGFPE put back
//    what a signal handler safely can (modes, cursor, alternate screen);
//  - a terminal that goes away (hang-up, input closed) ends the run:
//    pollKey throws TerminalLost.
// Signals that were ignored when the program started stay ignored.
// Thrown by pollKey when the terminal has gone (hang-up, input closed),
// after the terminal has been put back as far as it still can be.
struct TerminalLost {};

class Terminal final : public console::Keyboard, public console::ProgramEnd {
 public:
  // Takes over the terminal on standard input and output. Returns nullptr
  // and says why in `error` when there is no usable terminal there. TERM
  // unset, empty or unknown falls back to a plain ANSI terminal.
  static std::unique_ptr<Terminal> open(const console::TextScreen& screen, std::string& error);

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() override;

  std::string pollKey() override;
  // Puts the terminal back as it was found; the program then leaves with
  // status 0.
  void endProgram() override;

 private:
  struct State;
  explicit Terminal(std::unique_ptr<State> state);
  void present();
  void presentNotice();
  void readInput(int timeoutMs);
  void serviceSignals();
  void takeSize();
  void suspend();
  void retake();
  void restore();
  [[noreturn]] void inputLost();

  std::unique_ptr<State> state_;
};

}  // namespace terminal
