// The production formats against the independent reference model, over a
// fixed stride of float bit patterns; the full sweep of every float is the
// on-demand program fuzz/formats_exhaustive.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "numbers/formats.h"
#include "support/format_reference.h"

namespace toecalc {
namespace {

// A prime stride visits every exponent and scatters over the mantissas:
// about 300,000 patterns.
constexpr std::uint64_t kStride = 14327;

template <typename F>
void ForStrideFloats(F&& check) {
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += kStride) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (std::isfinite(value)) check(value);
  }
  for (float value : {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, 0.0f, -0.0f})
    check(value);
}

// The digit arithmetic of the reference against the C library's exact
// printing of the same value as a double (exact for every float).
TEST(FormatReferenceTest, ExactExpansionAgreesWithPrintf) {
  ForStrideFloats([](float value) {
    std::vector<char> buf(400);
    std::snprintf(buf.data(), buf.size(), "%.160f", std::fabs(double(value)));
    std::string text = buf.data();
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    ASSERT_EQ(reference::ExactText(value), text) << std::hexfloat << value;
  });
}

struct Row {
  const char* picture;  // nullptr: free format
  float value;
  const char* text;
};

// The published examples: the reference must reproduce them before it can
// judge anything.
TEST(FormatReferenceTest, ReferenceReproducesTheExamples) {
  const Row rows[] = {
      {nullptr, 0.0f, " 0 "},           {nullptr, -0.0f, " 0 "},
      {nullptr, 5.0f, " 5 "},           {nullptr, -2.5f, "-2.5 "},
      {nullptr, 0.5f, " .5 "},          {nullptr, -0.5f, "-.5 "},
      {nullptr, 1.0f / 3, " .3333333 "}, {nullptr, 2.0f / 3, " .6666667 "},
      {nullptr, 123.456f, " 123.456 "}, {nullptr, 1234567.0f, " 1234567 "},
      {nullptr, 12345678.0f, " 1.234568E+07 "}, {nullptr, 10000000.0f, " 1E+07 "},
      {nullptr, 0.0000001f, " .0000001 "}, {nullptr, 0.00000015f, " 1.5E-07 "},
      {nullptr, 0.00012345f, " 1.2345E-04 "}, {nullptr, 0.01f, " .01 "},
      {"##.#####^^^^", 0.0f, " 0.00000E+00"}, {"##.#####^^^^", -0.0f, " 0.00000E+00"},
      {"##.#####^^^^", 123.456f, " 1.23456E+02"}, {"##.#####^^^^", -0.5f, "-5.00000E-01"},
      {"##.#####^^^^", 9999.9996f, " 1.00000E+04"},
      {"####.###", 0.0f, "   0.000"},     {"####.###", 0.5f, "   0.500"},
      {"####.###", -0.5f, "  -0.500"},    {"####.###", 0.05f, "   0.050"},
      {"####.###", -12.5f, " -12.500"},   {"####.###", 1234.5678f, "1234.568"},
      {"####.###", 0.0005f, "   0.001"},  {"####.###", 0.0004f, "   0.000"},
      {"####.###", -0.0001f, "  -0.000"}, {"####.###", -0.0f, "   0.000"},
      {"####.###", 12345.6f, "%12345.600"}, {"####.###", -1234.5f, "%-1234.500"},
      {"####.###", 123456789.0f, "% 123.457E+06"}, {"####.##", 123.456f, " 123.46"},
      {"#####.##", 9999.9996f, "10000.00"}, {"#####.##", 123456789.0f, "%123456792.00"},
      {"#####.###", -123.456f, " -123.456"},
  };
  for (const Row& r : rows) {
    const std::string got =
        r.picture ? reference::Picture(r.picture, r.value) : reference::Free(r.value);
    EXPECT_EQ(got, r.text) << (r.picture ? r.picture : "free") << " of " << r.value;
  }
}

TEST(FormatReferenceTest, ProductionMatchesReferenceOverAStrideOfFloats) {
  int mismatches = 0;
  ForStrideFloats([&](float value) {
    if (mismatches > 20) return;
    const std::string want = reference::Free(value);
    const std::string got = FreeFormat(value);
    if (got != want) {
      ++mismatches;
      ADD_FAILURE() << "free format of " << reference::ExactText(value) << " (bits 0x"
                    << std::hex << std::bit_cast<std::uint32_t>(value) << "): got '" << got
                    << "', want '" << want << "'";
    }
    for (std::string_view picture : reference::kPictures) {
      const std::string pwant = reference::Picture(picture, value);
      const std::string pgot = PictureFormat(picture, value);
      if (pgot != pwant) {
        ++mismatches;
        ADD_FAILURE() << picture << " of " << reference::ExactText(value) << " (bits 0x"
                      << std::hex << std::bit_cast<std::uint32_t>(value) << "): got '" << pgot
                      << "', want '" << pwant << "'";
      }
    }
  });
}

// Whole numbers (the labels of every screen) have a path of their own in the
// free format; across its edges (seven digits, 1E+07, the neighbours of a
// whole value) it must give the reference's text.
TEST(FormatReferenceTest, WholeNumbersMatchTheReference) {
  std::vector<float> values;
  for (int i = 1; i <= 20000; ++i) values.push_back(float(i));
  for (int i = 20000; i <= 11'000'000; i += 997) values.push_back(float(i));
  for (float edge : {9999999.0f, 10000000.0f, 10000001.0f, 16777216.0f, 1e8f, 1e10f}) {
    values.push_back(edge);
  }
  int mismatches = 0;
  for (float whole : values) {
    for (float v : {whole, -whole, std::nextafter(whole, 0.0f), std::nextafter(whole, 1e30f)}) {
      for (float value : {v, -v}) {
        const std::string want = reference::Free(value);
        const std::string got = FreeFormat(value);
        if (got != want && ++mismatches <= 20) {
          ADD_FAILURE() << "free format of " << reference::ExactText(value) << ": got '" << got
                        << "', want '" << want << "'";
        }
      }
    }
  }
}

}  // namespace
}  // namespace toecalc
