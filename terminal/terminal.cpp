#include "terminal/terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "console/key_decoder.h"
#include "console/text_screen.h"
#include "terminal/screen_diff.h"
#include "terminal/size_notice.h"
#include "terminal/terminal_type.h"

namespace terminal {

using console::Cell;
using console::KeyDecoder;
using console::TextScreen;

namespace {

// How long one empty poll may wait for a key.
constexpr int kIdleWaitMs = 250;
// The rows the programs write on; row 25 is drawn only where there is one.
constexpr int kNeededRows = 24;

volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t continuePending = 0;
volatile std::sig_atomic_t suspendPending = 0;
volatile std::sig_atomic_t stopSignal = 0;

// What a handler of a fatal signal may use to put the terminal back: set up
// once the terminal is taken, only read by the handler.
struct EmergencyRestore {
  std::array<char, 512> bytes{};
  std::size_t length = 0;
  termios modes{};
  volatile std::sig_atomic_t armed = 0;
};
EmergencyRestore emergency;

extern "C" void onResize(int /*signal*/) {
  resizePending = 1;
}
extern "C" void onContinue(int /*signal*/) {
  continuePending = 1;
}
extern "C" void onSuspend(int /*signal*/) {
  suspendPending = 1;
}
extern "C" void onStopSignal(int signal) {
  if (stopSignal == 0) stopSignal = signal;
}
// Only async-signal-safe calls here. The action is the default again
// (SA_RESETHAND), so raising the signal ends the process as it would have.
extern "C" void onFatalSignal(int signal) {
  if (emergency.armed != 0) {
    [[maybe_unused]] const ssize_t written =
        write(STDOUT_FILENO, emergency.bytes.data(), emergency.length);
    tcsetattr(STDIN_FILENO, TCSANOW, &emergency.modes);
  }
  raise(signal);
}

struct HandledSignal {
  int number;
  void (*handler)(int);
  bool deferred;     // blocked except while waiting for a key
  bool keepIgnored;  // left alone when ignored at start (nohup, background jobs)
};

constexpr std::array kHandledSignals{
    HandledSignal{SIGWINCH, onResize, true, false},
    HandledSignal{SIGCONT, onContinue, true, false},
    HandledSignal{SIGTSTP, onSuspend, true, true},
    HandledSignal{SIGTERM, onStopSignal, true, true},
    HandledSignal{SIGINT, onStopSignal, true, true},
    HandledSignal{SIGQUIT, onStopSignal, true, true},
    HandledSignal{SIGHUP, onStopSignal, true, true},
    HandledSignal{SIGSEGV, onFatalSignal, false, true},
    HandledSignal{SIGABRT, onFatalSignal, false, true},
    HandledSignal{SIGBUS, onFatalSignal, false, true},
    HandledSignal{SIGFPE, onFatalSignal, false, true},
};

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Cell attributes as terminal attributes. Any background is reverse video,
// so the panel shows on a monochrome terminal too.
chtype terminalAttributes(std::uint8_t attr) {
  chtype result = A_NORMAL;
  if ((attr & 0x70) != 0) result |= A_REVERSE;
  if ((attr & 0x80) != 0) result |= A_BLINK;
  if ((attr & 0x08) != 0) result |= A_BOLD;
  return result;
}

chtype glyph(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code >= 0x20 && code < 0x7f ? code : static_cast<chtype>('?');
}

timespec asTimespec(int ms) {
  return timespec{ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
}

}  // namespace

struct Terminal::State {
  explicit State(const TextScreen& shownScreen) : screen(shownScreen) {}
  const TextScreen& screen;
  termios savedModes{};
  std::array<struct sigaction, kHandledSignals.size()> savedActions{};
  std::array<bool, kHandledSignals.size()> installed{};
  sigset_t savedMask{};
  sigset_t deferred{};
  sigset_t waitMask{};  // the mask while waiting for a key
  SCREEN* curses = nullptr;
  int savedCursor = ERR;
  bool restored = false;
  KeyDecoder decoder;
  Frame shown{};
  bool shownValid = false;
  std::optional<std::vector<std::string>> notice;  // on show instead of the screen
};

std::unique_ptr<Terminal> Terminal::open(const TextScreen& screen, std::string& error) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    error = "standard input and output must be a terminal";
    return nullptr;
  }
  auto state = std::make_unique<State>(screen);
  if (tcgetattr(STDIN_FILENO, &state->savedModes) != 0) {
    error = "cannot read the terminal's modes";
    return nullptr;
  }
  const auto terminalType = chooseTerminalType(std::getenv("TERM"), error);
  if (!terminalType) return nullptr;

