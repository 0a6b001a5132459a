// Terminal mode over ncursesw. The screen model is the truth: Present() paints
// it into stdscr and refresh() sends only what changed, so a typed digit costs
// a few dozen bytes. Keys are decoded by the library from terminfo.
#define NCURSES_WIDECHAR 1
#include "console/terminal_frontend.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <exception>
#include <string>

#include "console/key_frontend.h"

// Last: it defines a macro for every terminfo capability name.
#include <term.h>

namespace toecalc {
namespace {

// Set by the signal handlers, read by the key loop: nothing else is safe to
// do inside a handler.
volatile std::sig_atomic_t g_pending_signal = 0;

// For a second signal: the first one may have come just before the blocking
// read began and wait there for a key, or the program may be busy computing.
// Then the handler gives the terminal back by itself, with async-signal-safe
// calls only (tcsetattr, write, _exit) and bytes prepared in advance.
struct EmergencyRestore {
  volatile std::sig_atomic_t armed = 0;
  termios shell_modes{};
  char bytes[512] = {};
  std::size_t length = 0;
};
EmergencyRestore g_emergency;

void OnTerminatingSignal(int sig) {
  if (g_pending_signal != 0 && g_emergency.armed) {
    tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_emergency.shell_modes);
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, g_emergency.bytes, g_emergency.length);
    _exit(128 + sig);
  }
  g_pending_signal = sig;
}

int AppendToEmergency(int ch) {
  if (g_emergency.length < sizeof g_emergency.bytes) {
    g_emergency.bytes[g_emergency.length++] = static_cast<char>(ch);
  }
  return ch;
}

// Attributes and palette off, cursor shown, keypad mode off, main screen
// back: what endwin would send, expanded now while that is still safe.
void PrepareEmergencyRestore(const termios& shell_modes) {
  g_emergency.shell_modes = shell_modes;
  g_emergency.length = 0;
  for (const char* cap : {"sgr0", "op", "oc", "cnorm", "rmkx", "rmcup"}) {
    const char* value = tigetstr(const_cast<char*>(cap));
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) {
      tputs(value, 1, AppendToEmergency);
    }
  }
  g_emergency.armed = 1;
}

constexpr int kCaughtSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Consecutive read failures with no signal behind them mean the terminal is
// gone (end of file or a hangup error): give up instead of spinning.
constexpr int kMaxReadFailures = 64;

constexpr short kPair = 1;

const wchar_t kTooSmall[] =
    L"Окно слишком мало: нужно не меньше 80×30. Увеличьте окно.";

// The cell as shown: the model only ever holds one-column characters of
// its own texts, but typed keys may be anything.
wchar_t Visible(char32_t ch) {
  const auto wc = static_cast<wchar_t>(ch);
  if (ch == U' ') return L' ';
  if (!std::iswprint(wc) || ::wcwidth(wc) != 1) return L'\uFFFD';
  return wc;
}

bool HasCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

// Ctrl/Shift variants of the editing keys come as extended codes; terminfo
// names them after the plain key (kHOM5 is Ctrl+Home, kLFT3 Alt+Left...).
KeyKind ExtendedKey(int code) {
  const char* name = keyname(code);
  if (name == nullptr) return KeyKind::kOther;
  struct Prefix {
    const char* text;
    KeyKind kind;
  };
  static constexpr Prefix kPrefixes[] = {
      {"kHOM", KeyKind::kHome}, {"kEND", KeyKind::kEnd},
      {"kLFT", KeyKind::kLeft}, {"kRIT", KeyKind::kRight},
      {"kDC", KeyKind::kDelete}, {"kIC", KeyKind::kInsert},
  };
  for (const Prefix& p : kPrefixes) {
    if (std::strncmp(name, p.text, std::strlen(p.text)) == 0) return p.kind;
  }
  return KeyKind::kOther;
}

