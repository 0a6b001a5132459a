// The signals that end the program, in one list, and the one way they are
// caught. Caught in order, the first one is noted, for the run to end where
// it waits or writes (the screen so far written, the terminal given back,
// status 128 + n); a second one ends the program at once, by that signal,
// after giving back the terminal modes and bytes armed for it. Caught at
// once, the first one does that. A signal ignored at start (nohup, a
// background job) stays ignored.
#pragma once

#include <signal.h>
#include <termios.h>
#include <time.h>

#include <span>
#include <string>
#include <string_view>

namespace toecalc {

struct EndingSignal {
  int number;
  const char* name;  // as the stderr line names it
};

// Every signal whose default action ends the process and that can be sent
// to it, the real-time signals included (the faults of the program itself,
// SIGSEGV and the like, are not caught: they are crashes, not requests to
// end).
std::span<const EndingSignal> EndingSignals();

// The same as a set, to hold them around a check and a wait.
sigset_t EndingSignalSet();

// "SIGTERM" for SIGTERM; the number for a signal outside the list.
std::string SignalName(int sig);

enum class SignalEnding { kInOrder, kAtOnce };

// Catches the ending signals while it lives; the actions from before come
// back with its end. SIGPIPE and SIGXFSZ that the program's own write
// caused end nothing: the write fails (EPIPE, EFBIG) and is reported as a
// write error.
class EndingSignalCatch {
 public:
  explicit EndingSignalCatch(SignalEnding how);
  ~EndingSignalCatch();
  EndingSignalCatch(const EndingSignalCatch&) = delete;
  EndingSignalCatch& operator=(const EndingSignalCatch&) = delete;

 private:
  SignalEnding previous_how_;
  bool previous_active_;
  struct sigaction previous_[NSIG] = {};  // by signal number
};

// An EndingSignalCatch is in force.
bool CatchingEndingSignals();

// The signal noted (caught in order), or 0; and when it came.
int NotedSignal();
timespec NotedAt();

// What a signal that ends the program at once gives back first: the modes
// of the terminal `fd` (when `modes` is given) and bytes written to it,
// copied now, since a handler may prepare nothing. One at a time.
void ArmRestore(int fd, const termios* modes, std::string_view bytes);
void DisarmRestore();

}  // namespace toecalc
