// Quotients of operation 1 against the table of
// tests/complex/division_reference.py: every divisor but 0 + j0 divides,
// and only a quotient beyond the single range stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <limits>
#include <vector>

#include "complex/complex_ops.h"
#include "numbers/fault.h"
#include "support/error_summary.h"

namespace toecalc {
namespace {

struct DivisionCase {
  float x1, y1, x2, y2;
  bool overflows;
  long double re, im;
};

const DivisionCase kDivisions[] = {
#include "complex/division_reference.inc"
};

TEST(ComplexDivision, AgreesWithTheReferenceTable) {
  std::vector<long double> errors;
  for (const DivisionCase& c : kDivisions) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x1 << " + j" << c.y1 << ") / (" << c.x2
                                      << " + j" << c.y2 << ")");
    ComplexOpsState s;
    s.SubCode = 4;
    s.X1 = c.x1;
    s.Y1 = c.y1;
    s.X2 = c.x2;
    s.Y2 = c.y2;
    try {
      ASSERT_TRUE(TwoNumberResult(s));
    } catch (const Fault& f) {
      EXPECT_TRUE(c.overflows) << FaultMessage(f.kind);
      EXPECT_EQ(f.kind, FaultKind::kOverflow);
      continue;
    }
    ASSERT_FALSE(c.overflows) << "no fault";
    const std::complex<long double> want(c.re, c.im);
    // Relative to the quotient, or to the smallest normal single for one
    // that underflows (it passes silently, to a subnormal single or 0).
    const long double error =
        std::abs(std::complex<long double>(s.Polar.RectRe, s.Polar.RectIm) - want) /
        std::max<long double>(std::abs(want), std::numeric_limits<float>::min());
    errors.push_back(error);
    EXPECT_LE(error, 2E-7L) << s.Polar.RectRe << " + j" << s.Polar.RectIm;
  }
  testing::RecordErrorSpread("relative_error", errors);
}

}  // namespace
}  // namespace toecalc
