#include "os/quiet_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "os/ending_signals.h"

namespace toecalc {
namespace {

// What the signal handlers need; they may use nothing else. There is only
// one terminal and one hidden read at a time.
struct Guard {
  volatile std::sig_atomic_t fd = -1;
  termios cooked;  // the modes to give back
  termios quiet;   // the modes of the read
  struct sigaction previous[NSIG];  // by signal number
  struct sigaction previous_cont;
};
Guard g_guard;

void SetModes(const termios& modes) {
  // TCSANOW: a signal handler must not wait for output to drain.
  while (tcsetattr(g_guard.fd, TCSANOW, &modes) != 0 && errno == EINTR) {
  }
}

void PutPreviousActionsBack() {
  for (const EndingSignal& s : EndingSignals()) {
    sigaction(s.number, &g_guard.previous[s.number], nullptr);
  }
  sigaction(SIGCONT, &g_guard.previous_cont, nullptr);
}

extern "C" void GiveModesBackAndDie(int sig) {
  if (g_guard.fd >= 0) SetModes(g_guard.cooked);
  g_guard.fd = -1;
  PutPreviousActionsBack();
  // Blocked while this handler runs: the default action ends the program
  // as soon as it returns.
  raise(sig);
}

extern "C" void QuietAgain(int) {
  const int saved_errno = errno;
  // Continued in the background, a change of modes would only stop the
  // program again; the SIGCONT of the next fg comes back here.
  if (g_guard.fd >= 0 && tcgetpgrp(g_guard.fd) == getpgrp()) SetModes(g_guard.quiet);
  errno = saved_errno;
}

void Install() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = GiveModesBackAndDie;
  for (const EndingSignal& s : EndingSignals()) {
    sigaction(s.number, nullptr, &g_guard.previous[s.number]);
    // Only a signal that would end the program on the spot: an ignored one
    // (nohup) ends nothing, and one with a handler of its own (stream mode's)
    // ends the run in order, through the destructor.
    if (g_guard.previous[s.number].sa_handler != SIG_DFL) continue;
    sigaction(s.number, &action, nullptr);
  }
  // SA_RESTART: the read that was waiting for a key goes on waiting.
  action.sa_handler = QuietAgain;
  action.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &action, &g_guard.previous_cont);
}

}  // namespace

QuietTerminal::QuietTerminal(int fd, Mode mode) {
  termios cooked;
  if (isatty(fd) != 1 || tcgetattr(fd, &cooked) != 0) return;
  termios quiet = cooked;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  if (mode == Mode::kKeys) {
    quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    quiet.c_cc[VMIN] = 1;
    quiet.c_cc[VTIME] = 0;
  } else {
    quiet.c_lflag |= ECHONL;
  }
  g_guard.cooked = cooked;
  g_guard.quiet = quiet;
  g_guard.fd = fd;
  Install();
  SetModes(quiet);
  active_ = true;
}

QuietTerminal::~QuietTerminal() {
  if (!active_) return;
  // A terminating signal may have given the modes back already.
  if (g_guard.fd >= 0) SetModes(g_guard.cooked);
  g_guard.fd = -1;
  PutPreviousActionsBack();
}

}  // namespace toecalc
