/*
 * Converts between UTF-8 bytes and UTF-32 text with the header's one-code-point routines: both
 * decoders walk their input through two lambdas sharing an index, and encoding goes character by
 * character through AppendUtf8.
 */
#include "console/utf8.h"

namespace toecalc {

void FromUtf8(std::string_view text, std::u32string& out) {
  // No text has more characters than bytes.
  out.resize(text.size());
  std::size_t i = 0;
  std::size_t n = 0;
  auto next = [&] { return i < text.size() ? static_cast<unsigned char>(text[i++]) : -1; };
  // The decoder hands back only the byte it has just taken, so i is at least 1 here and stepping
  // back is enough.
  auto unread = [&](int) { --i; };
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {  // most of every text: blanks, digits, Latin letters
      out[n++] = byte;
      ++i;
    } else {
      out[n++] = static_cast<char32_t>(DecodeUtf8(next, unread));
    }
  }
  // A two-byte é sized out to 2 but advanced n only to 1; the surplus is cut here.
  out.resize(n);
}

bool FromUtf8Strict(std::string_view text, std::u32string& out) {
  out.clear();
  out.reserve(text.size());
  std::size_t i = 0;
  auto next = [&] { return i < text.size() ? static_cast<unsigned char>(text[i++]) : -1; };
  auto unread = [&](int) { --i; };
  while (i < text.size()) {
    const long cp = DecodeUtf8Checked(next, unread);
    if (cp == kInvalidUtf8) return false;
    out.push_back(static_cast<char32_t>(cp));
  }
  return true;
}

std::u32string FromUtf8(std::string_view text) {
  std::u32string out;
  FromUtf8(text, out);
  return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
  char bytes[4];
  out.append(bytes, EncodeUtf8(ch, bytes));
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

}  // namespace toecalc
