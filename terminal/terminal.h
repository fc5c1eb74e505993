#pragma once

#include <memory>
#include <string>

#include "console/display.h"
#include "console/keyboard.h"
#include "console/program_end.h"
#include "editions/maps/edition_map.h"
#include "engine/screen_facts.h"

namespace console {
class TextScreen;
}

namespace terminal {

// Thrown by waitForKey when the terminal has gone (hang-up, input closed),
// after the terminal has been put back as far as it still can be.
struct TerminalLost {};

// The terminal the program runs in, through ncurses: it shows a text screen
// in the terminal's top left corner, takes the keys typed, and at the end
// puts the terminal back as it found it. Only this backend touches the tty.
//
// The screen is drawn when the program presents it, which is when it has
// finished a screen and is about to wait for a key. A wait that sees no key
// comes back empty after a while (or once the rest of an escape sequence is
// decided), having seen to the signals meanwhile.
//
// What the terminal does meanwhile is taken care of here, the way
// full-screen terminal programs do it: a resize redraws at once, with a
// notice while the terminal is too small (renderer.h); stops, continues,
// ending signals and crashes put the terminal back (signal_policy.h), even
// while output is blocked on a terminal that has stopped reading, and each
// return from a stop draws one whole frame; a job in the background takes
// nothing and draws nothing until it is in the foreground; the keys
// come in order, a paste at the pace the program takes it (key_reader.h);
// a terminal that goes away ends the run: waitForKey throws TerminalLost. Keys
// may come from another terminal than the screen's: both are put back, and
// the screen's going away ends the run as well.
class Terminal final : public console::Display,
                       public console::Keyboard,
                       public console::ProgramEnd {
 public:
  // Takes over the terminal on standard input and output. Returns nullptr
  // and says why in `error` when there is no usable terminal there. TERM
  // unset, empty or unknown falls back to a plain ANSI terminal.
  static std::unique_ptr<Terminal> open(const console::TextScreen& screen, std::string& error);

  // Before open: ncurses takes the characters of the environment's locale
  // (LC_CTYPE; numbers and the rest stay as in the C locale), which the
  // map's braille and blocks need. Without it the program keeps the C
  // locale, where ncurses sends the screen's bytes as it always has: in a
  // multibyte locale it gives up the terminal's repeat capability, and a
  // row of asterisks goes out in full.
  static void takeLocaleCharacters();

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() override;

  // Draws the edition's map beside the screen from the next present on,
  // where the terminal has room for it, in as many columns and rows as the
  // window has: in braille where the locale's characters are UTF-8, in
  // blocks on the Linux console, in letters otherwise. The nation drawn is
  // the one the facts say a panel judged.
  void showMap(const editions::maps::EditionMap& map, const engine::ScreenFacts& facts);

  void present() override;
  std::string waitForKey() override;
  // Puts the terminal back as it was found; the program then leaves with
  // status 0.
  void endProgram() override;

 private:
  struct State;
  explicit Terminal(std::unique_ptr<State> state);
  void read(int timeoutMs);
  void serviceSignals();
  static void endIfAsked();
  void draw();
  void suspend();
  void retake();
  void restore();

  std::unique_ptr<State> state_;
};

}  // namespace terminal
