// The texts of the screen without the blanks that pad them, for the records
// and the steps that quote them.
#pragma once

#include <string>
#include <string_view>

namespace toecalc {

// `text` without its leading and trailing blanks.
inline std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace toecalc
