// Typed angles of operation 1 against the table of
// tests/complex/angle_reference.py: 360 degrees or more act as their
// remainder modulo 360; smaller angles as ever.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "complex/complex_ops.h"
#include "shell/constants.h"
#include "support/error_summary.h"

namespace toecalc {
namespace {

using Cx = std::complex<long double>;

// One typed modulus and angle in degrees, with a separate expected result for each path, since
// their rounding differs: code 1 stores the radians as single before cos and sin, the input path
// does not. For 2 at 30 degrees the imaginary parts are 0.99999928 and 0.99999934.
struct ReferenceCase {
  float Z, A;
  long double code1_re, code1_im, input_re, input_im;
};

const ReferenceCase kReference[] = {
#include "complex/angle_reference.inc"
};

// Distance in the complex plane over the wanted modulus, so a part near zero is not judged alone.
// The wanted value must not be 0 + j0.
long double RelativeError(float re, float im, long double want_re, long double want_im) {
  const Cx want(want_re, want_im);
  return std::abs(Cx(re, im) - want) / std::abs(want);
}

TEST(ComplexAngles, AgreeWithTheReferenceTable) {
  const Constants k = MenuConstants();
  std::vector<long double> errors;
  for (const ReferenceCase& c : kReference) {
    SCOPED_TRACE(::testing::Message() << c.Z << " at " << c.A);
    ComplexOpsState s;
    s.Z = c.Z;
    s.A = c.A;
    ExponentialToAlgebraic(s, k);
    errors.push_back(RelativeError(s.Polar.RectRe, s.Polar.RectIm, c.code1_re, c.code1_im));
    EXPECT_LE(errors.back(), 1E-7L) << s.Polar.RectRe << " + j" << s.Polar.RectIm;
    // Takes the angle from the row: ExponentialToAlgebraic has overwritten s.A with radians.
    const RectParts z = PolarToRect(c.Z, TypedRadians(c.A, k));
    errors.push_back(RelativeError(z.re, z.im, c.input_re, c.input_im));
    EXPECT_LE(errors.back(), 1E-7L) << z.re << " + j" << z.im;
  }
  // Two errors per row, both paths in one spread; EXPECT_LE lets rows over the limit count too.
  testing::RecordErrorSpread("relative_error", errors);
}

}  // namespace
}  // namespace toecalc
