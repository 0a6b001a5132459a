// Whether a character shows: the access code is typed blind, so a character
// that shows nothing could never be checked by looking at what was typed.
#pragma once

namespace toecalc {

// False for the Unicode categories C (control, format, unassigned, private
// use, surrogate), the separators Z other than the space, every
// Default_Ignorable_Code_Point (the soft hyphen, the Hangul fillers, the
// variation selectors ...) and U+FFFD, which stands for a broken character.
// Natively from ICU's property tables; the WebAssembly build, which has no
// ICU, keeps a short list of the ignorable ranges beside its C library's
// classes.
bool IsVisibleChar(char32_t c);

}  // namespace toecalc
