// The elimination of operation 3 against the table of
// tests/linsys/complex_system_reference.py: solutions to 25 digits by exact
// rational elimination, and the systems that are singular.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "linsys/complex_system.h"
#include "support/error_summary.h"

namespace toecalc {
namespace {

struct ReferenceCase {
  const char* name;
  int n;
  std::vector<float> coef;  // re, im of each coefficient, row by row
  std::vector<float> rhs;   // re, im of each right-hand side
  bool solvable;
  std::vector<long double> x;  // re, im of each unknown
};

const ReferenceCase kReference[] = {
#include "linsys/complex_system_reference.inc"
};

ComplexSystem Load(const ReferenceCase& c) {
  ComplexSystem s;
  AllocateComplexSystem(s, static_cast<float>(c.n));
  for (int i = 1; i <= c.n; ++i) {
    for (int k = 1; k <= c.n; ++k) {
      const std::size_t at = 2 * static_cast<std::size_t>((i - 1) * c.n + (k - 1));
      s.a(i, k) = c.coef[at];
      s.b(i, k) = c.coef[at + 1];
    }
    s.C[i] = c.rhs[2 * (i - 1)];
    s.D[i] = c.rhs[2 * (i - 1) + 1];
  }
  return s;
}

// Every solvable system within 1E-6 of the largest unknown (their condition
// numbers are at most about 60), every singular one declared unsolvable.
TEST(ComplexSystemReference, SolvesOrRefusesAsTheTableSays) {
  std::vector<long double> errors;
  for (const ReferenceCase& c : kReference) {
    SCOPED_TRACE(c.name);
    ComplexSystem s = Load(c);
    const bool solved = SolveComplexSystem(s);
    ASSERT_EQ(solved, c.solvable);
    if (!solved) continue;
    long double largest = 0;
    long double worst = 0;
    for (int i = 1; i <= c.n; ++i) {
      const std::complex<long double> want(c.x[2 * (i - 1)], c.x[2 * (i - 1) + 1]);
      largest = std::max(largest, std::abs(want));
      worst = std::max(worst, std::abs(std::complex<long double>(s.C[i], s.D[i]) - want));
    }
    errors.push_back(worst / largest);
    EXPECT_LE(worst, 1E-6L * largest);
  }
  testing::RecordErrorSpread("relative_error", errors);
}

}  // namespace
}  // namespace toecalc
