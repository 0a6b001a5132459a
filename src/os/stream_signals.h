// Stream mode ends on SIGINT, SIGTERM and SIGHUP as it does at the end of
// input: the screen so far is written, then the run ends with 128 + the
// signal number. The handlers only note the signal; the wait for input sees
// it. A second signal while the first is being dealt with ends the process
// at once.
#pragma once

namespace toecalc {

// Installs the handlers; a signal ignored at start (nohup, a background job)
// stays ignored.
void CatchStreamSignals();

// Waits until `fd` has input or a signal was noted, without the race of a
// signal that comes just before the wait begins. Returns the noted signal,
// or 0 when `fd` is readable.
int WaitForInputOrSignal(int fd);

}  // namespace toecalc
