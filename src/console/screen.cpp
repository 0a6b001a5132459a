/*
 * Models the screen as rows of cells with a cursor, reporting to the sink what is about to vanish
 * before the cells are blanked. Filling a row to its edge only sets past_end_; the wrap, and any
 * scroll, waits for the next character or LineEnd.
 */
#include "console/screen.h"

#include <algorithm>

namespace toecalc {

Screen::Screen() {
  for (auto& row : rows_) row.fill(U' ');
}

void Screen::Clear() {
  if (sink_ != nullptr) sink_->ScreenCleared(*this);
  for (auto& row : rows_) row.fill(U' ');
  top_ = 0;
  changed_ = kAllRows;
  SetCursor(1, 1, false);
}

void Screen::MoveCursor(int row, int col) {
  SetCursor(std::clamp(row, 1, kRows), std::clamp(col, 1, kCols), false);
}

void Screen::SetCursor(int row, int col, bool past_end) {
  row_ = row;
  col_ = col;
  past_end_ = past_end;
}

// A row segment at a time.
void Screen::Write(std::u32string_view text) {
  while (!text.empty()) {
    if (past_end_) LineEnd();
    // From column 75 there is room for 6: an 8-character text fills the row, wraps, and leaves 2
    // on the next.
    const std::size_t room = static_cast<std::size_t>(kCols + 1 - col_);
    const std::size_t n = std::min(room, text.size());
    std::copy_n(text.data(), n, Cells(row_).begin() + (col_ - 1));
    MarkChanged(row_);
    text.remove_prefix(n);
    if (n == room) {
      col_ = kCols;
      past_end_ = true;
    } else {
      col_ += static_cast<int>(n);
    }
  }
}

void Screen::LineEnd() {
  past_end_ = false;
  col_ = 1;
  if (row_ >= kScrollRows) {
    ScrollUp();
    row_ = kScrollRows;
  } else {
    ++row_;
  }
}

void Screen::ScrollUp() {
  if (sink_ != nullptr) sink_->RowScrolledOff(RowText(1));
  // Row 1 becomes the blank row 29.
  Cells(1).fill(U' ');
  // With top_ at 0, row 1 is slot 0; once top_ is 1, slot 0 answers to row 29.
  top_ = (top_ + 1) % kScrollRows;
  changed_ |= kScrollArea;
}

std::u32string_view Screen::RowText(int row) const {
  const Row& cells = Cells(row);
  std::size_t len = kCols;
  while (len > 0 && cells[len - 1] == U' ') --len;
  return {cells.data(), len};
}

int Screen::LastUsedRow() const {
  for (int r = kRows; r >= 1; --r) {
    if (!RowText(r).empty()) return r;
  }
  return 0;
}

}  // namespace toecalc
