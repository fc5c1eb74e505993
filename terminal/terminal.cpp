#include "terminal/terminal.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "console/text_screen.h"
#include "terminal/curses_session.h"
#include "terminal/key_reader.h"
#include "terminal/map_view.h"
#include "terminal/renderer.h"
#include "terminal/signal_policy.h"
#include "terminal/terminal_type.h"
#include "terminal/tty_modes.h"
#include "terminal/way_out.h"

namespace terminal {

namespace {

// How long one empty poll may wait for a key.
constexpr int kIdleWaitMs = 250;

}  // namespace

struct Terminal::State {
  explicit State(const console::TextScreen& screen) : renderer(screen) {}
  SignalPolicy signals;
  CursesSession curses;
  Renderer renderer;
  KeyReader keys;
  std::string terminalType;
  std::optional<MapView> map;
  bool restored = false;
};

void Terminal::takeLocaleCharacters() {
  std::setlocale(LC_CTYPE, "");
}

std::unique_ptr<Terminal> Terminal::open(const console::TextScreen& screen, std::string& error) {
  if (!tty_modes::save(error)) return nullptr;
  const auto terminalType = chooseTerminalType(std::getenv("TERM"), error);
  if (!terminalType) return nullptr;

  auto state = std::make_unique<State>(screen);
  state->terminalType = *terminalType;
  state->signals.install();
  // Started in the background (`africa &`): nothing is taken or drawn until
  // the shell brings the program to the foreground.
  SignalPolicy::awaitForeground();
  if (const int signal = SignalPolicy::endingSignal(); signal != 0) endBySignal(signal);
  if (!state->curses.start(*terminalType, error)) {
    Terminal failed(std::move(state));  // whose end puts the signals back as found
    return nullptr;
  }
  tty_modes::takeOver();
  CursesSession::keepModes();
  way_out::arm();
  return std::unique_ptr<Terminal>(new Terminal(std::move(state)));
}

Terminal::Terminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

Terminal::~Terminal() {
  restore();
}

void Terminal::showMap(const editions::maps::EditionMap& map, const engine::ScreenFacts& facts) {
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  state_->map.emplace(map, facts, mapStyleFor(state_->terminalType, utf8));
  state_->renderer.showBeside(&*state_->map);
}

void Terminal::present() {
  serviceSignals();
  draw();
}

std::string Terminal::waitForKey() {
  if (!state_->keys.holdsEnough()) read(0);
  serviceSignals();
  if (auto key = state_->keys.next()) return *key;

  read(state_->keys.waitMs(kIdleWaitMs));
  serviceSignals();
  return state_->keys.next().value_or("");
}

void Terminal::endProgram() {
  restore();
}

// The terminal has gone (hang-up, closed input): nobody is left to answer.
void Terminal::read(int timeoutMs) {
  if (state_->keys.read(timeoutMs, state_->signals.waitMask())) return;
  restore();
  throw TerminalLost{};
}

// Whatever the signals asked for, with at most one whole frame drawn.
void Terminal::serviceSignals() {
  endIfAsked();
  bool redraw = SignalPolicy::takeRedraw();
  if (SignalPolicy::takeSuspend()) {
    suspend();
    redraw = true;
  }
  // A continue with the terminal still as the program set it is not the end
  // of a stop (or of one that nobody noticed): nothing to draw. After a stop
  // the program did not see (SIGSTOP), the shell has had the terminal.
  if (SignalPolicy::takeContinue() && !tty_modes::taken()) {
    retake();
    redraw = true;
  }
  // Each of those followed a stop: a sequence that was arriving then waits
  // its wait again.
  if (redraw) state_->keys.stopListening();
  if (SignalPolicy::takeResize()) redraw = true;
  if (redraw) {
    state_->curses.takeSize();
    state_->renderer.redrawAll();
    draw();
  }
}

void Terminal::endIfAsked() {
  if (const int signal = SignalPolicy::endingSignal(); signal != 0) {
    // Between screens nothing is half sent; the way out still does not wait,
    // for a terminal that has stopped reading.
    way_out::leaveAtOnce(false);
    endBySignal(signal);
  }
}

// What the screen holds now, which between presents is the frame presented
// last: the engine changes it only on its way to the next present.
void Terminal::draw() {
  state_->renderer.present(state_->signals);
}

// Stops the way SIGTSTP would have, with the terminal as the shell expects
// it meanwhile.
void Terminal::suspend() {
  way_out::leaveAtOnce(false);
  SignalPolicy::stopHere();
  retake();
}

// After a stop, once in the foreground (an ending signal sent meanwhile
// ends the program): the program's modes again, and the alternate screen;
// the whole screen is drawn next.
void Terminal::retake() {
  SignalPolicy::awaitForeground();
  endIfAsked();
  tty_modes::takeOver();
  way_out::arm();
  const OutputWindow window(state_->signals);
  state_->curses.reenter();
}

void Terminal::restore() {
  if (state_->restored) return;
  state_->restored = true;
  {
    const OutputWindow window(state_->signals);
    state_->curses.end();
    tty_modes::giveBack();
  }
  way_out::disarm();
  state_->signals.uninstall();
}

}  // namespace terminal
