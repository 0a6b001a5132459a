// A front end that delivers single keys (the terminal, and scripted keys in
// tests): the console runs the line editor over them.
#pragma once

#include "console/frontend.h"

namespace toecalc {

enum class KeyKind {
  kChar, kEnter, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kInsert,
  kBreak,  // Ctrl+C
  kOther,  // any other key (counts as a key press, edits nothing)
};

struct Key {
  KeyKind kind = KeyKind::kOther;
  char32_t ch = 0;  // for kChar
};

class KeyFrontend : public Frontend {
 public:
  std::u32string ReadLine() override;
  std::u32string ReadKeys(int n) override;

 protected:
  // Blocks until the next key. Throws InputEnded when there will be none.
  virtual Key NextKey() = 0;
  // A refused key.
  virtual void Beep() {}
};

}  // namespace toecalc
