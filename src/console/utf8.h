// UTF-8 is for input and output only; inside, text is UTF-32.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace toecalc {

constexpr char32_t kReplacementChar = 0xFFFD;

// What DecodeUtf8Checked gives for a sequence that is not UTF-8.
constexpr long kInvalidUtf8 = -2;

// Decodes one code point. `next()` yields the next byte or -1; a byte that
// cannot continue the sequence is handed to `unread(b)` to start the next
// one. An invalid sequence (a truncated one at the end of input too) gives
// kInvalidUtf8; the end of input gives -1.
template <class Next, class Unread>
long DecodeUtf8Checked(Next&& next, Unread&& unread) {
  const int b0 = next();
  if (b0 < 0) return -1;
  if (b0 < 0x80) return b0;
  int extra;
  long cp;
  long min;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return kInvalidUtf8;
  }
  for (int k = 0; k < extra; ++k) {
    const int b = next();
    if (b < 0 || (b & 0xC0) != 0x80) {
      if (b >= 0) unread(b);
      return kInvalidUtf8;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalidUtf8;
  return cp;
}

// The same with U+FFFD for an invalid sequence.
template <class Next, class Unread>
long DecodeUtf8(Next&& next, Unread&& unread) {
  const long cp = DecodeUtf8Checked(next, unread);
  return cp == kInvalidUtf8 ? kReplacementChar : cp;
}

// Writes the 1 to 4 bytes of `ch` at `out`; returns the end of them.
inline char* EncodeUtf8(char32_t ch, char* out) {
  if (ch < 0x80) {
    *out++ = static_cast<char>(ch);
  } else if (ch < 0x800) {
    *out++ = static_cast<char>(0xC0 | (ch >> 6));
    *out++ = static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (ch >> 12));
    *out++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (ch >> 18));
    *out++ = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

// Decodes UTF-8; an invalid sequence becomes U+FFFD.
std::u32string FromUtf8(std::string_view text);
// The same into `out` (replacing what it held), reusing its storage.
void FromUtf8(std::string_view text, std::u32string& out);
// Decodes UTF-8 into `out` (replacing what it held); false at the first
// invalid sequence. Room for every character is reserved first, so a caller
// that keeps a secret in `out` finds all of it there to wipe, also after a
// false.
bool FromUtf8Strict(std::string_view text, std::u32string& out);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace toecalc
