// sh, ch and th of operation 4 against the table of
// tests/special/hyperbolic_reference.py (mpmath, 25 digits).
#include "special/hyperbolic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numbers/fault.h"
#include "support/error_summary.h"

namespace toecalc {
namespace {

using Cx = std::complex<long double>;

enum class HyperbolicOutcome { kValue, kOverflow };

struct HyperbolicCase {
  float a, b;
  HyperbolicOutcome outcome;
  long double sh_re, sh_im, ch_re, ch_im, th_re, th_im;
};

// Each value within 2E-6 of its modulus; sh or ch beyond the single range
// is "Overflow"; th never overflows.
TEST(HyperbolicValues, AgreeWithTheReferenceTable) {
  // The generated table names the outcomes bare; the Bessel table's
  // outcomes, in the same test program, have names of their own.
  using enum HyperbolicOutcome;
  static const HyperbolicCase kHyperbolicValues[] = {
#include "special/hyperbolic_reference.inc"
  };
  std::vector<long double> errors;
  for (const HyperbolicCase& c : kHyperbolicValues) {
    SCOPED_TRACE(::testing::Message() << "a = " << c.a << ", b = " << c.b);
    HyperbolicValues v;
    try {
      v = Hyperbolic(c.a, c.b);
    } catch (const Fault& f) {
      EXPECT_EQ(c.outcome, kOverflow) << FaultMessage(f.kind);
      EXPECT_EQ(f.kind, FaultKind::kOverflow);
      continue;
    }
    ASSERT_EQ(c.outcome, kValue) << "no fault";
    const struct {
      const char* name;
      Cx got, want;
    } values[] = {{"sh", Cx(v.ShRe, v.ShIm), Cx(c.sh_re, c.sh_im)},
                  {"ch", Cx(v.ChRe, v.ChIm), Cx(c.ch_re, c.ch_im)},
                  {"th", Cx(v.ThRe, v.ThIm), Cx(c.th_re, c.th_im)}};
    for (const auto& value : values) {
      const long double error = std::abs(value.got - value.want) / std::abs(value.want);
      errors.push_back(error);
      EXPECT_LE(error, 2E-6L) << value.name << " = " << value.got << ", want " << value.want;
    }
  }
  testing::RecordErrorSpread("relative_error", errors);
}

}  // namespace
}  // namespace toecalc
