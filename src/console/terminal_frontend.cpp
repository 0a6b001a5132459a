// Placeholder until the ncursesw front end lands: stream mode is used.
#include "console/terminal_frontend.h"

namespace toecalc {

std::unique_ptr<Frontend> OpenTerminalFrontend() { return nullptr; }

}  // namespace toecalc
