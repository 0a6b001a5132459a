#include "os/stream_signals.h"

#include <poll.h>

#include <csignal>

namespace toecalc {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t g_noted_signal = 0;

void NoteSignal(int sig) {
  if (g_noted_signal != 0) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);  // delivered as soon as the handler returns
    return;
  }
  g_noted_signal = sig;
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

void CatchStreamSignals() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the wait must return
  for (int sig : kEndingSignals) {
    struct sigaction previous {};
    if (sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

int WaitForInputOrSignal(int fd) {
#ifdef __EMSCRIPTEN__
  // No signal reaches the WebAssembly build (it has no ppoll either); its
  // read waits by itself.
  (void)fd;
  return 0;
#else
  // The signals are blocked from the check until ppoll atomically lets them
  // in: one that comes in between interrupts the wait instead of being missed.
  const sigset_t ending = EndingSignalSet();
  sigset_t during_wait;
  sigprocmask(SIG_BLOCK, &ending, &during_wait);
  if (g_noted_signal == 0) {
    pollfd p{fd, POLLIN, 0};
    ppoll(&p, 1, nullptr, &during_wait);
  }
  const int sig = g_noted_signal;
  sigprocmask(SIG_SETMASK, &during_wait, nullptr);
  return sig;
#endif
}

}  // namespace toecalc