  // Installed before ncurses starts, so that it keeps these handlers. The
  // deferred ones are taken only while waiting for a key, between screens.
  sigemptyset(&state->deferred);
  for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
    const HandledSignal& handled = kHandledSignals[i];
    struct sigaction found {};
    sigaction(handled.number, nullptr, &found);
    if (handled.keepIgnored && found.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handled.handler;
    action.sa_flags = handled.deferred ? 0 : static_cast<int>(SA_RESETHAND | SA_NODEFER);
    sigaction(handled.number, &action, &state->savedActions[i]);
    state->installed[i] = true;
    if (handled.deferred) sigaddset(&state->deferred, handled.number);
  }
  sigprocmask(SIG_BLOCK, &state->deferred, &state->savedMask);
  state->waitMask = state->savedMask;
  for (const HandledSignal& handled : kHandledSignals) {
    if (sigismember(&state->deferred, handled.number) == 1) {
      sigdelset(&state->waitMask, handled.number);
    }
  }

  state->curses = newterm(terminalType->c_str(), stdout, stdin);
  if (state->curses == nullptr) {
    error = "cannot start the terminal " + shownName(*terminalType);
    Terminal failed(std::move(state));  // whose end puts the signals back as found
    return nullptr;
  }
  set_term(state->curses);
  // The program never turns the keypad's transmit mode on, yet ncurses
  // turns it off on the way out. An empty capability keeps the mode the
  // terminal had.
  if (char* keypadOff = terminalCapability("rmkx")) keypadOff[0] = '\0';
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  leaveok(stdscr, TRUE);
  state->savedCursor = curs_set(0);

  // Every key must arrive as typed: no signals from Ctrl+C, Ctrl+\ or Ctrl+Z,
  // no flow control from Ctrl+S and Ctrl+Q, Enter as a carriage return.
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  def_prog_mode();

  // For a crash: leave attributes, show the cursor, leave the alternate
  // screen, then the modes found at start.
  emergency.length = 0;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    const char* bytes = terminalCapability(name);
    if (bytes == nullptr) continue;
    const std::size_t length = std::strlen(bytes);
    if (emergency.length + length > emergency.bytes.size()) continue;
    std::memcpy(emergency.bytes.data() + emergency.length, bytes, length);
    emergency.length += length;
  }
  emergency.modes = state->savedModes;
  emergency.armed = 1;

  return std::unique_ptr<Terminal>(new Terminal(std::move(state)));
}

Terminal::Terminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

Terminal::~Terminal() {
  restore();
}

std::string Terminal::pollKey() {
  serviceSignals();
  present();
  readInput(0);
  serviceSignals();
  if (auto key = state_->decoder.next(nowMs())) return *key;

  int wait = kIdleWaitMs;
  if (const auto deadline = state_->decoder.deadline()) {
    wait = static_cast<int>(std::clamp<std::int64_t>(*deadline - nowMs() + 1, 0, kIdleWaitMs));
  }
  readInput(wait);
  serviceSignals();
  return state_->decoder.next(nowMs()).value_or("");
}

void Terminal::endProgram() {
  restore();
}

