// Terminal mode over ncursesw. The screen model is the truth: Present() paints
// it into stdscr and refresh() sends only what changed, so a typed digit costs
// a few dozen bytes. Keys are decoded by the library from terminfo.
#define NCURSES_WIDECHAR 1
#include "frontends/terminal_frontend.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <array>
#include <bitset>
#include <exception>
#include <string>

#include "os/fd_io.h"
#include "frontends/key_frontend.h"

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

bool HasCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

// A terminal without an alternate screen would keep the last screen, in the
// program's colours, below the shell prompt: it is left cleared instead.
bool HasAlternateScreen() { return HasCapability("smcup") && HasCapability("rmcup"); }

// Bytes straight to the terminal, outside the library's output (which is
// flushed, or ended, before this is called).
// A failure means the terminal is gone: nothing more to give back.
void SendToTerminal(const std::string& bytes) { WriteAll(STDOUT_FILENO, bytes); }

std::string* g_expanding = nullptr;
int AppendToExpanding(int ch) {
  g_expanding->push_back(static_cast<char>(ch));
  return ch;
}

// A capability with its padding, as tputs would send it.
std::string Expanded(const char* cap) {
  std::string bytes;
  if (!HasCapability(cap)) return bytes;
  g_expanding = &bytes;
  tputs(tigetstr(const_cast<char*>(cap)), 1, AppendToExpanding);
  g_expanding = nullptr;
  return bytes;
}

// Attributes and palette off, cursor shown, keypad mode off, main screen
// back (or the screen cleared): what End sends, expanded now while that is
// still safe.
void PrepareEmergencyRestore(const termios& shell_modes, bool alternate_screen) {
  g_emergency.shell_modes = shell_modes;
  const char* leave = alternate_screen ? "rmcup" : "clear";
  std::string bytes;
  for (const char* cap : {"sgr0", "op", "oc", "cnorm", "rmkx", leave}) bytes += Expanded(cap);
  g_emergency.length = std::min(bytes.size(), sizeof g_emergency.bytes);
  std::memcpy(g_emergency.bytes, bytes.data(), g_emergency.length);
  g_emergency.armed = 1;
}

