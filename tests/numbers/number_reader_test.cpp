#include "numbers/number_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace toecalc {
namespace {

struct Case {
  std::u32string line;
  ReadStatus status;
  float value;  // compared bit for bit when status is kOk
};

std::u32string Repeat(char32_t c, std::size_t n) { return std::u32string(n, c); }

const float kDenormMin = std::numeric_limits<float>::denorm_min();
const float kAboveOne = std::nextafter(1.0f, 2.0f);

// 2^-150, exactly half of the smallest denormal, and 1 + 2^-24, exactly half
// way between 1 and the next float: both ties go to the even neighbour.
const std::u32string kHalfDenormMin =
    U"7.00649232162408535461864791644958065640130970938257885878534141944895"
    U"541342930300743319094181060791015625E-46";
const std::u32string kHalfAboveOne = U"1.000000059604644775390625";

std::string Show(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\u{" + std::to_string(static_cast<std::uint32_t>(c)) + "}";
    }
  }
  return out.size() > 80 ? out.substr(0, 80) + "..." : out;
}

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("line \"" + Show(c.line) + "\"");
    const ReadResult r = ReadNumber(c.line);
    ASSERT_EQ(r.status, c.status);
    if (c.status == ReadStatus::kOk) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(r.value),
                std::bit_cast<std::uint32_t>(c.value))
          << "got " << r.value << ", want " << c.value;
    }
  }
}

constexpr ReadStatus kOk = ReadStatus::kOk;
constexpr ReadStatus kRedo = ReadStatus::kRedo;
constexpr ReadStatus kOverflow = ReadStatus::kOverflow;

TEST(NumberReader, ReadsDecimalNumbersWithBlanksAnywhere) {
  Check({
      {U"", kOk, 0.0f},
      {U"  \t  ", kOk, 0.0f},
      {U"  -1.5e2  ", kOk, -150.0f},
      {U"1 000", kOk, 1000.0f},
      {U"1 2", kOk, 12.0f},
      {U"\t1\t2\t3\t", kOk, 123.0f},
      {U"- 1 . 5 E - 2", kOk, -0.015f},
      {U"+7", kOk, 7.0f},
      {U".5", kOk, 0.5f},
      {U"5.", kOk, 5.0f},
      {U"-.25", kOk, -0.25f},
      {U"007.500", kOk, 7.5f},
      {U"1D3", kOk, 1000.0f},
      {U"1d-3", kOk, 0.001f},
      {U"2.5E+1", kOk, 25.0f},
      {U"4e0", kOk, 4.0f},
      {U"-0", kOk, -0.0f},
      {U"-0.000E7", kOk, -0.0f},
  });
}

TEST(NumberReader, RoundsToTheNearestFloat) {
  Check({
      {U"0.1", kOk, 0.1f},
      {U"2.00000001", kOk, 2.0f},
      {U"16777217", kOk, 16777216.0f},  // tie, even neighbour below
      {U"16777219", kOk, 16777220.0f},  // tie, even neighbour above
      {kHalfAboveOne, kOk, 1.0f},
      {kHalfAboveOne + U"1", kOk, kAboveOne},
      // Digits far beyond any that the conversion keeps still decide a tie.
      {kHalfAboveOne + Repeat(U'0', 400), kOk, 1.0f},
      {kHalfAboveOne + Repeat(U'0', 400) + U"1", kOk, kAboveOne},
      {U"3.4028235E38", kOk, FLT_MAX},
      {U"-3.40282356E38", kOk, -FLT_MAX},  // just below the half way to 2^128
      {U"1.17549435E-38", kOk, FLT_MIN},
  });
}

TEST(NumberReader, UnderflowIsSilentOverflowIsReported) {
  Check({
      {U"1e39", kOverflow, 0.0f},
      {U"-1e39", kOverflow, 0.0f},
      // Above the half way between FLT_MAX and 2^128: rounds out of range.
      {U"3.4028236E38", kOverflow, 0.0f},
      {U"0.001E41", kOk, 1e38f},
      {U"1e-50", kOk, 0.0f},
      {U"-1e-50", kOk, -0.0f},
      {U"1.4E-45", kOk, kDenormMin},
      {U"1E-40", kOk, 1e-40f},
      {U"7E-46", kOk, 0.0f},
      {kHalfDenormMin, kOk, 0.0f},
      {U"7.1E-46", kOk, kDenormMin},
      {U"-7.1E-46", kOk, -kDenormMin},
  });
}

TEST(NumberReader, ExponentsAndMantissasOfAnyLength) {
  Check({
      {U"1E0000000000000000000000002", kOk, 100.0f},
      {U"1E99999999999999999", kOverflow, 0.0f},
      {U"1E" + Repeat(U'9', 1000), kOverflow, 0.0f},
      {U"1E-99999999999", kOk, 0.0f},
      {U"-1E-" + Repeat(U'9', 1000), kOk, -0.0f},
      {U"0E99999999999999", kOk, 0.0f},
      {Repeat(U'0', 10000) + U"1", kOk, 1.0f},
      {U"0." + Repeat(U'0', 10000) + U"1E10001", kOk, 1.0f},
      {U"1" + Repeat(U'0', 10000) + U"E-10000", kOk, 1.0f},
      {U"1" + Repeat(U'0', 39), kOverflow, 0.0f},
      {Repeat(U' ', 100000), kOk, 0.0f},
  });
}

TEST(NumberReader, AnythingElseOnTheLineIsRedo) {
  Check({
      {U"12abc", kRedo, 0},
      {U"1,5", kRedo, 0},
      {U"1.2.3", kRedo, 0},
      {U"..5", kRedo, 0},
      {U".", kRedo, 0},
      {U"-", kRedo, 0},
      {U"+", kRedo, 0},
      {U"E5", kRedo, 0},
      {U"-.E5", kRedo, 0},
      {U"1E", kRedo, 0},
      {U"1E+", kRedo, 0},
      {U"1E5.0", kRedo, 0},
      {U"1E2E3", kRedo, 0},
      {U"1EE2", kRedo, 0},
      {U"+-1", kRedo, 0},
      {U"--1", kRedo, 0},
      {U"1-", kRedo, 0},
      {U"1e-", kRedo, 0},
      {U"1x", kRedo, 0},
      {U"&H10", kRedo, 0},
      {U"\uFFFD", kRedo, 0},
      {U"1\uFFFD", kRedo, 0},
      {U"1\x01", kRedo, 0},
      {U"1\n", kRedo, 0},
      {U"1\r", kRedo, 0},
      {U"1\u00A0" U"2", kRedo, 0},  // a no-break space is not a blank
      {U"\uFF11", kRedo, 0},        // a full-width digit is not a digit
      {U"\u22121", kRedo, 0},       // nor is the minus sign character a sign
      {Repeat(U'1', 300) + U"x", kRedo, 0},
      // A typed NUL is a character like any other, never the end of the line.
      {std::u32string(1, U'\0'), kRedo, 0},
      {std::u32string(U"1\0", 2), kRedo, 0},
      {std::u32string(U"- \0", 3), kRedo, 0},
      {std::u32string(U"1e\0", 3), kRedo, 0},
      {std::u32string(U"1e5 \0", 5), kRedo, 0},
  });
}

}  // namespace
}  // namespace toecalc
