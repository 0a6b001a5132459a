// The screen model is the truth: DrawModel paints it into stdscr and
// refresh() sends only what changed, so a typed digit costs a few dozen bytes.
#include "frontends/terminal_drawing.h"

#include <bitset>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

#include "frontends/terminal_curses.h"

namespace toecalc {
namespace {

constexpr short kPair = 1;

const wchar_t kTooSmall[] = L"Окно слишком мало: нужно не меньше 80×30.";
// Keys act on the hidden screen meanwhile: nothing typed is lost.
const wchar_t kTooSmallGoOn[] =
    L" Увеличьте окно: набранное сохраняется и появится на экране. Выход — Ctrl+C.";
const wchar_t kTooSmallLeave[] = L" Работа окончена: нажмите любую клавишу.";

// The cell as shown: the model only ever holds one-column characters of
// its own texts, but typed keys may be anything.
wchar_t Visible(char32_t ch) {
  const auto wc = static_cast<wchar_t>(ch);
  if (ch >= U' ' && ch < 0x7F) return wc;  // most cells: no need to ask the locale
  if (!std::iswprint(wc) || ::wcwidth(wc) != 1) return L'\uFFFD';
  return wc;
}

}  // namespace

void ScreenPainter::SetUpColours() {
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

void ScreenPainter::Erase() { redraw_all_ = true; }

// Only the rows that changed since the last call (a typed key changes
// one), and in them only the cells that differ from what stdscr holds:
// the library then has a cell or two to look at, not the whole screen.
void ScreenPainter::DrawModel(Screen& s) {
  const std::bitset<Screen::kRows> changed = s.TakeChangedRows();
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
void ScreenPainter::DrawRow(const Screen& s, int r) {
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

void ScreenPainter::DrawTooSmall(bool leaving) {
  std::wstring text = kTooSmall;
  text += L" Сейчас: " + std::to_wstring(COLS) + L"×" + std::to_wstring(LINES) + L".";
  text += leaving ? kTooSmallLeave : kTooSmallGoOn;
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

}  // namespace toecalc
