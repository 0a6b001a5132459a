// Program texts are decoded once and found again by address: a text that
// changed in place, or another text at a reused address, must never come
// back as what was there before.
#include "console/decoded_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "console/utf8.h"

namespace toecalc {
namespace {

TEST(DecodedTextsTest, SameAddressDifferentBytesIsDecodedAfresh) {
  DecodedTexts texts;
  std::string buffer = "Ввод A(";
  EXPECT_EQ(texts.Get(buffer), U"Ввод A(");
  buffer[buffer.size() - 2] = 'B';  // same address, same length
  EXPECT_EQ(texts.Get(buffer), U"Ввод B(");
  buffer = "x";  // shorter, in the same storage
  EXPECT_EQ(texts.Get(buffer), U"x");
}

TEST(DecodedTextsTest, MoreTextsThanEntriesAllComeBackRight) {
  DecodedTexts texts;
  std::string pool[40];
  for (int i = 0; i < 40; ++i) pool[i] = "Ж" + std::to_string(i) + std::string(20, 'x');
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 40; i += (round + 1)) {
      EXPECT_EQ(texts.Get(pool[i]), FromUtf8(pool[i])) << i;
    }
  }
}

}  // namespace
}  // namespace toecalc
