#include "os/stream_signals.h"

#include <poll.h>
#include <time.h>

#include <csignal>

#include "os/ending_signals.h"

namespace toecalc {

namespace {

volatile std::sig_atomic_t g_noted_signal = 0;
volatile std::sig_atomic_t g_writing_time_over = 0;

#ifndef __EMSCRIPTEN__
// After a signal, output still has this long to go out (the screen so far,
// to a reader that reads); then, and every kWriteRetry after, a blocked
// write is interrupted and gives up. Both well inside the tenth of a second
// in which a signal must end the run.
constexpr long kWriteGraceNs = 40'000'000;
constexpr long kWriteRetryNs = 10'000'000;

timer_t g_write_timer{};
volatile std::sig_atomic_t g_have_write_timer = 0;

void StartWriteTimer() {
  if (g_have_write_timer == 0) return;
  itimerspec when{};
  when.it_value.tv_nsec = kWriteGraceNs;
  when.it_interval.tv_nsec = kWriteRetryNs;
  timer_settime(g_write_timer, 0, &when, nullptr);  // async-signal-safe
}

extern "C" void WritingTimeOver(int) { g_writing_time_over = 1; }

// SIGALRM ends the grace; without SA_RESTART it interrupts a blocked write.
void PrepareWriteTimer() {
  struct sigaction action {};
  action.sa_handler = WritingTimeOver;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  sigset_t alarm;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  sigprocmask(SIG_UNBLOCK, &alarm, nullptr);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  if (timer_create(CLOCK_MONOTONIC, &event, &g_write_timer) == 0) g_have_write_timer = 1;
}

#else
// No signal reaches the WebAssembly build.
void StartWriteTimer() {}
void PrepareWriteTimer() {}
#endif

extern "C" void NoteSignal(int sig) {
  if (g_noted_signal != 0) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);  // delivered as soon as the handler returns
    return;
  }
  g_noted_signal = sig;
  StartWriteTimer();
}

}  // namespace

void CatchStreamSignals() {
  PrepareWriteTimer();
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the wait must return
  for (const EndingSignal& s : EndingSignals()) {
    struct sigaction previous {};
    if (sigaction(s.number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(s.number, &action, nullptr);
  }
}

int NotedSignal() { return g_noted_signal; }

bool WritingTimeIsOver() { return g_writing_time_over != 0; }

int WaitForInputOrSignal(int fd) {
#ifdef __EMSCRIPTEN__
  // No ppoll either: the read waits by itself.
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
