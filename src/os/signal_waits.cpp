#include "os/signal_waits.h"

#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "os/ending_signals.h"
#include "os/fd_io.h"

namespace toecalc {
namespace {

#ifndef __EMSCRIPTEN__
// After a signal, output still has this long to go out (the screen so far,
// to a reader that reads): well inside the tenth of a second in which a
// signal must end the run.
constexpr long kWriteGraceNs = 40'000'000;

long NanosecondsSince(const timespec& then) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - then.tv_sec) * 1'000'000'000L + (now.tv_nsec - then.tv_nsec);
}

// ppoll with the ending signals held from the check of a noted signal
// until ppoll lets them in, atomically: one that comes in between
// interrupts the wait instead of being missed. With `unless_noted`, a signal
// noted already skips the wait. Returns ppoll's result (0 when skipped).
int PollLettingSignalsIn(pollfd& p, const timespec* timeout, bool unless_noted) {
  const sigset_t ending = EndingSignalSet();
  sigset_t during_wait;
  sigprocmask(SIG_BLOCK, &ending, &during_wait);
  p.revents = 0;
  int got = 0;
  if (!unless_noted || NotedSignal() == 0) got = ppoll(&p, 1, timeout, &during_wait);
  sigprocmask(SIG_SETMASK, &during_wait, nullptr);
  return got;
}

timespec FromMilliseconds(int ms) { return {ms / 1000, (ms % 1000) * 1'000'000L}; }

// Waits for room in `fd`: 0 when there is some (or the descriptor has an
// error, which the write then names), kWriteAbandoned when the grace after a
// signal is over first.
int WaitForRoom(int fd) {
  for (;;) {
    pollfd p{fd, POLLOUT, 0};
    timespec left{};
    const timespec* timeout = nullptr;
    if (NotedSignal() != 0) {
      const long rest = kWriteGraceNs - NanosecondsSince(NotedAt());
      if (rest <= 0) return kWriteAbandoned;
      left = {0, rest};
      timeout = &left;
    }
    // Interrupted (a signal: the grace starts) or timed out: look again.
    if (PollLettingSignalsIn(p, timeout, false) > 0) return 0;
  }
}
#endif

}  // namespace

int WaitForInputOrSignal(int fd, int timeout_ms) {
#ifdef __EMSCRIPTEN__
  // No ppoll either, and no signal: the read waits by itself.
  (void)fd;
  (void)timeout_ms;
  return 0;
#else
  pollfd p{fd, POLLIN, 0};
  const timespec limit = FromMilliseconds(std::max(timeout_ms, 0));
  PollLettingSignalsIn(p, timeout_ms < 0 ? nullptr : &limit, true);
  return NotedSignal();
#endif
}

bool WriteMayStall(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;  // the write names the error
  return !(S_ISREG(st.st_mode) || S_ISBLK(st.st_mode));
}

int WriteUnlessEnding(int fd, std::string_view bytes) {
#ifdef __EMSCRIPTEN__
  return WriteAll(fd, bytes);
#else
  while (!bytes.empty()) {
    if (const int wait = WaitForRoom(fd); wait != 0) return wait;
    // With room in a pipe, PIPE_BUF bytes go in without waiting for more.
    const std::size_t chunk = std::min<std::size_t>(bytes.size(), PIPE_BUF);
    const ssize_t put = write(fd, bytes.data(), chunk);
    if (put < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (put <= 0) return put < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
#endif
}

}  // namespace toecalc
