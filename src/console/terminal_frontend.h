// Terminal mode: ncursesw, full screen on the alternate screen, black on
// white, keys decoded by the library.
#pragma once

#include <memory>

#include "console/frontend.h"

namespace toecalc {

// Starts the terminal library on standard input and output. Returns null
// when the terminal cannot be used; the caller then falls back to stream
// mode. The terminal is given back exactly as it was found on every way
// out (Shutdown, destruction, signals, an uncaught exception).
std::unique_ptr<Frontend> OpenTerminalFrontend();

}  // namespace toecalc
