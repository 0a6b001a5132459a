#include "console/utf8.h"

namespace toecalc {

std::u32string FromUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  auto next = [&] { return i < text.size() ? static_cast<unsigned char>(text[i++]) : -1; };
  auto unread = [&](int) { --i; };
  for (long cp = DecodeUtf8(next, unread); cp >= 0; cp = DecodeUtf8(next, unread)) {
    out.push_back(static_cast<char32_t>(cp));
  }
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
