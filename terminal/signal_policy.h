#pragma once

#include <csignal>
#include <vector>

// What each signal does to the program, the way full-screen terminal
// programs have it:
//  - SIGWINCH and SIGCONT are noted, for a resize and a redraw between
//    screens;
//  - SIGTSTP puts the terminal back and stops; the program takes the
//    terminal again once continued in the foreground, and waits, drawing
//    nothing, while it is in the background (as from a start there);
//  - every other signal whose default ends the process (SIGTERM, SIGINT,
//    SIGQUIT, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE,
//    SIGIO, SIGPWR, SIGSTKFLT, the real-time signals) puts the terminal back
//    and then ends the process by that signal;
//  - a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS,
//    SIGXCPU, SIGXFSZ) puts back what a handler safely can, on a stack of
//    its own, so that a stack overflow is caught too, and ends as it would
//    have.
// Signals ignored when the program started stay ignored.
//
// All but the crashes are blocked except while the program waits for a
// key, when they are let in and noted for the terminal to act on between
// screens, and while output is under way (OutputWindow). While the program
// is stopped or waits in the background, the ending signals are let in: one
// sent to a stopped job ends it as it goes on, one sent to a job waiting in
// the background ends it at once. Output blocks when
// the terminal stops reading (a frozen connection); a stop or an ending
// signal then takes the way out at once in its handler, without waiting
// for the terminal.
namespace terminal {

class SignalPolicy {
 public:
  SignalPolicy() = default;
  SignalPolicy(const SignalPolicy&) = delete;
  SignalPolicy& operator=(const SignalPolicy&) = delete;

  // Before ncurses starts, so that it keeps these handlers.
  void install();
  // The actions, the signal mask and the signal stack as found.
  void uninstall();

  // The signal mask to wait for a key under.
  const sigset_t& waitMask() const { return waitMask_; }
  // The signals let in while output is under way.
  const sigset_t& atOnce() const { return atOnce_; }

  // What the handlers noted, each taken once.
  static bool takeResize();
  static bool takeContinue();
  static bool takeSuspend();
  // After a stop taken while output was under way, with the terminal taken
  // again: the whole screen is to be drawn.
  static bool takeRedraw();
  // The first signal that asked the program to end, or 0.
  static int endingSignal();

  // Stops as SIGTSTP would have, and returns once continued.
  static void stopHere();

  // Waits while the program is a job in the background, taking nothing
  // and drawing nothing, until it is in the terminal's foreground or an
  // ending signal has come (endingSignal).
  static void awaitForeground();

 private:
  struct Installed {
    int number;
    struct sigaction found;
  };
  std::vector<Installed> installed_;
  sigset_t foundMask_{};
  sigset_t waitMask_{};
  sigset_t atOnce_{};
  stack_t foundStack_{};
  std::vector<char> crashStack_;
  bool active_ = false;
};

// Ends the process by `signal`, by its default action. Async-signal-safe.
[[noreturn]] void endBySignal(int signal) noexcept;

// While it lives, output may block: a stop or an ending signal goes the way
// out at once. Opened around everything that writes to the terminal.
class OutputWindow {
 public:
  explicit OutputWindow(const SignalPolicy& policy);
  ~OutputWindow();
  OutputWindow(const OutputWindow&) = delete;
  OutputWindow& operator=(const OutputWindow&) = delete;

 private:
  const SignalPolicy& policy_;
};

}  // namespace terminal
