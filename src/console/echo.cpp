/*
 * Maps a typed line onto screen cells by linear index, so wrapping follows from dividing by kCols.
 * Show redraws the whole text from start_ and leaves its length in shown_, which the next Show,
 * Finish and CursorToEnd rely on.
 */
#include "console/echo.h"

#include <algorithm>

namespace toecalc {

namespace {
constexpr long kCols = Screen::kCols;
int RowOf(long cell) { return static_cast<int>(cell / kCols) + 1; }
int ColOf(long cell) { return static_cast<int>(cell % kCols) + 1; }
}  // namespace

char32_t ShownChar(char32_t typed) {
  if (typed == U'\t') return U' ';
  if (typed < 0x20 || typed == 0x7F || (typed >= 0x80 && typed < 0xA0)) return 0xFFFD;
  return typed;
}

// row() counts from 1, so row * kCols is already the next row's first cell: past the end of row 5,
// start_ is 400, which is row 6, column 1.
LineEcho::LineEcho(Screen& screen) : screen_(screen), prompt_row_(screen.row()) {
  // Past the end of a row, the first typed character goes to the next row.
  start_ = screen.past_end() ? static_cast<long>(screen.row()) * kCols
                             : (screen.row() - 1) * kCols + (screen.col() - 1);
}

long LineEcho::CellOf(std::size_t i) const { return start_ + static_cast<long>(i); }

void LineEcho::ScrollForCell(long cell) {
  // Stops before start_ would turn negative; start_, cell and prompt_row_ shift together to stay
  // on the same characters.
  while (RowOf(cell) > Screen::kScrollRows && start_ >= kCols) {
    screen_.ScrollUp();
    start_ -= kCols;
    cell -= kCols;
    --prompt_row_;
  }
}

void LineEcho::PlaceCursor(long cell) {
  screen_.SetCursor(RowOf(cell), ColOf(cell), false);
}

void LineEcho::Show(std::u32string_view text, std::size_t cursor) {
  // cursor + 1 makes room for the cursor's own cell and keeps extent at least 1, so extent - 1
  // cannot wrap.
  const std::size_t extent = std::max({text.size(), shown_, cursor + 1});
  ScrollForCell(CellOf(extent - 1));
  for (std::size_t i = 0; i < std::max(text.size(), shown_); ++i) {
    const long cell = CellOf(i);
    screen_.SetCell(RowOf(cell), ColOf(cell), i < text.size() ? ShownChar(text[i]) : U' ');
  }
  shown_ = text.size();
  PlaceCursor(CellOf(cursor));
}

void LineEcho::Finish() {
  const int last_row = shown_ > 0 ? RowOf(CellOf(shown_ - 1)) : prompt_row_;
  screen_.SetCursor(last_row, Screen::kCols, true);
  screen_.LineEnd();
}

void LineEcho::CursorToEnd() {
  // Right after the last typed character, or after the "? " when none.
  const long last = shown_ > 0 ? CellOf(shown_ - 1) : start_ - 1;
  // Nothing lies right of the last column, so the past-end state stands in for it.
  if (ColOf(last) == Screen::kCols) {
    screen_.SetCursor(RowOf(last), Screen::kCols, true);
  } else {
    screen_.SetCursor(RowOf(last), ColOf(last) + 1, false);
  }
}

}  // namespace toecalc
