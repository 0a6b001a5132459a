// Shows a typed line on the screen model the way typing shows it. Shared by
// the front ends so that terminal and stream mode leave the same screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace toecalc {

// The character shown for a typed one: TAB as a blank, other control
// characters as U+FFFD.
char32_t ShownChar(char32_t typed);

class LineEcho {
 public:
  // Anchors the echo at the cursor: the typed text starts there.
  explicit LineEcho(Screen& screen);

  // Writes `text` from the anchor (wrapping, scrolling rows 1-29 when it runs
  // past row 29), blanks what a longer earlier text left behind, and puts
  // the cursor on character `cursor`.
  void Show(std::u32string_view text, std::size_t cursor);

  // After Enter: column 1 of the row after the last row holding the prompt
  // and the text (text ending exactly in column 80 leaves no empty row).
  void Finish();

  // After the break key: the cursor right after the typed text.
  void CursorToEnd();

 private:
  // Linear cell index (0-based over rows 1-29) of character i of the text.
  long CellOf(std::size_t i) const;
  void ScrollForCell(long cell);
  void PlaceCursor(long cell);

  Screen& screen_;
  long start_;           // cell of the first typed character
  int prompt_row_;       // the row the prompt ended on
  std::size_t shown_ = 0;  // length of the text currently on the screen
};

}  // namespace toecalc
