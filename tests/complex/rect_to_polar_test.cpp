#include "complex/rect_to_polar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numbers/fault.h"

namespace toecalc {
namespace {

struct PolarCase {
  float re, im;
  float mod;  // PolarHypot and PolarMod alike
  float arg;  // NAN: not checked
  float deg;
};

// The angle convention: right of the imaginary axis about -90 to 90
// degrees, left of it 90 to about 270, each point on its own side. P is the
// literal 3.14159, so the axes give 89.999992 and 179.99998, not 90 and
// 180, and next to the negative imaginary axis the degrees pass -90 on the
// right and 270 on the left by a hair.
const PolarCase kPolarCases[] = {
    {0, 0, 0, 1.5707951f, 89.999992f},  // zero: the positive imaginary axis
    {0, 2, 2, 1.5707951f, 89.999992f},
    {0, -2, 2, -1.5707951f, -89.999992f},
    {3, 0, 3, 0, 0},
    {-3, 0, 3, 3.1415901f, 179.99998f},  // through the P-plus branch
    {1, 1, 1.4142135f, 0.78539819f, 45.000034f},
    {1, -1, 1.4142135f, -0.78539819f, -45.000034f},
    {-1, 1, 1.4142135f, 2.3561919f, 134.99995f},
    {-1, -1, 1.4142135f, 3.9269884f, 225.00003f},  // positive, not -135
    {-3, -4, 5, NAN, 233.13013f},  // the result screen's own routine gives 233.13014
    {3, 4, 5, 0.92729521f, 53.130142f},
    {1e-7f, -1, 1, NAN, -90.00006f},  // right of the negative imaginary axis
    {1e-6f, -1, 1, NAN, -90.000008f},
    {-1e-7f, -1, 1, NAN, 270.00003f},  // left of it
    {-1e-6f, -1, 1, NAN, 270},
    {1e-3f, -1, 1.0000005f, NAN, -89.942772f},
};

TEST(RectToPolar, EdgeCaseTable) {
  const Constants k = MenuConstants();
  for (const PolarCase& c : kPolarCases) {
    SCOPED_TRACE(::testing::Message() << c.re << " + j" << c.im);
    PolarState s;
    s.RectRe = c.re;
    s.RectIm = c.im;
    RectToPolar(s, k);
    EXPECT_EQ(s.PolarHypot, c.mod);
    EXPECT_EQ(s.PolarMod, c.mod);
    if (!std::isnan(c.arg)) {
      EXPECT_EQ(s.PolarArg, c.arg);
    }
    EXPECT_EQ(s.PolarArgDeg, c.deg);
    // The inputs are left as they were, and a second call gives the same.
    EXPECT_EQ(s.RectRe, c.re);
    EXPECT_EQ(s.RectIm, c.im);
    PolarState again = s;
    RectToPolar(again, k);
    EXPECT_EQ(again.PolarArg, s.PolarArg);
    EXPECT_EQ(again.PolarArgDeg, s.PolarArgDeg);
  }
}

TEST(RectToPolar, ModulusBeyondSingleRangeIsOverflow) {
  PolarState s;
  s.RectRe = 3e38f;
  s.RectIm = 3e38f;
  try {
    RectToPolar(s, MenuConstants());
    FAIL() << "no fault";
  } catch (const Fault& f) {
    EXPECT_EQ(f.kind, FaultKind::kOverflow);
  }
}

}  // namespace
}  // namespace toecalc
