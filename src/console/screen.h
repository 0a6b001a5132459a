// The 80x30 screen model. Cells hold Unicode characters; every width counts
// characters. Rows 1-29 scroll, row 30 is never reached by ordinary output.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace toecalc {

class Screen;

// Told what leaves the screen, for the transcript (stream mode's output, the
// --transcript file).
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

  // Writes printable characters at the cursor, wrapping first whenever the
  // cursor is past the end of its row.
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

  char32_t At(int row, int col) const { return Cells(row)[col - 1]; }
  void SetCell(int row, int col, char32_t ch) {
    Cells(row)[col - 1] = ch;
    MarkChanged(row);
  }
  // Places the cursor exactly (used by the line echo).
  void SetCursor(int row, int col, bool past_end);

  // The row with trailing blanks removed: a view of the cells, valid until
  // the screen next changes.
  std::u32string_view RowText(int row) const;
  // Index of the last row holding a non-blank character, 0 if none.
  int LastUsedRow() const;

  // The rows whose cells changed since the last call (bit r - 1 for row r),
  // so that a front end redraws only those; the cursor is not counted.
  std::bitset<kRows> TakeChangedRows() {
    const std::bitset<kRows> rows(changed_);
    changed_ = 0;
    return rows;
  }

 private:
  using Row = std::array<char32_t, kCols>;
  // Rows 1-29 are a ring that starts at rows_[top_], so that scrolling,
  // which happens at nearly every typed line, moves no cells.
  Row& Cells(int row) { return rows_[Slot(row)]; }
  const Row& Cells(int row) const { return rows_[Slot(row)]; }
  int Slot(int row) const {
    return row > kScrollRows ? row - 1 : (top_ + row - 1) % kScrollRows;
  }

  std::array<Row, kRows> rows_;
  // Bit r - 1 for row r; a plain mask, set at every write of a cell.
  static constexpr std::uint32_t kAllRows = (1u << kRows) - 1;
  static constexpr std::uint32_t kScrollArea = (1u << kScrollRows) - 1;
  void MarkChanged(int row) { changed_ |= 1u << (row - 1); }

  int top_ = 0;
  std::uint32_t changed_ = kAllRows;
  int row_ = 1;
  int col_ = 1;
  bool past_end_ = false;
  ScreenSink* sink_ = nullptr;
};

}  // namespace toecalc
