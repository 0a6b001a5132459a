// Terminal mode: ncursesw, full screen on the alternate screen, black on
// white, keys decoded by the library.
#pragma once

#include <memory>
#include <string>

#include "console/frontend.h"

namespace toecalc {

// Why the terminal that TERM names cannot show the screen (TERM unset, no
// terminfo entry, no cursor addressing), as one line for standard error
// that says how to go on; empty when it can. Sends nothing to the terminal.
std::string TerminalTypeProblem();

// Starts the terminal library on standard input and output. Returns null
// when the terminal cannot be used. The terminal is given back exactly as
// it was found on every way out (Shutdown, destruction, signals, an uncaught
// exception); one without an alternate screen is left cleared.
std::unique_ptr<Frontend> OpenTerminalFrontend();

}  // namespace toecalc
