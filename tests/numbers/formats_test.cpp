#include "numbers/formats.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace toecalc {
namespace {

struct FormatCase {
  const char* picture;  // nullptr: free format
  float value;
  const char* text;
};

// Values are float literals: each row formats the stored single, not the decimal typed.
const FormatCase kCases[] = {
    // Free format: sign position, no zero before the point, one trailing blank.
    {nullptr, 0.0f, " 0 "},
    {nullptr, -0.0f, " 0 "},
    {nullptr, 5.0f, " 5 "},
    {nullptr, -2.5f, "-2.5 "},
    {nullptr, 0.5f, " .5 "},
    {nullptr, -0.5f, "-.5 "},
    {nullptr, 1.0f / 3.0f, " .3333333 "},
    {nullptr, 2.0f / 3.0f, " .6666667 "},
    {nullptr, 123.456f, " 123.456 "},
    {nullptr, 1234567.0f, " 1234567 "},
    {nullptr, 12345678.0f, " 1.234568E+07 "},
    {nullptr, 10000000.0f, " 1E+07 "},
    {nullptr, 0.0000001f, " .0000001 "},
    {nullptr, 0.00000015f, " 1.5E-07 "},
    {nullptr, 0.00012345f, " 1.2345E-04 "},
    // Rounding of the 16-digit expansion: 0.01 is 0.009999999776..., 1E-5 is
    // 9.999999747e-6 and 1E-8 is 9.999999939e-9; the carry changes the length
    // and, for 1E-8, the notation.
    {nullptr, 0.01f, " .01 "},
    {nullptr, 0.00001f, " .00001 "},
    {nullptr, 0.00000001f, " 1E-08 "},
    {nullptr, 1048576.5f, " 1048577 "},  // a tie rounds away from zero
    {nullptr, 1200.0f, " 1200 "},        // zeros before the point are kept
    {nullptr, FLT_MAX, " 3.402823E+38 "},
    {nullptr, -FLT_MAX, "-3.402823E+38 "},
    {nullptr, std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},

    // Exponent picture.
    {"##.#####^^^^", 0.0f, " 0.00000E+00"},
    {"##.#####^^^^", -0.0f, " 0.00000E+00"},
    {"##.#####^^^^", 123.456f, " 1.23456E+02"},
    {"##.#####^^^^", -0.5f, "-5.00000E-01"},
    {"##.#####^^^^", 9999.9996f, " 1.00000E+04"},
    {"##.#####^^^^", 9.999995f, " 1.00000E+01"},  // 9.999995231: carry into the exponent
    {"##.#####^^^^", FLT_MAX, " 3.40282E+38"},
    {"##.#####^^^^", -FLT_MAX, "-3.40282E+38"},
    {"##.#####^^^^", std::numeric_limits<float>::denorm_min(), " 1.40130E-45"},

    // Fixed pictures.
    {"####.###", 0.0f, "   0.000"},
    {"####.###", -0.0f, "   0.000"},
    {"####.###", 0.5f, "   0.500"},
    {"####.###", -0.5f, "  -0.500"},
    {"####.###", 0.05f, "   0.050"},
    {"####.###", -12.5f, " -12.500"},
    {"####.###", 1234.5678f, "1234.568"},
    {"####.###", 0.0005f, "   0.001"},   // 5.0000002e-4: half away from zero
    {"####.###", 0.0004f, "   0.000"},
    {"####.###", -0.0005f, "  -0.001"},
    {"####.###", -0.0001f, "  -0.000"},  // rounds to zero, keeps its sign
    {"####.###", 0.0009995f, "   0.001"},  // every digit lies below the last decimal
    {"####.###", 999.9995f, "1000.000"},   // 999.99951171875: carry, still fits
    {"####.###", 9999.9996f, "%10000.000"},  // carry makes it too wide
    {"####.###", 12345.6f, "%12345.600"},
    {"####.###", -1234.5f, "%-1234.500"},  // the sign takes the last position
    {"####.###", 123456789.0f, "% 123.457E+06"},
    {"####.###", -123456789.0f, "%-123.457E+06"},
    {"####.###", FLT_MAX, "% 340.282E+36"},
    {"####.###", -std::numeric_limits<float>::denorm_min(), "  -0.000"},
    {"####.##", 123.456f, " 123.46"},
    {"####.##", 9999.995f, "%10000.00"},  // 9999.9951171875
    {"#####.##", 9999.9996f, "10000.00"},
    {"#####.##", 123456789.0f, "%123456792.00"},  // held as 123456792
    {"#####.##", 1234567890.0f, "% 1234.57E+06"},  // one digit beyond the "%" width
    {"#####.###", -123.456f, " -123.456"},
    {"#####.###", 99999.5f, "99999.500"},
};

TEST(FormatsTest, ExamplesAndEdgeCases) {
  for (const FormatCase& c : kCases) {
    std::string got = c.picture ? PictureFormat(c.picture, c.value) : FreeFormat(c.value);
    EXPECT_EQ(got, c.text) << (c.picture ? c.picture : "free") << " of " << c.value;
  }
}

// Stores are checked, so these never reach a screen, but they must not crash or loop.
TEST(FormatsTest, NonFiniteValuesGiveAShortMarker) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(FreeFormat(nan), " NaN ");
  EXPECT_EQ(FreeFormat(-inf), "-Inf ");
  EXPECT_EQ(PictureFormat("##.#####^^^^", inf), " Inf");
  EXPECT_EQ(PictureFormat("####.###", nan), " NaN");
}

}  // namespace
}  // namespace toecalc
