// Waits that an ending signal cuts short (ending_signals.h): for input, for
// time, and for room to write. No timer and no signal of the program's own:
// every wait is a poll, which a signal interrupts.
#pragma once

#include <string_view>

namespace toecalc {

// Until `fd` has input (for fd < 0 only the time counts), `timeout_ms`
// has passed (-1: no limit) or an ending signal has been noted, without the
// race of a signal that comes just before the wait begins. Returns the
// noted signal, or 0.
int WaitForInputOrSignal(int fd, int timeout_ms = -1);

// True when a write to `fd` can wait for a reader (a pipe, a FIFO, a
// terminal, a socket); a regular file or a device that cannot stall writes at once.
bool WriteMayStall(int fd);

// Writes all of `bytes` to `fd` with no write that blocks: room is waited
// for, and a pipe's atomic size goes at a time. After an ending signal, what
// has not gone out within a short grace from it is given up, so that a
// reader that has stopped reading cannot keep the run from ending. Returns
// 0, the errno of the write that failed, or kWriteAbandoned (fd_io.h).
int WriteUnlessEnding(int fd, std::string_view bytes);

}  // namespace toecalc
