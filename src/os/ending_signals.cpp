#include "os/ending_signals.h"

namespace toecalc {
namespace {

constexpr EndingSignal kEndingSignals[] = {
    {SIGINT, "SIGINT"},
    {SIGTERM, "SIGTERM"},
    {SIGHUP, "SIGHUP"},
    {SIGQUIT, "SIGQUIT"},
};

}  // namespace

std::span<const EndingSignal> EndingSignals() { return kEndingSignals; }

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const EndingSignal& s : kEndingSignals) sigaddset(&set, s.number);
  return set;
}

std::string SignalName(int sig) {
  for (const EndingSignal& s : kEndingSignals) {
    if (s.number == sig) return s.name;
  }
  return std::to_string(sig);
}

}  // namespace toecalc
