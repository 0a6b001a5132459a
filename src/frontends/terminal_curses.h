// ncursesw with its wide-character calls, for the terminal front end's files.
// <term.h> is left out: it defines a macro for every terminfo capability
// name, so only terminal_caps.cpp includes it.
#pragma once

#define NCURSES_WIDECHAR 1
#include <curses.h>
