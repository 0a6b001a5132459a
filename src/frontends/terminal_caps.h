// The terminal's own capabilities, from terminfo, and bytes sent to it
// outside the library's output.
#pragma once

#include <string>

namespace toecalc {

// The terminal that setupterm or newterm chose has the string capability.
bool HasCapability(const char* name);

// A terminal without an alternate screen would keep the last screen, in the
// program's colours, below the shell prompt: it is left cleared instead.
bool HasAlternateScreen();

// A capability with its padding, as tputs would send it; empty without it.
std::string Expanded(const char* cap);

// Bytes straight to the terminal, outside the library's output (which is
// flushed, or ended, before this is called). A failure means the terminal
// is gone: nothing more to give back.
void SendToTerminal(const std::string& bytes);

}  // namespace toecalc
