// `toecalc --set-access-code`: a new access code for operation 7, stored as
// its hash in the user's configuration.
#pragma once

#include <iosfwd>

namespace toecalc {

// Reads the new code from standard input (without echo and twice when it is
// a terminal) and stores its hash in the user's configuration, keeping the
// file's other lines. Returns the exit status: 0, or 1 with a line on
// standard error (a code the lock could never take, an unreadable
// configuration, a failed write).
int SetAccessCodeCommand();

// The same with explicit streams, for tests: `in` is read as non-terminal
// input (its first line is the code).
int SetAccessCode(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace toecalc
