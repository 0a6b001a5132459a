// The signals that end the program: one list for every part that gives
// something back on the way out (the terminal, the quiet terminal of a
// hidden read, stream mode's screen so far).
#pragma once

#include <signal.h>

#include <span>
#include <string>

namespace toecalc {

struct EndingSignal {
  int number;
  const char* name;  // as the stderr line names it
};

// The signals whose default action ends the process and that the program
// catches to end in order.
std::span<const EndingSignal> EndingSignals();

// The same as a set, to block them around a wait.
sigset_t EndingSignalSet();

// "SIGTERM" for SIGTERM; the number for a signal outside the list.
std::string SignalName(int sig);

}  // namespace toecalc