Key FunctionKey(wint_t code) {
  switch (code) {
    case KEY_LEFT: return {KeyKind::kLeft};
    case KEY_RIGHT: return {KeyKind::kRight};
    case KEY_HOME:
    case KEY_A1:      // keypad upper left
    case KEY_FIND:    // \E[1~ where terminfo calls it Find
    case KEY_BEG:
      return {KeyKind::kHome};
    case KEY_END:
    case KEY_C1:      // keypad lower left
    case KEY_SELECT:  // \E[4~ where terminfo calls it Select
      return {KeyKind::kEnd};
    case KEY_IC: return {KeyKind::kInsert};
    case KEY_DC: return {KeyKind::kDelete};
    case KEY_BACKSPACE: return {KeyKind::kBackspace};
    case KEY_ENTER: return {KeyKind::kEnter};
    default:
      if (static_cast<int>(code) > KEY_MAX) {
        return {ExtendedKey(static_cast<int>(code))};
      }
      return {KeyKind::kOther};
  }
}

Key CharacterKey(wint_t wc) {
  switch (wc) {
    case 3: return {KeyKind::kBreak};  // Ctrl+C, delivered as a key in raw mode
    case 10:
    case 13: return {KeyKind::kEnter};
    case 8:
    case 127: return {KeyKind::kBackspace};
    default: break;
  }
  if (std::iswprint(static_cast<wint_t>(wc))) {
    return {KeyKind::kChar, static_cast<char32_t>(wc)};
  }
  return {KeyKind::kOther};
}

