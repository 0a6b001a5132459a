#include "os/quiet_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "os/ending_signals.h"

namespace toecalc {
namespace {

// What the SIGCONT handler needs. There is only one terminal and one hidden
// read at a time.
struct Quiet {
  volatile std::sig_atomic_t fd = -1;
  termios modes;  // the modes of the read
  struct sigaction previous_cont;
};
Quiet g_quiet;

void SetModes(int fd, const termios& modes) {
  while (tcsetattr(fd, TCSANOW, &modes) != 0 && errno == EINTR) {
  }
}

extern "C" void QuietAgain(int) {
  const int saved_errno = errno;
  // Continued in the background, a change of modes would only stop the
  // program again; the SIGCONT of the next fg comes back here.
  if (g_quiet.fd >= 0 && tcgetpgrp(g_quiet.fd) == getpgrp()) SetModes(g_quiet.fd, g_quiet.modes);
  errno = saved_errno;
}

}  // namespace

QuietTerminal::QuietTerminal(int fd, Mode mode) {
  if (isatty(fd) != 1 || tcgetattr(fd, &cooked_) != 0) return;
  termios quiet = cooked_;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  if (mode == Mode::kKeys) {
    quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    quiet.c_cc[VMIN] = 1;
    quiet.c_cc[VTIME] = 0;
  } else {
    quiet.c_lflag |= ECHONL;
  }
  // A run that catches the ending signals ends in order and gives the modes
  // back through the destructor; otherwise a signal gives them back and
  // ends the program. A second signal gives them back by itself either way.
  if (!CatchingEndingSignals()) signals_.emplace(SignalEnding::kAtOnce);
  ArmRestore(fd, &cooked_, {});
  g_quiet.modes = quiet;
  g_quiet.fd = fd;
  // SA_RESTART: the read that was waiting for a key goes on waiting.
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = QuietAgain;
  action.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &action, &g_quiet.previous_cont);
  SetModes(fd, quiet);
  fd_ = fd;
}

QuietTerminal::~QuietTerminal() {
  if (fd_ < 0) return;
  g_quiet.fd = -1;
  sigaction(SIGCONT, &g_quiet.previous_cont, nullptr);
  SetModes(fd_, cooked_);
  DisarmRestore();
}

}  // namespace toecalc
