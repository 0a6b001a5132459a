// The terminal's ending signals and safety nets: a signal is noted for the
// key loop to end the run in order; a second one, or a crash, gives the
// terminal back at once.
#pragma once

#include <termios.h>

namespace toecalc {

// Installs the handlers of the ending signals. `shell_modes` (when known)
// and the bytes that leave the program's screen are prepared now, while
// that is still safe, for a second signal to give back by itself.
void CatchTerminalSignals(const termios* shell_modes, bool alternate_screen);

// The handlers from before back; a second signal no longer restores.
void ReleaseTerminalSignals();

// The signal noted, or 0.
int PendingTerminalSignal();

// `give_back` runs at exit and before an uncaught exception ends the
// program, so that its report lands on a sane terminal. Once per process.
void InstallSafetyNets(void (*give_back)());

}  // namespace toecalc
