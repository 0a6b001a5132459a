// The 80x30 screen model. Cells hold Unicode characters; every width counts
// characters. Rows 1-29 scroll, row 30 is never reached by ordinary output.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace toecalc {

class Screen;

// Told what leaves the screen, for the stream-mode transcript.
class ScreenSink {
 public:
  virtual ~ScreenSink() = default;
  // Row 1 is about to scroll off the top.
  virtual void RowScrolledOff(std::u32string_view row) = 0;
  // The screen is about to be cleared (or the program ends).
  virtual void ScreenCleared(const Screen& screen) = 0;
};

class Screen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 30;
  static constexpr int kScrollRows = 29;

  Screen();

  void SetSink(ScreenSink* sink) { sink_ = sink; }
  ScreenSink* sink() const { return sink_; }

  // Fills every cell with blanks, cursor to row 1, column 1.
  void Clear();
  void MoveCursor(int row, int col);

  // Writes one printable character at the cursor, wrapping first when the
  // cursor is past the end of its row.
  void Put(char32_t ch);
  void Write(std::u32string_view text);
  // Column 1 of the next row, scrolling rows 1-29 when needed.
  void LineEnd();
  // Rows 1-29 move up by one; row 29 becomes blank.
  void ScrollUp();

  int row() const { return row_; }
  int col() const { return col_; }
  bool past_end() const { return past_end_; }
  // Columns left on the cursor's row: 81 - col, or 0 past the end.
  int ColumnsLeft() const { return past_end_ ? 0 : kCols + 1 - col_; }

  char32_t At(int row, int col) const { return cells_[row - 1][col - 1]; }
  void SetCell(int row, int col, char32_t ch) { cells_[row - 1][col - 1] = ch; }
  // Places the cursor exactly (used by the line echo).
  void SetCursor(int row, int col, bool past_end);

  // The row with trailing blanks removed.
  std::u32string RowText(int row) const;
  // Index of the last row holding a non-blank character, 0 if none.
  int LastUsedRow() const;

 private:
  std::array<std::array<char32_t, kCols>, kRows> cells_;
  int row_ = 1;
  int col_ = 1;
  bool past_end_ = false;
  ScreenSink* sink_ = nullptr;
};

}  // namespace toecalc
