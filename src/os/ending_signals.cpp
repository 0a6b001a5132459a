#include "os/ending_signals.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <string>
#include <vector>

namespace toecalc {
namespace {

constexpr EndingSignal kNamedSignals[] = {
    {SIGHUP, "SIGHUP"},       {SIGINT, "SIGINT"},       {SIGQUIT, "SIGQUIT"},
    {SIGUSR1, "SIGUSR1"},     {SIGUSR2, "SIGUSR2"},     {SIGPIPE, "SIGPIPE"},
    {SIGALRM, "SIGALRM"},     {SIGTERM, "SIGTERM"},     {SIGSTKFLT, "SIGSTKFLT"},
    {SIGXCPU, "SIGXCPU"},     {SIGXFSZ, "SIGXFSZ"},     {SIGVTALRM, "SIGVTALRM"},
    {SIGPROF, "SIGPROF"},     {SIGIO, "SIGIO"},         {SIGPWR, "SIGPWR"},
};

// The named signals and the real-time ones, whose range the C library
// knows only at run time. Built once, read-only after.
struct SignalTable {
  std::vector<std::string> real_time_names;
  std::vector<EndingSignal> all;
};

void Fill(SignalTable& t) {
  t.all.assign(std::begin(kNamedSignals), std::end(kNamedSignals));
#ifndef __EMSCRIPTEN__
  const int count = SIGRTMAX - SIGRTMIN + 1;
  t.real_time_names.reserve(static_cast<std::size_t>(count));  // the names stay where they are
  for (int k = 0; k < count; ++k) {
    t.real_time_names.push_back(k == 0 ? "SIGRTMIN" : "SIGRTMIN+" + std::to_string(k));
    t.all.push_back({SIGRTMIN + k, t.real_time_names.back().c_str()});
  }
#endif
}

const SignalTable& Table() {
  static SignalTable table;
  static const bool filled = (Fill(table), true);
  (void)filled;
  return table;
}

// What the handler needs; it may use nothing else.
struct Caught {
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t at_once = 0;
  volatile std::sig_atomic_t noted = 0;
  timespec noted_at{};
  struct {
    volatile std::sig_atomic_t armed = 0;
    int fd = -1;
    bool have_modes = false;
    termios modes{};
    char bytes[512] = {};
    std::size_t length = 0;
  } restore;
};
Caught g_caught;

// The kernel sends SIGPIPE and SIGXFSZ to the writer itself, as from the
// process's own number; anyone else's kill carries theirs.
bool CausedByOwnWrite(int sig, const siginfo_t* info) {
  return (sig == SIGPIPE || sig == SIGXFSZ) && info != nullptr && info->si_code == SI_USER &&
         info->si_pid == getpid();
}

[[noreturn]] void GiveBackAndDie(int sig) {
  auto& r = g_caught.restore;
  if (r.armed) {
    r.armed = 0;
    // TCSANOW: a handler must not wait for output to drain.
    if (r.have_modes) tcsetattr(r.fd, TCSANOW, &r.modes);
    [[maybe_unused]] const ssize_t n = write(r.fd, r.bytes, r.length);
  }
  signal(sig, SIG_DFL);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, sig);
  sigprocmask(SIG_UNBLOCK, &just, nullptr);
  raise(sig);
  _exit(128 + sig);  // a default action that did not end the program
}

extern "C" void OnEndingSignal(int sig, siginfo_t* info, void*) {
  if (CausedByOwnWrite(sig, info)) return;
  if (g_caught.at_once || g_caught.noted != 0) GiveBackAndDie(sig);
  const int saved_errno = errno;
  clock_gettime(CLOCK_MONOTONIC, &g_caught.noted_at);
  errno = saved_errno;
  g_caught.noted = sig;
}

}  // namespace

std::span<const EndingSignal> EndingSignals() { return Table().all; }

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const EndingSignal& s : EndingSignals()) sigaddset(&set, s.number);
  return set;
}

std::string SignalName(int sig) {
  for (const EndingSignal& s : EndingSignals()) {
    if (s.number == sig) return s.name;
  }
  return std::to_string(sig);
}

EndingSignalCatch::EndingSignalCatch(SignalEnding how)
    : previous_how_(g_caught.at_once ? SignalEnding::kAtOnce : SignalEnding::kInOrder),
      previous_active_(g_caught.active != 0) {
  g_caught.at_once = how == SignalEnding::kAtOnce;
  struct sigaction action {};
  action.sa_sigaction = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;  // no SA_RESTART: a blocking wait must return
  for (const EndingSignal& s : EndingSignals()) {
    sigaction(s.number, nullptr, &previous_[s.number]);
    if (previous_[s.number].sa_handler == SIG_IGN) continue;
    sigaction(s.number, &action, nullptr);
  }
  // Let in what the parent may have blocked: a signal held back ends nothing.
  const sigset_t ending = EndingSignalSet();
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
  g_caught.active = 1;
}

EndingSignalCatch::~EndingSignalCatch() {
  g_caught.active = previous_active_;
  for (const EndingSignal& s : EndingSignals()) {
    sigaction(s.number, &previous_[s.number], nullptr);
  }
  g_caught.at_once = previous_how_ == SignalEnding::kAtOnce;
}

bool CatchingEndingSignals() { return g_caught.active != 0; }

int NotedSignal() { return g_caught.noted; }

timespec NotedAt() { return g_caught.noted_at; }

void ArmRestore(int fd, const termios* modes, std::string_view bytes) {
  auto& r = g_caught.restore;
  r.armed = 0;
  r.fd = fd;
  r.have_modes = modes != nullptr;
  if (modes != nullptr) r.modes = *modes;
  r.length = std::min(bytes.size(), sizeof r.bytes);
  std::copy_n(bytes.data(), r.length, r.bytes);  // no bytes may come as a null pointer
  r.armed = 1;
}

void DisarmRestore() { g_caught.restore.armed = 0; }

}  // namespace toecalc
