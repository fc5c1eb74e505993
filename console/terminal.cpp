/*
 * Shows the text screen on a terminal through ncurses, and reads keys from standard input with
 * poll and read. open() sets the terminal up and hands over a Terminal; pollKey() then serves
 * signals, draws what changed and passes input bytes to the decoder, which gives back keys. The
 * signal handlers only set two file-wide flags, which serviceSignals() acts on later. The
 * destructor, endProgram(), a stop signal and lost input all go through restore(), which undoes
 * the set-up once.
 */
#include "console/terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "console/key_decoder.h"
#include "console/screen_diff.h"
#include "console/text_screen.h"

namespace console {

namespace {

// How long one empty poll may wait for a key.
constexpr int kIdleWaitMs = 250;

// Handlers may interrupt ncurses halfway, so they do no more than store into these flags.
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onResize(int) {
  resizePending = 1;
}
extern "C" void onStopSignal(int signal) {
  stopSignal = signal;
}

// A steady clock, because the decoder needs times that never go backwards.
std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Cell attributes as terminal attributes. Any background is reverse video,
// so the panel shows on a monochrome terminal too.
chtype terminalAttributes(std::uint8_t attr) {
  // For example, 0x1f has a background and bit 3, so it gives reverse and bold.
  chtype result = A_NORMAL;
  if ((attr & 0x70) != 0) result |= A_REVERSE;
  if ((attr & 0x80) != 0) result |= A_BLINK;
  if ((attr & 0x08) != 0) result |= A_BOLD;
  return result;
}

// The cast keeps a negative char from spreading into the attribute bits of chtype; bytes outside
// printable ASCII show as a question mark.
chtype glyph(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code >= 0x20 && code < 0x7f ? code : static_cast<chtype>('?');
}

}  // namespace

struct Terminal::State {
  explicit State(const TextScreen& shownScreen) : screen(shownScreen) {}
  // Held by reference and read at each present(), so the screen must outlive its use here.
  const TextScreen& screen;
  termios savedModes{};
  struct sigaction savedResize {};
  struct sigaction savedTerminate {};
  struct sigaction savedHangUp {};
  SCREEN* curses = nullptr;
  int savedCursor = ERR;
  bool restored = false;
  KeyDecoder decoder;
  Frame shown{};
  bool shownValid = false;
};

// On failure, error is filled and null returned; handlers already installed are put back first.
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

  // Installed before ncurses starts, so that it keeps these handlers.
  struct sigaction action {};
  // The flags stay zero, without SA_RESTART, so a signal can interrupt a waiting read with EINTR.
  sigemptyset(&action.sa_mask);
  action.sa_handler = onResize;
  sigaction(SIGWINCH, &action, &state->savedResize);
  action.sa_handler = onStopSignal;
  sigaction(SIGTERM, &action, &state->savedTerminate);
  sigaction(SIGHUP, &action, &state->savedHangUp);

  // Unlike initscr, newterm returns null on failure instead of ending the process, so the handlers
  // can still be put back.
  state->curses = newterm(nullptr, stdout, stdin);
  if (state->curses == nullptr) {
    sigaction(SIGWINCH, &state->savedResize, nullptr);
    sigaction(SIGTERM, &state->savedTerminate, nullptr);
    sigaction(SIGHUP, &state->savedHangUp, nullptr);
    error = "this terminal type is not known";
    return nullptr;
  }
  set_term(state->curses);
  // The program never turns the keypad's transmit mode on, yet ncurses
  // turns it off on the way out. An empty capability keeps the mode the
  // terminal had.
  if (char* keypadOff = tigetstr("rmkx");
      keypadOff != nullptr && keypadOff != reinterpret_cast<char*>(-1)) {
    keypadOff[0] = '\0';
  }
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
  // Makes the modes just set the ones ncurses regards as its program modes.
  def_prog_mode();

  return std::unique_ptr<Terminal>(new Terminal(std::move(state)));
}

Terminal::Terminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

Terminal::~Terminal() {
  restore();
}

std::string Terminal::pollKey() {
  serviceSignals();
  present();
  // Takes in bytes already waiting without a pause, so keys typed ahead come back at once.
  readInput(0);
  if (auto key = state_->decoder.next(nowMs())) return *key;

  int wait = kIdleWaitMs;
  if (const auto deadline = state_->decoder.deadline()) {
    // One millisecond past the deadline, so the decoder can decide on waking: 30 ms left gives 31,
    // a deadline well past gives 0.
    wait = static_cast<int>(std::clamp<std::int64_t>(*deadline - nowMs() + 1, 0, kIdleWaitMs));
  }
  readInput(wait);
  // A signal ends poll early; it is served here before the caller gets a key or an empty string.
  serviceSignals();
  return state_->decoder.next(nowMs()).value_or("");
}

void Terminal::endProgram() {
  // std::exit does not unwind the stack, so a Terminal living there would not be destroyed.
  restore();
  std::exit(0);
}

void Terminal::present() {
  const Frame next = frameOf(state_->screen);
  std::vector<CellRun> runs;
  if (state_->shownValid) {
    runs = changedRuns(state_->shown, next);
  } else {
    // With no valid earlier frame to compare, each row is drawn in full.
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
  // Cells beyond the window count as shown too; a resize clears shownValid, which gets them drawn
  // once they fit.
  state_->shown = next;
  state_->shownValid = true;
}

void Terminal::readInput(int timeoutMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&input, 1, timeoutMs);
  if (ready <= 0) return;  // nothing yet, or a signal to look at
  // Ready without POLLIN means an error or hang-up. If POLLIN is also set, the remaining bytes are
  // read first.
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
    // Set after restore(), which may have put back a handler that ignores the signal. Raising it
    // then ends the process by that signal; the _Exit below applies only if it does not, with 143
    // for signal 15.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
  }
  if (resizePending != 0) {
    resizePending = 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    // The terminal's contents are unknown after a resize, so ncurses must repaint everything, and
    // clearing shownValid makes present() reach that refresh even when no cell changed.
    clearok(curscr, TRUE);
    state_->shownValid = false;
    present();
  }
}

void Terminal::restore() {
  // The destructor may follow an earlier restore; a second pass would use the deleted curses
  // screen.
  if (state_->restored) return;
  state_->restored = true;
  if (state_->savedCursor != ERR) curs_set(state_->savedCursor);
  endwin();
  delscreen(state_->curses);
  // Closing output must leave the buffer before TCSADRAIN waits for it and switches the modes.
  std::fflush(stdout);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &state_->savedModes);
  sigaction(SIGWINCH, &state_->savedResize, nullptr);
  sigaction(SIGTERM, &state_->savedTerminate, nullptr);
  sigaction(SIGHUP, &state_->savedHangUp, nullptr);
}

// The terminal has gone (hang-up, closed input): nobody is left to answer.
void Terminal::inputLost() {
  restore();
  std::exit(1);
}

}  // namespace console
