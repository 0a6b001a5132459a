// Text as a JSON string, for what the page takes from the program.
#pragma once

#include <string>
#include <string_view>

namespace toecalc {

// Quoted, with quotes, backslashes and control characters escaped; UTF-8
// passes as it is.
std::string JsonString(std::string_view text);

}  // namespace toecalc
