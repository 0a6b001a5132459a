// Terminal mode over ncursesw: the screen model painted into the library's
// window, keys decoded by the library from terminfo. The parts are in
// terminal_keys, terminal_drawing, terminal_size and terminal_signals.
#include "frontends/terminal_frontend.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <optional>

#include "frontends/key_frontend.h"
#include "frontends/terminal_caps.h"
#include "frontends/terminal_curses.h"
#include "frontends/terminal_drawing.h"
#include "frontends/terminal_keys.h"
#include "frontends/terminal_signals.h"
#include "frontends/terminal_size.h"
#include "os/ending_signals.h"
#include "os/signal_waits.h"

namespace toecalc {
namespace {

// Consecutive reads that find nothing after the terminal was said to have
// input mean it is gone (end of file or a hangup error): give up instead of
// spinning.
constexpr int kMaxReadFailures = 64;

// After a Break or a fault report: keys typed this soon do not count.
constexpr int kReportPauseMs = 500;

class TerminalFrontend;
TerminalFrontend* g_live = nullptr;  // the one started terminal, for the safety nets

class TerminalFrontend final : public KeyFrontend {
 public:
  TerminalFrontend(SCREEN* term, const termios* shell_modes) : term_(term) {
    raw();  // Ctrl+C arrives as a key, not as SIGINT
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);  // the wait for a key is a poll that signals cut short
    DefineCommonKeys();
    set_escdelay(25);
    // No look for typed-ahead keys during each refresh: two polls of the
    // terminal per key, while the screen changes by a cell or two.
    typeahead(-1);
    curs_set(1);
    alternate_screen_ = HasAlternateScreen();
    painter_.SetUpColours();
    signals_.emplace(SignalEnding::kInOrder);
    ArmTerminalRestore(shell_modes, alternate_screen_);
    g_live = this;
    CheckSize();
  }

  ~TerminalFrontend() override {
    End();
    if (term_ != nullptr) delscreen(term_);
  }

  bool Interactive() const override { return true; }

  // Before the console has attached its screen there is nothing to show:
  // the first refresh paints the first screen itself, once.
  void Present() override {
    if (ended_ || screen_ == nullptr) return;
    if (!too_small_) painter_.DrawModel(*screen_);
    refresh();
  }

  void WaitForAnyKey() override {
    if (ended_) return;
    leaving_ = true;  // a window too small now says that any key leaves
    if (too_small_) CheckSize();
    Present();
    // Keys typed before the report was on screen do not count.
    if (const int sig = WaitForInputOrSignal(-1, kReportPauseMs); sig != 0) throw SignalEnd{sig};
    flushinp();
    for (;;) {
      wint_t wc = 0;
      const int got = NextInputOrSignal(&wc);
      if (got == ERR) {
        if (const int sig = NotedSignal(); sig != 0) throw SignalEnd{sig};
        return;  // the terminal is gone: no key will come
      }
      if (got == KEY_CODE_YES && wc == KEY_RESIZE) {
        Resized();
        continue;
      }
      return;
    }
  }

  void Shutdown() override { End(); }

  // Gives the terminal back; safe to call more than once.
  void End() {
    if (ended_) return;
    ended_ = true;
    endwin();
    if (!alternate_screen_) SendToTerminal(Expanded("clear"));
    size_.GiveBack();
    DisarmRestore();
    signals_.reset();
    if (g_live == this) g_live = nullptr;
  }

 protected:
  Key NextKey() override {
    for (;;) {
      wint_t wc = 0;
      const int got = NextInputOrSignal(&wc);
      if (got == ERR) {
        if (const int sig = NotedSignal(); sig != 0) throw SignalEnd{sig};
        throw InputEnded{};
      }
      if (got == KEY_CODE_YES && wc == KEY_RESIZE) {
        Resized();
        continue;
      }
      // Also while the window is too small: the key acts on the hidden
      // screen, which shows as soon as the window is large enough.
      return got == KEY_CODE_YES ? FunctionKey(wc) : CharacterKey(wc);
    }
  }

