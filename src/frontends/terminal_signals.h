// What the terminal gives back on a way out that skips the orderly end: a
// signal that ends the program at once (a second one, or the first while
// nothing waits for input), and an uncaught exception.
#pragma once

#include <termios.h>

namespace toecalc {

// `shell_modes` (when known) and the bytes that leave the program's screen
// (attributes and palette off, cursor shown, keypad mode off, main screen
// back or the screen cleared), prepared now, while that is still safe, for
// a signal handler to give back by itself (os/ending_signals.h).
void ArmTerminalRestore(const termios* shell_modes, bool alternate_screen);

// `give_back` runs at exit and before an uncaught exception ends the
// program, so that its report lands on a sane terminal. Once per process.
void InstallSafetyNets(void (*give_back)());

}  // namespace toecalc