void Terminal::present() {
  if (LINES < kNeededRows || COLS < state_->screen.width()) {
    presentNotice();
    return;
  }
  if (state_->notice) {
    state_->notice.reset();
    erase();
    state_->shownValid = false;
  }

  const Frame next = frameOf(state_->screen);
  std::vector<CellRun> runs;
  if (state_->shownValid) {
    runs = changedRuns(state_->shown, next);
  } else {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      runs.push_back({row, 1, TextScreen::kMaxWidth});
    }
  }
  if (runs.empty()) return;

  for (const CellRun& run : runs) {
    if (run.row > LINES) continue;
    for (int column = run.column; column < run.column + run.length && column <= COLS; ++column) {
      const Cell& cell = frameCell(next, run.row, column);
      mvaddch(run.row - 1, column - 1, glyph(cell.ch) | terminalAttributes(cell.attr));
    }
  }
  refresh();
  state_->shown = next;
  state_->shownValid = true;
}

// Shown in place of the screen while the terminal is too small for it. The
// screen goes on changing underneath and comes back whole.
void Terminal::presentNotice() {
  auto lines = sizeNotice(state_->screen.width(), kNeededRows, COLS, LINES);
  if (state_->notice == lines) return;
  erase();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), COLS);
  }
  refresh();
  state_->notice = std::move(lines);
  state_->shownValid = false;
}

void Terminal::readInput(int timeoutMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const timespec timeout = asTimespec(timeoutMs);
  // Signals for later are let in only here, so none is lost between a look
  // at the flags and the wait.
  const int ready = ppoll(&input, 1, &timeout, &state_->waitMask);
  if (ready <= 0) return;  // nothing yet, or a signal to look at
  if ((input.revents & POLLIN) == 0) inputLost();

  char buffer[256];
  const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
  if (count > 0) {
    state_->decoder.feed(std::string_view(buffer, static_cast<std::size_t>(count)), nowMs());
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    inputLost();
  }
}

void Terminal::serviceSignals() {
  if (const int signal = stopSignal; signal != 0) {
    restore();
    std::signal(signal, SIG_DFL);
    raise(signal);
    std::_Exit(128 + signal);
  }
  if (suspendPending != 0) {
    suspendPending = 0;
    suspend();
  }
  if (continuePending != 0) {
    continuePending = 0;
    retake();
  }
  if (resizePending != 0) {
    resizePending = 0;
    takeSize();
    present();
  }
}

void Terminal::takeSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  clearok(curscr, TRUE);
  state_->shownValid = false;
  state_->notice.reset();
}

// Stops the way SIGTSTP would have, with the terminal as the shell expects
// it meanwhile.
void Terminal::suspend() {
  endwin();
  std::fflush(stdout);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &state_->savedModes);

  struct sigaction ours {};
  struct sigaction byDefault {};
  sigemptyset(&byDefault.sa_mask);
  byDefault.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t stopAndGo;
  sigemptyset(&stopAndGo);
  sigaddset(&stopAndGo, SIGTSTP);
  sigaddset(&stopAndGo, SIGCONT);
  sigprocmask(SIG_UNBLOCK, &stopAndGo, nullptr);
  raise(SIGTSTP);  // back here after SIGCONT
  sigprocmask(SIG_BLOCK, &stopAndGo, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);

  continuePending = 0;
  retake();
}

// After a stop: the program's modes again, and the whole screen, at the size
// the terminal has now.
void Terminal::retake() {
  reset_prog_mode();
  takeSize();
  present();
}

void Terminal::restore() {
  if (state_->restored) return;
  state_->restored = true;
  emergency.armed = 0;
  if (state_->curses != nullptr) {
    if (state_->savedCursor != ERR) curs_set(state_->savedCursor);
    endwin();
    delscreen(state_->curses);
    std::fflush(stdout);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &state_->savedModes);
  }
  for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
    if (state_->installed[i])
      sigaction(kHandledSignals[i].number, &state_->savedActions[i], nullptr);
  }
  sigprocmask(SIG_SETMASK, &state_->savedMask, nullptr);
}

// The terminal has gone (hang-up, closed input): nobody is left to answer.
void Terminal::inputLost() {
  restore();
  throw TerminalLost{};
}

}  // namespace terminal
