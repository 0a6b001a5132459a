// Echo off at a terminal for as long as a hidden read lasts: the stream
// mode's ReadKeys and the typed code of --set-access-code share it.
#pragma once

namespace toecalc {

class QuietTerminal {
 public:
  enum class Mode {
    kKeys,   // neither echo nor line buffering: each key as it is pressed
    kLines,  // no echo, but lines as usual; Enter still moves to a new line
  };

  // Does nothing when fd is not a terminal. While the object lives, a
  // terminating signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) that has no
  // handler first gives the terminal its modes back and then ends the
  // program (one with a handler is left to it: it ends the run in order,
  // and the destructor gives the modes back), and SIGCONT (after Ctrl+Z and
  // fg, when the shell has put echo back) turns the quiet modes on again.
  // One at a time.
  QuietTerminal(int fd, Mode mode);
  ~QuietTerminal();
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  bool active_ = false;
};

}  // namespace toecalc
