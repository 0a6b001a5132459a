#include "complex/show_complex_result.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/harness.h"

namespace toecalc {
namespace {

using testing::RunWithInput;

struct ResultCase {
  float x, y;
  float mod, deg;   // PolarMod and PolarArgDeg as stored
  const char* row;  // the result line
};

const ResultCase kResultCases[] = {
    {3, 4, 5, 53.130142f,
     "               F =  3.00000E+00 + j  4.00000E+00  =   5.00000E+00 e^j  53.130"},
    {3, -4, 5, -53.130142f,
     "               F =  3.00000E+00 - j  4.00000E+00  =   5.00000E+00 e^j -53.130"},
    {-3, 4, 5, 126.86986f,
     "               F = -3.00000E+00 + j  4.00000E+00  =   5.00000E+00 e^j 126.870"},
    // RectToPolar stores 233.13013 here: this routine rounds differently.
    {-3, -4, 5, 233.13014f,
     "               F = -3.00000E+00 - j  4.00000E+00  =   5.00000E+00 e^j 233.130"},
    // Positive real: the minus form, the angle -0 printed without a sign.
    {5, 0, 5, -0.0f,
     "               F =  5.00000E+00 - j  0.00000E+00  =   5.00000E+00 e^j   0.000"},
    // Negative real: the plus form and exactly 180 (RectToPolar: 179.99998).
    {-5, 0, 5, 180,
     "               F = -5.00000E+00 + j  0.00000E+00  =   5.00000E+00 e^j 180.000"},
    {1, -1, 1.4142135f, -45.000034f,
     "               F =  1.00000E+00 - j  1.00000E+00  =   1.41421E+00 e^j -45.000"},
    {-1, -1, 1.4142135f, 225.00003f,
     "               F = -1.00000E+00 - j  1.00000E+00  =   1.41421E+00 e^j 225.000"},
    // Next to the negative imaginary axis each point keeps its own side:
    // right of it -90 (a hair beyond, P is not pi), left of it 270.
    {1e-7f, -1, 1, -90.00006f,
     "               F =  1.00000E-07 - j  1.00000E+00  =   1.00000E+00 e^j -90.000"},
    {-1e-7f, -1, 1, 270.00006f,
     "               F = -1.00000E-07 - j  1.00000E+00  =   1.00000E+00 e^j 270.000"},
    {1e-3f, -1000, 1000, -90.000008f,
     "               F =  1.00000E-03 - j  1.00000E+03  =   1.00000E+03 e^j -90.000"},
    {1e-3f, -1, 1.0000005f, -89.942772f,
     "               F =  1.00000E-03 - j  1.00000E+00  =   1.00000E+00 e^j -89.943"},
    {0, 2, 2, 90, "               F = j  2.00000E+00 =  2.00000E+00 e^j 90"},
    {0, -2, 2, -90, "               F = - j  2.00000E+00  =   2.00000E+00  e^-j 90"},
    {0, 0, 0, 90, "               F = j  0.00000E+00 =  0.00000E+00 e^j0"},
};

TEST(ShowComplexResult, EveryCaseOfTheTable) {
  for (const ResultCase& c : kResultCases) {
    SCOPED_TRACE(::testing::Message() << c.x << " + j" << c.y);
    PolarState s;
    s.RectRe = c.x;
    s.RectIm = c.y;
    s.PolarArg = 7;  // not this routine's to touch
    auto r = RunWithInput("", [&](Console& con) {
      con.Line("left over from the dialog");
      ShowComplexResult(con, s, MenuConstants());
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(s.PolarMod, c.mod);
    EXPECT_EQ(s.PolarArgDeg, c.deg);
    EXPECT_EQ(std::signbit(s.PolarArgDeg), std::signbit(c.deg));
    EXPECT_EQ(s.PolarArg, 7);
    // Cleared first: three blank rows, the title, the space line, the result.
    const std::vector<std::string> screen(r.screen.begin(), r.screen.begin() + 7);
    const std::vector<std::string> want = {
        "", "", "", "                           Р Е З У Л Ь Т А Т  В Ы Ч И С Л Е Н И Й",
        "", c.row, ""};
    EXPECT_EQ(screen, want);
  }
}

TEST(ShowComplexResult, ModulusBeyondSingleRangeIsTheFaultStop) {
  PolarState s;
  s.RectRe = -3e38f;
  s.RectIm = 3e38f;
  auto r = RunWithInput("", [&](Console& con) { ShowComplexResult(con, s, MenuConstants()); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.fault.rfind("Overflow in module QUNDRAL  at address ", 0), 0u) << r.fault;
}

}  // namespace
}  // namespace toecalc
