// The one UTF-8 decoder: lenient (U+FFFD for what is not UTF-8) for the
// keyboard and the texts, strict for the access code.
#include "console/utf8.h"

#include <gtest/gtest.h>

namespace toecalc {
namespace {

struct StrictCase {
  const char* what;
  std::string bytes;
  bool valid;
  std::u32string lenient;  // what FromUtf8 makes of it
};

const StrictCase kCases[] = {
    {"Cyrillic and Latin", "Aэ1", true, U"Aэ1"},
    {"a U+FFFD typed as such", "\xEF\xBF\xBD", true, U"\uFFFD"},
    {"four bytes", "\xF0\x9F\x99\x82", true, U"\U0001F642"},
    {"truncated at the end", "a\xD1", false, U"a\uFFFD"},
    {"a lead byte before a plain one", "\xD1" "b", false, U"\uFFFDb"},
    {"a lone continuation byte", "\x8F", false, U"\uFFFD"},
    {"overlong", "\xC0\xAF", false, U"\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", false, U"\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, U"\uFFFD"},
};

TEST(Utf8, StrictRefusesWhatLenientReplaces) {
  for (const StrictCase& c : kCases) {
    SCOPED_TRACE(c.what);
    std::u32string strict = U"left over";
    EXPECT_EQ(FromUtf8Strict(c.bytes, strict), c.valid);
    if (c.valid) {
      EXPECT_EQ(strict, c.lenient);
    }
    EXPECT_EQ(FromUtf8(c.bytes), c.lenient);
  }
}

}  // namespace
}  // namespace toecalc