  void Beep() override { beep(); }

 private:
  // The next key as get_wch gives it, or ERR once an ending signal has been
  // noted or the terminal is gone. The library's reads do not wait; the
  // wait is a poll that lets the signals in, so that one coming just before
  // it cannot be missed (nor a resize: SIGWINCH is held with them).
  int NextInputOrSignal(wint_t* wc) {
    sigset_t held = EndingSignalSet();
    sigaddset(&held, SIGWINCH);
    int failures = 0;
    bool said_readable = false;
    for (;;) {
      sigset_t previous;
      sigprocmask(SIG_BLOCK, &held, &previous);
      int got = ERR;
      if (NotedSignal() == 0) got = NextInput(wc);
      pollfd p{STDIN_FILENO, POLLIN, 0};
      if (got == ERR && NotedSignal() == 0) ppoll(&p, 1, nullptr, &previous);
      sigprocmask(SIG_SETMASK, &previous, nullptr);
      if (got != ERR || NotedSignal() != 0) return got;
      if (said_readable && ++failures > kMaxReadFailures) return ERR;
      said_readable = p.revents != 0;
    }
  }

  // The next key as get_wch gives it, with the terminal's own keys dealt
  // with here: Ctrl+Z suspends the program and Ctrl+L paints the screen again.
  int NextInput(wint_t* wc) {
    for (;;) {
      const int got = decoder_.Next(wc);
      if (got == OK && *wc == kCtrlZ) {
        Suspend();
        continue;
      }
      if (got == OK && *wc == kCtrlL) {
        CheckSize();  // everything afresh, whatever another process wrote
        continue;
      }
      return got;
    }
  }

  // As the terminal's own Ctrl+Z would: the whole job stops (ncurses' handler
  // of SIGTSTP gives the terminal back first and takes it again on fg); then
  // the screen is painted afresh. A program started with SIGTSTP ignored (no
  // job control) stays.
  void Suspend() {
    kill(0, SIGTSTP);
    CheckSize();
  }

  // Called at start and on every resize: either the message or the model.
  // A window that has just become too small is asked to grow.
  void CheckSize() {
    const bool was_small = too_small_;
    too_small_ = WindowTooSmall();
    erase();
    painter_.Erase();
    clearok(curscr, TRUE);  // the terminal may have reflowed what it showed
    if (too_small_) {
      painter_.DrawTooSmall(leaving_);
      refresh();
      if (!was_small) size_.AskForFullSize();
    } else {
      Present();
    }
  }

  void Resized() {
    size_.Resized();
    CheckSize();
  }

  SCREEN* term_;
  ScreenPainter painter_;
  KeyDecoder decoder_;
  SizeRequests size_;
  bool alternate_screen_ = true;
  bool too_small_ = false;
  bool leaving_ = false;  // waiting for the key that ends the run
  bool ended_ = false;
  std::optional<EndingSignalCatch> signals_;
};

void RestoreLiveTerminal() {
  if (g_live != nullptr) g_live->End();
}

// Cyrillic needs a UTF-8 capable locale; a bare "C" locale would turn it into
// question marks, so fall back to C.UTF-8 there (other 8-bit locales are
// honoured: the library converts into them).
void ChooseLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");  // numbers are this program's own format
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "ANSI_X3.4-1968") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

}  // namespace

std::unique_ptr<Frontend> OpenTerminalFrontend() {
  ChooseLocale();
  termios shell_modes{};
  const bool have_modes = tcgetattr(STDOUT_FILENO, &shell_modes) == 0;
  SCREEN* term = newterm(nullptr, stdout, stdin);
  if (term == nullptr) return nullptr;
  // A terminal that cannot address the cursor cannot show the screen.
  if (!HasCapability("cup")) {
    endwin();
    delscreen(term);
    return nullptr;
  }
  InstallSafetyNets(RestoreLiveTerminal);
  return std::make_unique<TerminalFrontend>(term, have_modes ? &shell_modes : nullptr);
}

}  // namespace toecalc
