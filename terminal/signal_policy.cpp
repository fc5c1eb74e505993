#include "terminal/signal_policy.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "terminal/tty_modes.h"
#include "terminal/way_out.h"

namespace terminal {

namespace {

volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t continuePending = 0;
volatile std::sig_atomic_t redrawPending = 0;
volatile std::sig_atomic_t suspendPending = 0;
volatile std::sig_atomic_t endingPending = 0;
volatile std::sig_atomic_t outputUnderway = 0;

enum class Role { kResize, kContinue, kSuspend, kEnding, kCrash };

struct Handled {
  int number;
  Role role;
};

std::vector<Handled> handledSignals() {
  std::vector<Handled> handled{
      {SIGWINCH, Role::kResize}, {SIGCONT, Role::kContinue}, {SIGTSTP, Role::kSuspend}};
  for (const int number : {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                           SIGPROF, SIGPIPE, SIGIO, SIGPWR, SIGSTKFLT}) {
    handled.push_back({number, Role::kEnding});
  }
  // SIGRTMIN leaves out those the C library keeps for itself.
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
    handled.push_back({number, Role::kEnding});
  }
  for (const int number :
       {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ}) {
    handled.push_back({number, Role::kCrash});
  }
  return handled;
}

// The signals that end the program, which it has handlers for. While it is
// stopped, the terminal is not the program's: each has its default action
// then, and is let in, so that one sent to the stopped program ends it at
// once (the shell's `kill %1`, another terminal's `kill`). Written before
// any handler can read them.
sigset_t endingSignals;
std::array<int, 64> endingNumbers{};
std::size_t endingCount = 0;
std::array<struct sigaction, 64> endingActions{};

void endingByDefault() noexcept {
  struct sigaction byDefault {};
  sigemptyset(&byDefault.sa_mask);
  byDefault.sa_handler = SIG_DFL;
  for (std::size_t i = 0; i < endingCount; ++i) {
    sigaction(endingNumbers[i], &byDefault, &endingActions[i]);
  }
}

void endingByHandler() noexcept {
  for (std::size_t i = 0; i < endingCount; ++i) {
    sigaction(endingNumbers[i], &endingActions[i], nullptr);
  }
}

// Stops as SIGTSTP does by default, then puts our handler back: back here
// once continued, with SIGCONT and the ending signals let in meanwhile.
// Only async-signal-safe calls, for the handler's use too.
void stopByDefault() noexcept {
  struct sigaction ours {};
  struct sigaction byDefault {};
  sigemptyset(&byDefault.sa_mask);
  byDefault.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t letIn = endingSignals;
  sigaddset(&letIn, SIGTSTP);
  sigaddset(&letIn, SIGCONT);
  sigset_t before;
  // One that came before the stop is noted, by the handler, as it is let in.
  sigprocmask(SIG_UNBLOCK, &letIn, &before);
  if (endingPending == 0) {
    endingByDefault();
    raise(SIGTSTP);
    endingByHandler();
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

// The mask to wait in the background under: the ending signals, SIGCONT and
// SIGTSTP let in.
sigset_t backgroundMask;

// Waits, drawing nothing and taking nothing, while the process is in the
// background, until the shell brings it to the foreground (`fg` sends
// SIGCONT; a look every quarter of a second catches any other way) or an
// ending signal comes, which the handler notes or, in the midst of output,
// acts on. A stop asked for meanwhile is taken at once.
void waitForForeground() noexcept {
  while (!tty_modes::inForeground() && endingPending == 0) {
    const timespec quarter{0, 250'000'000L};
    ppoll(nullptr, 0, &quarter, &backgroundMask);
    if (suspendPending != 0) {
      suspendPending = 0;
      stopByDefault();
    }
  }
}

// From inside a handler, while output is under way: the terminal put back
// at once, the stop, and the terminal taken again once continued and in the
// foreground. The rest of the frame under way goes to the program's screen,
// and the whole screen is drawn again after it.
void stopAtOnce() noexcept {
  way_out::leaveAtOnce(true);
  stopByDefault();
  waitForForeground();
  if (endingPending != 0) endBySignal(endingPending);
  way_out::enterAtOnce();
  redrawPending = 1;
}

extern "C" void onResize(int /*signal*/) {
  resizePending = 1;
}
extern "C" void onContinue(int /*signal*/) {
  continuePending = 1;
}
extern "C" void onSuspend(int /*signal*/) {
  if (outputUnderway != 0) {
    stopAtOnce();
  } else {
    suspendPending = 1;
  }
}
extern "C" void onEnding(int signal) {
  if (outputUnderway != 0) {
    way_out::leaveAtOnce(true);
    endBySignal(signal);
  }
  if (endingPending == 0) endingPending = signal;
}
// The action is the default again (SA_RESETHAND): raising the signal ends
// the process as it would have.
extern "C" void onCrash(int signal) {
  way_out::leaveAtOnce(false);
  raise(signal);
}

void (*handlerFor(Role role))(int) {
  switch (role) {
    case Role::kResize:
      return onResize;
    case Role::kContinue:
      return onContinue;
    case Role::kSuspend:
      return onSuspend;
    case Role::kEnding:
      return onEnding;
    case Role::kCrash:
      return onCrash;
  }
  return SIG_DFL;
}

bool takeFlag(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

void endBySignal(int signal) noexcept {
  struct sigaction byDefault {};
  sigemptyset(&byDefault.sa_mask);
  byDefault.sa_handler = SIG_DFL;
  sigaction(signal, &byDefault, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // a signal whose default does not end the process
}

void SignalPolicy::install() {
  // A stack for the crash handlers: one that overflowed has no room left.
  crashStack_.resize(
      std::max<std::size_t>(static_cast<std::size_t>(SIGSTKSZ), std::size_t{64} * 1024));
  stack_t crashStack{};
  crashStack.ss_sp = crashStack_.data();
  crashStack.ss_size = crashStack_.size();
  sigaltstack(&crashStack, &foundStack_);

  sigset_t deferred;
  sigemptyset(&deferred);
  sigemptyset(&atOnce_);
  sigemptyset(&endingSignals);
  endingCount = 0;
  for (const Handled& handled : handledSignals()) {
    struct sigaction found {};
    sigaction(handled.number, nullptr, &found);
    if (found.sa_handler == SIG_IGN) continue;  // nohup, a background job's SIGINT
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handlerFor(handled.role);
    action.sa_flags =
        handled.role == Role::kCrash ? static_cast<int>(SA_RESETHAND | SA_NODEFER | SA_ONSTACK) : 0;
    sigaction(handled.number, &action, nullptr);
    installed_.push_back({handled.number, found});
    if (handled.role == Role::kCrash) continue;
    sigaddset(&deferred, handled.number);
    if (handled.role == Role::kSuspend || handled.role == Role::kEnding) {
      sigaddset(&atOnce_, handled.number);
    }
    if (handled.role == Role::kEnding && endingCount < endingNumbers.size()) {
      sigaddset(&endingSignals, handled.number);
      endingNumbers[endingCount++] = handled.number;
    }
  }
  sigprocmask(SIG_BLOCK, &deferred, &foundMask_);
  waitMask_ = foundMask_;
  for (const Installed& signal : installed_) {
    if (sigismember(&deferred, signal.number) == 1) sigdelset(&waitMask_, signal.number);
  }
  backgroundMask = foundMask_;
  for (const Installed& signal : installed_) {
    if (sigismember(&endingSignals, signal.number) == 1 || signal.number == SIGCONT ||
        signal.number == SIGTSTP) {
      sigdelset(&backgroundMask, signal.number);
    }
  }
  active_ = true;
}

void SignalPolicy::uninstall() {
  if (!active_) return;
  active_ = false;
  for (const Installed& signal : installed_) sigaction(signal.number, &signal.found, nullptr);
  installed_.clear();
  sigprocmask(SIG_SETMASK, &foundMask_, nullptr);
  sigaltstack(&foundStack_, nullptr);
}

bool SignalPolicy::takeResize() {
  return takeFlag(resizePending);
}
bool SignalPolicy::takeContinue() {
  return takeFlag(continuePending);
}
bool SignalPolicy::takeSuspend() {
  return takeFlag(suspendPending);
}
bool SignalPolicy::takeRedraw() {
  return takeFlag(redrawPending);
}
int SignalPolicy::endingSignal() {
  return endingPending;
}

// SIGCONT is let in with SIGTSTP, so that the note it leaves is taken here
// and not as a second redraw later.
void SignalPolicy::stopHere() {
  stopByDefault();
  continuePending = 0;
}

void SignalPolicy::awaitForeground() {
  waitForForeground();
  continuePending = 0;
}

OutputWindow::OutputWindow(const SignalPolicy& policy) : policy_(policy) {
  outputUnderway = 1;
  sigprocmask(SIG_UNBLOCK, &policy_.atOnce(), nullptr);
}

OutputWindow::~OutputWindow() {
  sigprocmask(SIG_BLOCK, &policy_.atOnce(), nullptr);
  outputUnderway = 0;
}

}  // namespace terminal
