// Painting the console's screen model into the library's window, and the
// message shown instead while the window is too small.
#pragma once

#include <array>

#include "console/screen.h"

namespace toecalc {

class ScreenPainter {
 public:
  // Black on white (or, with NO_COLOR, the terminal's own colours) for the
  // whole window, which is erased.
  void SetUpColours();

  // The window was erased: the next DrawModel paints every cell.
  void Erase();

  // The rows of `s` that changed since the last call (every row after
  // Erase), then the cursor where the model has it.
  void DrawModel(Screen& s);

  // The message word-wrapped to the window, with its current size; `leaving`
  // says that any key now ends the run.
  void DrawTooSmall(bool leaving);

 private:
  void DrawRow(const Screen& s, int r);

  short pair_ = 0;
  bool redraw_all_ = true;  // the window was erased: the model's rows are not in it
  // The model's cells as last handed to the window.
  std::array<std::array<char32_t, Screen::kCols>, Screen::kRows> shown_{};
};

}  // namespace toecalc