// Editing keys as the common terminals send them, for when TERM names a
// terminal other than the one in use: terminfo's own bindings come first.
void DefineCommonKeys() {
  struct Binding {
    const char* seq;
    int code;
  };
  static constexpr Binding kBindings[] = {
      {"\033[H", KEY_HOME},  {"\033OH", KEY_HOME},  {"\033[1~", KEY_HOME},
      {"\033[7~", KEY_HOME}, {"\033[F", KEY_END},   {"\033OF", KEY_END},
      {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[2~", KEY_IC},
      {"\033[3~", KEY_DC},   {"\033[D", KEY_LEFT},  {"\033OD", KEY_LEFT},
      {"\033[C", KEY_RIGHT}, {"\033OC", KEY_RIGHT},
  };
  for (const Binding& b : kBindings) {
    if (key_defined(b.seq) == 0) define_key(b.seq, b.code);
  }
}

class TerminalFrontend;
TerminalFrontend* g_live = nullptr;  // the one started terminal, for the safety nets
std::terminate_handler g_previous_terminate = nullptr;

void RestoreLiveTerminal();

class TerminalFrontend final : public KeyFrontend {
 public:
  TerminalFrontend(SCREEN* term, const termios* shell_modes) : term_(term) {
    raw();  // Ctrl+C arrives as a key, not as SIGINT
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    DefineCommonKeys();
    set_escdelay(25);
    curs_set(1);
    SetUpColours();
    if (shell_modes != nullptr) PrepareEmergencyRestore(*shell_modes);
    InstallSignalHandlers();
    g_live = this;
    CheckSize();
  }

  ~TerminalFrontend() override {
    End();
    if (term_ != nullptr) delscreen(term_);
  }

  bool Interactive() const override { return true; }

  void Present() override {
    if (ended_) return;
    if (!too_small_ && screen_ != nullptr) DrawModel();
    refresh();
  }

  void WaitForAnyKey() override {
    if (ended_) return;
    Present();
    napms(500);
    flushinp();  // keys typed before the report was on screen do not count
    int failures = 0;
    for (;;) {
      if (g_pending_signal != 0) return;  // the run is ending anyway
      wint_t wc = 0;
      const int got = get_wch(&wc);
      if (got == ERR) {
        if (errno != EINTR && ++failures > kMaxReadFailures) return;
        continue;
      }
      if (got == KEY_CODE_YES && wc == KEY_RESIZE) {
        CheckSize();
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
    g_emergency.armed = 0;
    endwin();
    RestoreSignalHandlers();
    if (g_live == this) g_live = nullptr;
  }

 protected:
  Key NextKey() override {
    int failures = 0;
    for (;;) {
      if (const int sig = g_pending_signal; sig != 0) {
        throw ProgramEnd{128 + sig};
      }
      wint_t wc = 0;
      const int got = get_wch(&wc);
      if (got == ERR) {
        // A signal interrupts the blocking read; the loop top handles it.
        if (g_pending_signal == 0 && errno != EINTR &&
            ++failures > kMaxReadFailures) {
          throw InputEnded{};
        }
        continue;
      }
      failures = 0;
      if (got == KEY_CODE_YES && wc == KEY_RESIZE) {
        CheckSize();
        continue;
      }
      const Key key = got == KEY_CODE_YES ? FunctionKey(wc) : CharacterKey(wc);
      // Nothing typed into a screen that cannot be seen; the break still works.
      if (too_small_ && key.kind != KeyKind::kBreak) {
        beep();
        continue;
      }
      return key;
    }
  }

  void Beep() override { beep(); }

 private:
  void SetUpColours() {
    pair_ = 0;
    if (has_colors() && start_color() == OK) {
      // Plain white is usually light grey; prefer a true white.
      short white = COLOR_WHITE;
      if (COLORS >= 16) {
        white = 15;
      } else if (can_change_color()) {
        init_color(COLOR_WHITE, 1000, 1000, 1000);
      }
      if (init_pair(kPair, COLOR_BLACK, white) == OK) pair_ = kPair;
    }
    // The whole window, beyond the 80x30 area too, in the screen's colours.
    bkgdset(static_cast<chtype>(' ') | COLOR_PAIR(pair_));
    bkgd(static_cast<chtype>(' ') | COLOR_PAIR(pair_));
    erase();
  }

  void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnTerminatingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the blocking read must return
    for (std::size_t i = 0; i < std::size(kCaughtSignals); ++i) {
      sigaction(kCaughtSignals[i], &action, &saved_actions_[i]);
    }
  }

  void RestoreSignalHandlers() {
    for (std::size_t i = 0; i < std::size(kCaughtSignals); ++i) {
      sigaction(kCaughtSignals[i], &saved_actions_[i], nullptr);
    }
  }

  // Called at start and on every resize: either the message or the model.
  void CheckSize() {
    too_small_ = LINES < Screen::kRows || COLS < Screen::kCols;
    erase();
    clearok(curscr, TRUE);  // the terminal may have reflowed what it showed
    if (too_small_) {
      DrawTooSmall();
      refresh();
    } else {
      Present();
    }
  }

  void DrawModel() {
    const Screen& s = *screen_;
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        const wchar_t text[2] = {Visible(s.At(r, c)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, pair_, nullptr);
        mvadd_wch(r - 1, c - 1, &cell);
      }
    }
    // Past the end of a row the cursor is shown on its last column.
    int col = s.col();
    if (col > Screen::kCols) col = Screen::kCols;
    if (col < 1) col = 1;
    move(s.row() - 1, col - 1);
  }

  // The message word-wrapped to the window, followed by the current size.
  void DrawTooSmall() {
    std::wstring text = kTooSmall;
    text += L" Сейчас: " + std::to_wstring(COLS) + L"×" +
            std::to_wstring(LINES) + L".";
    const int width = COLS > 0 ? COLS : 1;
    int row = 0;
    std::size_t pos = 0;
    while (pos < text.size() && row < LINES) {
      while (pos < text.size() && text[pos] == L' ') ++pos;
      std::size_t len = text.size() - pos;
      if (len > static_cast<std::size_t>(width)) {
        len = static_cast<std::size_t>(width);
        const std::size_t space = text.rfind(L' ', pos + len);
        if (space != std::wstring::npos && space > pos) len = space - pos;
      }
      mvaddnwstr(row, 0, text.c_str() + pos, static_cast<int>(len));
      pos += len;
      ++row;
    }
  }

  SCREEN* term_;
  short pair_ = 0;
  bool too_small_ = false;
  bool ended_ = false;
  struct sigaction saved_actions_[std::size(kCaughtSignals)] = {};
};

void RestoreLiveTerminal() {
  if (g_live != nullptr) g_live->End();
}

[[noreturn]] void OnTerminate() {
  RestoreLiveTerminal();  // so the report of the crash lands on a sane terminal
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

void InstallSafetyNets() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  g_previous_terminate = std::set_terminate(OnTerminate);
  std::atexit(RestoreLiveTerminal);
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
  InstallSafetyNets();
  return std::make_unique<TerminalFrontend>(term, have_modes ? &shell_modes : nullptr);
}

}  // namespace toecalc
