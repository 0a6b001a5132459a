// The window's size: too small for the screen, and the standard request to
// grow it (CSI 8;rows;cols t), with the earlier size asked back at the end
// where the terminal granted it.
#pragma once

#include <chrono>

namespace toecalc {

// The library's window is smaller than the 80x30 screen.
bool WindowTooSmall();

class SizeRequests {
 public:
  // Asks the terminal to make the window 80x30.
  void AskForFullSize();

  // The window changed: by the terminal's answer to the request (then the
  // earlier size is given back at the end), or by the user (then it is
  // theirs and stays).
  void Resized();

  // At the end: the earlier size back, where the window is as granted.
  void GiveBack() const;

 private:
  bool asked_ = false;
  std::chrono::steady_clock::time_point asked_at_;
  int asked_rows_ = 0, asked_cols_ = 0;
  bool granted_ = false;  // the terminal grew the window on request
  int rows_before_ = 0, cols_before_ = 0;
};

}  // namespace toecalc
