/*
 * Decides whether a character leaves a visible mark, by joining two tests: its general category
 * and its default-ignorable property. Each test is written twice, once on ICU's tables and once,
 * for WebAssembly, on the C library's classes and a range table. The preprocessor picks one pair,
 * and IsVisibleChar calls either in the same way.
 */
#include "access/visible_char.h"

#ifdef __EMSCRIPTEN__
#include <wctype.h>
#else
#include <unicode/uchar.h>
#endif

#include "console/utf8.h"

namespace toecalc {
namespace {

#ifdef __EMSCRIPTEN__
struct Range {
  char32_t first, last;
};
// Default_Ignorable_Code_Point, as Unicode 15 derives it.
constexpr Range kIgnorable[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

bool Ignorable(char32_t c) {
  for (const Range& r : kIgnorable) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

bool ShownByCategory(char32_t c) {
  if (c == U' ') return true;
  const auto wc = static_cast<wint_t>(c);
  if (iswspace(wc) || !iswprint(wc)) return false;
  // The no-break and other fixed-width spaces: iswspace leaves them out.
  if (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
      c == 0x205F || c == 0x3000) {
    return false;
  }
  return !(c >= 0xE000 && c <= 0xF8FF) && c < 0xF0000;  // private use
}
#else
bool Ignorable(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool ShownByCategory(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    // U+00A0 lands here as well and is refused; of the separators only the plain space U+0020
    // passes.
    case U_SPACE_SEPARATOR:
      return c == U' ';
    default:
      return true;
  }
}
#endif

}  // namespace

bool IsVisibleChar(char32_t c) {
  // Both tests are needed: in ICU's tables the Hangul filler U+3164 has a letter's category, so
  // only Ignorable refuses it.
  return c <= 0x10FFFF && c != kReplacementChar && ShownByCategory(c) && !Ignorable(c);
}

}  // namespace toecalc
