#include "frontends/terminal_size.h"

#include <string>

#include "console/screen.h"
#include "frontends/terminal_caps.h"
#include "frontends/terminal_curses.h"

namespace toecalc {
namespace {

// A resize this soon after a size request is taken as the terminal's answer.
constexpr auto kSizeAnswerTime = std::chrono::seconds(1);

// The standard window-size request (rows, columns), which many terminal
// emulators honour and the others ignore.
std::string SizeRequest(int rows, int cols) {
  return "\033[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

bool WindowIsFullSize() { return LINES == Screen::kRows && COLS == Screen::kCols; }

}  // namespace

bool WindowTooSmall() { return LINES < Screen::kRows || COLS < Screen::kCols; }

void SizeRequests::AskForFullSize() {
  asked_ = true;
  asked_at_ = std::chrono::steady_clock::now();
  asked_rows_ = LINES;
  asked_cols_ = COLS;
  SendToTerminal(SizeRequest(Screen::kRows, Screen::kCols));
}

void SizeRequests::Resized() {
  const bool answer = asked_ && WindowIsFullSize() &&
                      std::chrono::steady_clock::now() - asked_at_ < kSizeAnswerTime;
  granted_ = answer;
  if (answer) {
    rows_before_ = asked_rows_;
    cols_before_ = asked_cols_;
  }
  asked_ = false;
}

void SizeRequests::GiveBack() const {
  if (granted_ && WindowIsFullSize()) SendToTerminal(SizeRequest(rows_before_, cols_before_));
}

}  // namespace toecalc
