// Echo off at a terminal for as long as a hidden read lasts: the stream
// mode's ReadKeys and the typed code of --set-access-code share it.
#pragma once

#include <termios.h>

#include <optional>

#include "os/ending_signals.h"

namespace toecalc {

class QuietTerminal {
 public:
  enum class Mode {
    kKeys,   // neither echo nor line buffering: each key as it is pressed
    kLines,  // no echo, but lines as usual; Enter still moves to a new line
  };

  // Does nothing when fd is not a terminal. While the object lives, an
  // ending signal gives the terminal its modes back before it ends the
  // program (where the run catches the signals in order, it ends in order
  // and the destructor gives the modes back), and SIGCONT (after Ctrl+Z and
  // fg, when the shell has put echo back) turns the quiet modes on again.
  // One at a time.
  QuietTerminal(int fd, Mode mode);
  ~QuietTerminal();
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  int fd_ = -1;
  termios cooked_{};  // the modes to give back
  std::optional<EndingSignalCatch> signals_;
};

}  // namespace toecalc