// The standard window-size request (rows, columns), which many terminal
// emulators honour and the others ignore.
std::string SizeRequest(int rows, int cols) {
  return "\033[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

constexpr int kCaughtSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Consecutive read failures with no signal behind them mean the terminal is
// gone (end of file or a hangup error): give up instead of spinning.
constexpr int kMaxReadFailures = 64;

constexpr short kPair = 1;

const wchar_t kTooSmall[] = L"Окно слишком мало: нужно не меньше 80×30.";
// Keys act on the hidden screen meanwhile: nothing typed is lost.
const wchar_t kTooSmallGoOn[] =
    L" Увеличьте окно: набранное сохраняется и появится на экране. Выход — Ctrl+C.";
const wchar_t kTooSmallLeave[] = L" Работа окончена: нажмите любую клавишу.";

// A resize this soon after a size request is taken as the terminal's answer.
constexpr auto kSizeAnswerTime = std::chrono::seconds(1);

// The cell as shown: the model only ever holds one-column characters of
// its own texts, but typed keys may be anything.
wchar_t Visible(char32_t ch) {
  const auto wc = static_cast<wchar_t>(ch);
  if (ch >= U' ' && ch < 0x7F) return wc;  // most cells: no need to ask the locale
  if (!std::iswprint(wc) || ::wcwidth(wc) != 1) return L'\uFFFD';
  return wc;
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
    // No look for typed-ahead keys during each refresh: two polls of the
    // terminal per key, while the screen changes by a cell or two.
    typeahead(-1);
    curs_set(1);
    alternate_screen_ = HasAlternateScreen();
    SetUpColours();
    if (shell_modes != nullptr) PrepareEmergencyRestore(*shell_modes, alternate_screen_);
    InstallSignalHandlers();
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
    if (!too_small_) DrawModel();
    refresh();
  }

  void WaitForAnyKey() override {
    if (ended_) return;
    leaving_ = true;  // a window too small now says that any key leaves
    if (too_small_) CheckSize();
    Present();
    napms(500);
    flushinp();  // keys typed before the report was on screen do not count
    int failures = 0;
    for (;;) {
      if (g_pending_signal != 0) return;  // the run is ending anyway
      wint_t wc = 0;
      const int got = NextInput(&wc);
      if (got == ERR) {
        if (errno != EINTR && ++failures > kMaxReadFailures) return;
        continue;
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
    g_emergency.armed = 0;
    const bool give_size_back = size_.granted && LINES == Screen::kRows && COLS == Screen::kCols;
    endwin();
    if (!alternate_screen_) SendToTerminal(Expanded("clear"));
    if (give_size_back) SendToTerminal(SizeRequest(size_.rows_before, size_.cols_before));
    RestoreSignalHandlers();
    if (g_live == this) g_live = nullptr;
  }

 protected:
  Key NextKey() override {
    int failures = 0;
    for (;;) {
      if (const int sig = g_pending_signal; sig != 0) throw SignalEnd{sig};
      wint_t wc = 0;
      const int got = NextInput(&wc);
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
  // The next key as get_wch gives it (OK and a character, KEY_CODE_YES and a
  // function key, or ERR), with the terminal's own keys dealt with here:
  // Ctrl+Z suspends the program and Ctrl+L paints the screen again.
  int NextInput(wint_t* wc) {
    for (;;) {
      const int got = NextDecoded(wc);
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

  // Characters decoded here from the terminal's bytes in the locale's
  // encoding, rather than by get_wch: a broken sequence gives one U+FFFD and
  // the byte or key that broke it counts as itself.
  int NextDecoded(wint_t* wc) {
    for (;;) {
      const int c = getch();
      if (c == ERR) return ERR;  // a sequence begun goes on after a signal
      if (c > 0xFF) {  // a function key, KEY_RESIZE among them
        if (pending_bytes_ > 0) return BrokenSequence(c, wc);
        *wc = static_cast<wint_t>(c);
        return KEY_CODE_YES;
      }
      const char byte = static_cast<char>(c);
      wchar_t decoded = 0;
      const std::size_t r = std::mbrtowc(&decoded, &byte, 1, &decoding_);
      if (r == static_cast<std::size_t>(-2)) {
        ++pending_bytes_;
        continue;
      }
      if (r == static_cast<std::size_t>(-1)) {
        if (pending_bytes_ > 0) return BrokenSequence(c, wc);
        decoding_ = {};
        *wc = kReplacement;
        return OK;
      }
      pending_bytes_ = 0;
      *wc = static_cast<wint_t>(decoded);
      return OK;
    }
  }

  // The sequence begun is one replacement character; `c` is read again next.
  int BrokenSequence(int c, wint_t* wc) {
    decoding_ = {};
    pending_bytes_ = 0;
    ungetch(c);
    *wc = kReplacement;
    return OK;
  }

  // As the terminal's own Ctrl+Z would: the whole job stops (ncurses' handler
  // of SIGTSTP gives the terminal back first and takes it again on fg); then
  // the screen is painted afresh. A program started with SIGTSTP ignored (no
  // job control) stays.
  void Suspend() {
    kill(0, SIGTSTP);
    CheckSize();
  }

  static constexpr wint_t kCtrlZ = 26;
  static constexpr wint_t kCtrlL = 12;
  static constexpr wint_t kReplacement = 0xFFFD;

  void SetUpColours() {
    pair_ = 0;
    // NO_COLOR: the terminal's own colours and attributes.
    const char* no_color = std::getenv("NO_COLOR");
    const bool own_colours = no_color == nullptr || *no_color == '\0';
    if (own_colours && has_colors() && start_color() == OK) {
      // Plain white is usually light grey; prefer a true white.
      short white = COLOR_WHITE;
      if (COLORS >= 16) {
        white = 15;
      } else if (can_change_color()) {
        init_color(COLOR_WHITE, 1000, 1000, 1000);
      }
      // Black on white as the library's normal colours (pair 0): a typed
      // digit is then sent as the digit alone, with no colour sequences and
      // no reset after each refresh, and a terminal that cannot clear in a
      // colour (no bce, as tmux) is cleared once, in the right colours,
      // instead of white on black first and then painted again. Where the
      // terminal cannot take that, pair 1 paints the same colours.
      if (assume_default_colors(COLOR_BLACK, white) != OK &&
          init_pair(kPair, COLOR_BLACK, white) == OK) {
        pair_ = kPair;
      }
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
  // A window that has just become too small is asked to grow.
  void CheckSize() {
    const bool was_small = too_small_;
    too_small_ = LINES < Screen::kRows || COLS < Screen::kCols;
    erase();
    redraw_all_ = true;
    clearok(curscr, TRUE);  // the terminal may have reflowed what it showed
    if (too_small_) {
      DrawTooSmall();
      refresh();
      if (!was_small) RequestFullSize();
    } else {
      Present();
    }
  }

  void RequestFullSize() {
    size_.asked = true;
    size_.asked_at = std::chrono::steady_clock::now();
    size_.asked_rows = LINES;
    size_.asked_cols = COLS;
    SendToTerminal(SizeRequest(Screen::kRows, Screen::kCols));
  }

  // The window changed: by the terminal's answer to the request (then the
  // earlier size is given back at the end), or by the user (then it is
  // theirs and stays).
  void Resized() {
    const bool answer = size_.asked && LINES == Screen::kRows && COLS == Screen::kCols &&
                        std::chrono::steady_clock::now() - size_.asked_at < kSizeAnswerTime;
    size_.granted = answer;
    if (answer) {
      size_.rows_before = size_.asked_rows;
      size_.cols_before = size_.asked_cols;
    }
    size_.asked = false;
    CheckSize();
  }

  // Only the rows that changed since the last Present (a typed key changes
  // one), and in them only the cells that differ from what stdscr holds:
  // the library then has a cell or two to look at, not the whole screen.
  // After the window was erased (start, resize) every cell.
  void DrawModel() {
    const Screen& s = *screen_;
    const std::bitset<Screen::kRows> changed = screen_->TakeChangedRows();
    for (int r = 1; r <= Screen::kRows; ++r) {
      if (redraw_all_ || changed[r - 1]) DrawRow(s, r);
    }
    redraw_all_ = false;
    // Past the end of a row the cursor is shown on its last column.
    int col = s.col();
    if (col > Screen::kCols) col = Screen::kCols;
    if (col < 1) col = 1;
    move(s.row() - 1, col - 1);
  }

  // Each run of cells that differ from shown_ goes to stdscr in one call.
  void DrawRow(const Screen& s, int r) {
    std::array<char32_t, Screen::kCols>& shown = shown_[r - 1];
    int c = 1;
    while (c <= Screen::kCols) {
      if (!redraw_all_ && shown[c - 1] == s.At(r, c)) {
        ++c;
        continue;
      }
      const int first = c;
      cchar_t run[Screen::kCols];
      for (; c <= Screen::kCols && (redraw_all_ || shown[c - 1] != s.At(r, c)); ++c) {
        shown[c - 1] = s.At(r, c);
        const wchar_t text[2] = {Visible(shown[c - 1]), L'\0'};
        setcchar(&run[c - first], text, A_NORMAL, pair_, nullptr);
      }
      mvadd_wchnstr(r - 1, first - 1, run, c - first);
    }
  }

  // The message word-wrapped to the window, followed by the current size.
  void DrawTooSmall() {
    std::wstring text = kTooSmall;
    text += L" Сейчас: " + std::to_wstring(COLS) + L"×" +
            std::to_wstring(LINES) + L".";
    text += leaving_ ? kTooSmallLeave : kTooSmallGoOn;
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

  // The window-size request and its answer.
  struct SizeState {
    bool asked = false;
    std::chrono::steady_clock::time_point asked_at;
    int asked_rows = 0, asked_cols = 0;
    bool granted = false;  // the terminal grew the window on request
    int rows_before = 0, cols_before = 0;
  };

  SCREEN* term_;
  short pair_ = 0;
  bool alternate_screen_ = true;
  bool too_small_ = false;
  bool redraw_all_ = true;  // stdscr was erased: the model's rows are not in it
  // The model's cells as last handed to stdscr.
  std::array<std::array<char32_t, Screen::kCols>, Screen::kRows> shown_{};
  bool leaving_ = false;  // waiting for the key that ends the run
  std::mbstate_t decoding_{};  // a character whose bytes are coming
  int pending_bytes_ = 0;
  bool ended_ = false;
  SizeState size_;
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

std::string TerminalTypeProblem() {
  const std::string how =
      " Укажите настоящий тип терминала (например, TERM=xterm-256color) или"
      " запустите потоковый режим, перенаправив ввод: toecalc < файл";
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    return "toecalc: переменная TERM не задана, показать экран нельзя." + how;
  }
  const std::string named = std::string("TERM=") + term;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return "toecalc: тип терминала " + named + " неизвестен (нет описания terminfo)." + how;
  }
  const bool addressable = HasCapability("cup");
  del_curterm(cur_term);
  if (!addressable) {
    return "toecalc: терминал " + named + " не умеет перемещать курсор, показать экран нельзя." + how;
  }
  return {};
}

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
