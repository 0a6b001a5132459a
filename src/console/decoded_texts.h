// Program texts decoded once. The dialogs print the same few texts (prompts,
// headings) thousands of times in a run of operation 2 or 3; each is decoded
// from UTF-8 at its first print and found again by its address after that.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace toecalc {

class DecodedTexts {
 public:
  // The characters of `utf8`, valid until the next call. The bytes are
  // compared too, so that a text at a reused address (a temporary string)
  // is never taken for the one that was there before.
  std::u32string_view Get(std::string_view utf8);

 private:
  struct Entry {
    const char* data = nullptr;
    std::string bytes;
    std::u32string text;
  };
  // More than the texts of any one screen's loop.
  static constexpr std::size_t kEntries = 16;
  std::array<Entry, kEntries> entries_;
  std::size_t next_ = 0;  // the entry replaced next
};

}  // namespace toecalc
