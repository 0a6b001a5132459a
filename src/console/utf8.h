// UTF-8 is for input and output only; inside, text is UTF-32.
#pragma once

#include <string>
#include <string_view>

namespace toecalc {

// Decodes UTF-8; an invalid byte becomes U+FFFD (one per byte).
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace toecalc
