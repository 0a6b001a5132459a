// Stream mode ends on SIGINT, SIGTERM, SIGHUP and SIGQUIT as it does at the
// end of input: the screen so far is written, then the run ends with 128 +
// the signal number. The handlers only note the signal; the wait for input
// and the writes of output see it. A second signal while the first is being
// dealt with ends the process at once.
#pragma once

namespace toecalc {

// Installs the handlers; a signal ignored at start (nohup, a background job)
// stays ignored.
void CatchStreamSignals();

// Waits until `fd` has input or a signal was noted, without the race of a
// signal that comes just before the wait begins. Returns the noted signal,
// or 0 when `fd` is readable.
int WaitForInputOrSignal(int fd);

// The noted signal, or 0.
int NotedSignal();

// For WriteAll's give_up: true once a signal was noted and a short grace
// has passed, so that a reader that has stopped reading cannot keep the
// run from ending. From the signal on, a timer interrupts a blocked write
// every few milliseconds for it to be asked.
bool WritingTimeIsOver();

}  // namespace toecalc
