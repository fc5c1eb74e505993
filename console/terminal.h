#pragma once

#include <memory>
#include <string>

#include "console/keyboard.h"
#include "console/program_end.h"

namespace console {

class TextScreen;

// The terminal the program runs in, through ncurses: it shows a text screen
// in the terminal's top left corner, takes the keys typed, and at the end
// puts the terminal back as it found it. Only this backend touches the tty.
//
// The screen is drawn whenever the program looks for a key, which is when it
// has finished a screen; only the cells that changed since the last drawing
// are sent. A poll that finds no key waits a little for one (or for the rest
// of an escape sequence) instead of returning at once, so that a program
// polling in a loop does not keep a core busy.
class Terminal final : public Keyboard, public ProgramEnd {
 public:
  // Takes over the terminal on standard input and output. Returns nullptr
  // and says why in `error` when there is no usable terminal there.
  static std::unique_ptr<Terminal> open(const TextScreen& screen, std::string& error);

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() override;

  std::string pollKey() override;
  // Leaves with status 0.
  [[noreturn]] void endProgram() override;

 private:
  struct State;
  explicit Terminal(std::unique_ptr<State> state);
  void present();
  void readInput(int timeoutMs);
  void serviceSignals();
  void restore();
  [[noreturn]] void inputLost();

  std::unique_ptr<State> state_;
};

}  // namespace console
