#include "access/access_code.h"

#include <locale.h>
#include <sodium.h>
#include <wchar.h>
#include <wctype.h>

#include "access/visible_char.h"
#include "console/utf8.h"

namespace toecalc {
namespace {

// What a key types: a printable character that takes room on the screen.
// Combining marks and zero-width characters take none; the terminal front
// end delivers them only as part of another character, if at all.
bool KeyCanType(char32_t c) {
  if (c < 0x20 || c == 0x7F) return false;
  if (c < 0x7F) return true;
  // The user's locale may be C; the classes are those of UTF-8 either way.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (utf8 == locale_t{}) return false;  // no way to tell: take ASCII only
  const locale_t previous = uselocale(utf8);
  const wchar_t wc = static_cast<wchar_t>(c);
  const bool ok = iswprint(static_cast<wint_t>(wc)) && wcwidth(wc) > 0;
  uselocale(previous);
  return ok;
}

bool IsBlank(char32_t c) {
  // iswspace leaves out the no-break spaces, which look just as blank.
  return c == U' ' || c == 0xA0 || c == 0x2007 || c == 0x202F ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x205F || c == 0x3000 || c == 0x1680;
}

}  // namespace

void Wipe(std::string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
  s.clear();
}

void Wipe(std::u32string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size() * sizeof(char32_t));
  s.clear();
}

std::optional<std::u32string> DecodeStrict(std::string_view text) {
  std::u32string out;
  if (FromUtf8Strict(text, out)) return out;
  Wipe(out);
  return std::nullopt;
}

CodeProblem CheckCode(std::string_view code) {
  std::optional<std::u32string> chars = DecodeStrict(code);
  if (!chars) return CodeProblem::kNotUtf8;
  CodeProblem problem = CodeProblem::kNone;
  // A decomposed letter shows as one character but is two: naming the mark
  // tells the user more than a wrong count would.
  for (char32_t c : *chars) {
    if (!IsVisibleChar(c)) {
      problem = CodeProblem::kInvisible;
    } else if (problem == CodeProblem::kNone && !KeyCanType(c)) {
      problem = CodeProblem::kUntypable;
    }
  }
  if (problem == CodeProblem::kNone && !chars->empty() &&
      (IsBlank(chars->front()) || IsBlank(chars->back()))) {
    problem = CodeProblem::kBlankAtEnd;
  }
  if (problem == CodeProblem::kNone && chars->size() != kAccessCodeLength) {
    problem = CodeProblem::kLength;
  }
  Wipe(*chars);
  return problem;
}

}  // namespace toecalc
