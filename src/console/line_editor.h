// The line editor of InputReal as a state changed by small edit operations.
// It does no I/O: a front end feeds it keys and then echoes its text.
#pragma once

#include <cstddef>
#include <string>

namespace toecalc {

struct LineEditor {
  static constexpr std::size_t kMaxLength = 255;

  std::u32string text;
  std::size_t cursor = 0;  // index into text, 0..text.size()
  bool insert_mode = false;  // overwrite by default

  // Types a character at the cursor. Returns false (the front end beeps)
  // when the key would make the line longer than kMaxLength.
  bool Type(char32_t ch);
  void Backspace();
  void Delete();
  void Left();
  void Right();
  void Home();
  void End();
  void ToggleInsert();
};

}  // namespace toecalc
