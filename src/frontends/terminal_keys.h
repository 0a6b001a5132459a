// Keys as the terminal library delivers them, turned into the editor's keys;
// characters decoded from the terminal's bytes in the locale's encoding.
#pragma once

#include <cwchar>

#include "frontends/key_frontend.h"

namespace toecalc {

inline constexpr wint_t kCtrlL = 12;
inline constexpr wint_t kCtrlZ = 26;
inline constexpr wint_t kReplacement = 0xFFFD;

// A function key (KEY_LEFT ..., or an extended code such as Ctrl+Home).
Key FunctionKey(wint_t code);

// A character typed (Ctrl+C, Enter and Backspace among them).
Key CharacterKey(wint_t wc);

// Editing keys as the common terminals send them, for when TERM names a
// terminal other than the one in use: terminfo's own bindings come first.
void DefineCommonKeys();

// Characters decoded here from the bytes getch gives, rather than by
// get_wch: a broken sequence gives one U+FFFD and the byte or key that broke
// it counts as itself.
class KeyDecoder {
 public:
  // As get_wch: OK and a character, KEY_CODE_YES and a function key
  // (KEY_RESIZE among them), or ERR (a sequence begun goes on after it).
  int Next(wint_t* wc);

 private:
  int BrokenSequence(int c, wint_t* wc);

  std::mbstate_t decoding_{};  // a character whose bytes are coming
  int pending_bytes_ = 0;
};

}  // namespace toecalc
