// The elimination and back substitution of operation 3, without a console.
#include "linsys/complex_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numbers/arith.h"
#include "numbers/fault.h"

namespace toecalc {
namespace {

using Cx = std::complex<double>;

// Builds a system with the given coefficients (row-major, n x n) and right
// sides, as the dialog would after reading them.
ComplexSystem Make(int n, const std::vector<Cx>& coef, const std::vector<Cx>& rhs) {
  ComplexSystem s;
  AllocateComplexSystem(s, static_cast<float>(n));
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) {
      const Cx v = coef[(i - 1) * n + (k - 1)];
      s.a(i, k) = static_cast<float>(v.real());
      s.b(i, k) = static_cast<float>(v.imag());
    }
    s.C[i] = static_cast<float>(rhs[i - 1].real());
    s.D[i] = static_cast<float>(rhs[i - 1].imag());
  }
  return s;
}

// Right sides A·X computed in double from small whole numbers (exact).
std::vector<Cx> Times(int n, const std::vector<Cx>& coef, const std::vector<Cx>& x) {
  std::vector<Cx> rhs(n);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) rhs[i] += coef[i * n + k] * x[k];
  return rhs;
}

TEST(ComplexSystemSolve, OneEquationIsOneDivision) {
  // (4 + 2j) / (2 + 0j) and (1 + 1j) / (1 - 1j) = j
  ComplexSystem s = Make(1, {Cx(2, 0)}, {Cx(4, 2)});
  ASSERT_TRUE(SolveComplexSystem(s));
  EXPECT_EQ(s.C[1], 2.0f);
  EXPECT_EQ(s.D[1], 1.0f);
  EXPECT_EQ(s.SolMod[1], std::sqrt(5.0f));

  ComplexSystem t = Make(1, {Cx(1, -1)}, {Cx(1, 1)});
  ASSERT_TRUE(SolveComplexSystem(t));
  EXPECT_EQ(t.C[1], 0.0f);
  EXPECT_EQ(t.D[1], 1.0f);

  ComplexSystem zero = Make(1, {Cx(0, 0)}, {Cx(1, 1)});
  EXPECT_FALSE(SolveComplexSystem(zero));
}

// The singularity test compares a pivot with what was combined into it: a
// system of any scale is solved, and a column of zeros is not.
TEST(ComplexSystemSolve, SingularityTestIsFreeOfScale) {
  for (const float scale : {1E-20f, 1E-36f, 1E-44f, 1.0f, 1E20f, 1E38f}) {
    SCOPED_TRACE(scale);
    // Alone, the element meets the back-substitution test.
    ComplexSystem one = Make(1, {Cx(0, scale)}, {Cx(0, scale)});
    ASSERT_TRUE(SolveComplexSystem(one));
    EXPECT_EQ(one.C[1], 1.0f);
    EXPECT_EQ(one.D[1], 0.0f);
    // As the first pivot of two equations, it meets the elimination test.
    ComplexSystem two = Make(2, {Cx(scale, 0), Cx(0, 0), Cx(scale, 0), Cx(1, 0)},
                             {Cx(scale, 0), Cx(scale, 0)});
    ASSERT_TRUE(SolveComplexSystem(two));
    EXPECT_EQ(two.C[1], 1.0f);
    EXPECT_EQ(two.C[2], 0.0f);
  }
  ComplexSystem zero = Make(2, {Cx(0, 0), Cx(1, 0), Cx(0, 0), Cx(1, 0)}, {1, 1});
  EXPECT_FALSE(SolveComplexSystem(zero));
}

// Partial pivoting: the row with the largest element at or below the
// diagonal becomes the pivot row, the first of equals, so the diagonal row
// stays whenever it is among the largest.
TEST(ComplexSystemSolve, PivotRowIsTheLargest) {
  struct Case {
    Cx diagonal;
    Cx below;
    bool exchanged;
  };
  for (const Case c : {Case{Cx(0.5f, 0), 1, true}, Case{Cx(0, -0.999f), Cx(0, 1), true},
                       Case{Cx(0.6, 0.8), Cx(0, -1), false}, Case{Cx(0.6, 0.8), 1.01, true},
                       Case{1, 1, false}, Case{Cx(2, 0), Cx(1, 1), false}}) {
    SCOPED_TRACE(::testing::Message() << c.diagonal << " over " << c.below);
    ComplexSystem s = Make(2, {c.diagonal, Cx(1, 0), c.below, Cx(-1, 0)},
                           {c.diagonal + 1.0, c.below - 1.0});
    ASSERT_TRUE(SolveComplexSystem(s));
    const Cx pivot = c.exchanged ? c.below : c.diagonal;
    EXPECT_EQ(s.a(1, 1), static_cast<float>(pivot.real()));
    EXPECT_EQ(s.b(1, 1), static_cast<float>(pivot.imag()));
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(s.C[i], 1, 1E-6);
      EXPECT_NEAR(s.D[i], 0, 1E-6);
    }
  }
}

// [[d, 1], [1, 1]] X = (1 + d, 2), condition number about 2.6, X = (1, 1):
// without the exchange a small d leaves nothing of X(1).
TEST(ComplexSystemSolve, SmallPivotOfAWellConditionedSystem) {
  for (const float d : {1E-5f, 1E-7f, 1E-8f, 1E-12f, 1E-18f, 9E-19f}) {
    SCOPED_TRACE(d);
    ComplexSystem s = Make(2, {Cx(d, 0), 1, 1, 1}, {Cx(1 + d, 0), 2});
    ASSERT_TRUE(SolveComplexSystem(s));
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(s.C[i], 1, 1E-6) << "X(" << i << ")";
      EXPECT_NEAR(s.D[i], 0, 1E-6) << "X(" << i << ")";
    }
  }
}

// A system built from a chosen solution X: the right-hand sides are A·X.
struct KnownCase {
  const char* name;
  int n;
  std::vector<Cx> coef;
  std::vector<Cx> x;
};

void ExpectSolves(const KnownCase& c) {
  SCOPED_TRACE(c.name);
  ComplexSystem s = Make(c.n, c.coef, Times(c.n, c.coef, c.x));
  ASSERT_TRUE(SolveComplexSystem(s));
  for (int i = 1; i <= c.n; ++i) {
    const Cx want = c.x[i - 1];
    EXPECT_NEAR(s.C[i], want.real(), 1E-5) << "X(" << i << ")";
    EXPECT_NEAR(s.D[i], want.imag(), 1E-5) << "X(" << i << ")";
    EXPECT_NEAR(s.SolMod[i], std::abs(want), 1E-5) << "X(" << i << ")";
  }
}

TEST(ComplexSystemSolve, ZeroPivotIsExchangedWithTheLargestRowBelow) {
  const std::vector<KnownCase> cases = {
      {"swap 2x2", 2, {0, 1, 1, 0}, {Cx(3, -1), Cx(2, 1)}},
      // Row 3, the largest in column 1, is taken.
      {"largest row", 3, {0, 1, 0, Cx(9E-19f, 0), 0, 1, Cx(0, 2), 0, 0},
       {Cx(1, 1), Cx(-2, 0), Cx(0, 5)}},
      // The zero pivot appears only after the first column is eliminated.
      {"second column", 3, {1, 1, 0, 1, 1, 1, 0, 1, 1}, {Cx(1, 0), Cx(2, -1), Cx(-3, 4)}},
  };
  for (const KnownCase& c : cases) ExpectSolves(c);
  // A column of zeros: unsolvable.
  ComplexSystem s = Make(3, {0, 1, 0, 0, 0, 1, 0, 1, 1}, {1, 1, 1});
  EXPECT_FALSE(SolveComplexSystem(s));
}

// Equations written in units far apart are solved; an exactly singular
// system of Gaussian integers, whose rounding leaves a small pivot, is not.
TEST(ComplexSystemSolve, RowsOfDifferentScale) {
  const std::vector<KnownCase> cases = {
      {"1E7 times the first row", 2, {1E7, 1E7, 0, 1}, {1, 1}},
      // Nodal equations, the third in units 1E8 smaller.
      {"nodal", 3, {2, -1, 0, -1, 2, -1, 0, -1E-8, 2E-8}, {0.75, 0.5, 0.25}},
      // Mesh equations, the first times 1E8.
      {"mesh", 2, {Cx(1E9, 5E8), Cx(0, -5E8), Cx(0, -5), Cx(20, -3)},
       {Cx(0.7344, -0.3392), Cx(0.056, 0.192)}},
  };
  for (const KnownCase& c : cases) ExpectSolves(c);
  ComplexSystem singular = Make(3,
                                {Cx(-13, 2), Cx(24, -7), Cx(-4, -3),    //
                                 Cx(11, 21), Cx(-20, -37), Cx(-15, -3),  //
                                 Cx(-16, -10), Cx(34, 15), Cx(-4, -10)},
                                {Cx(-8, -11), Cx(-15, -2), Cx(-15, 2)});
  EXPECT_FALSE(SolveComplexSystem(singular));
}

TEST(ComplexSystemSolve, KnownSolutions) {
  const std::vector<KnownCase> cases = {
      {"3x3", 3,
       {Cx(4, 1), Cx(1, -1), Cx(0, 2),  //
        Cx(1, 0), Cx(5, 2), Cx(-1, 1),  //
        Cx(2, -1), Cx(0, 1), Cx(6, 0)},
       {Cx(1, 2), Cx(-1, 1), Cx(3, 0)}},
      {"3x3 purely imaginary diagonal", 3,
       {Cx(0, 3), Cx(1, 0), Cx(0, 0),  //
        Cx(1, 0), Cx(0, -4), Cx(1, 1),  //
        Cx(0, 0), Cx(1, 1), Cx(0, 5)},
       {Cx(0, 0), Cx(-2, -3), Cx(7, -1)}},
      {"4x4", 4,
       {Cx(10, 1), Cx(2, 0), Cx(0, -1), Cx(1, 1),   //
        Cx(1, -2), Cx(8, 0), Cx(2, 2), Cx(0, 0),    //
        Cx(0, 1), Cx(-1, 1), Cx(9, -3), Cx(2, 0),   //
        Cx(3, 0), Cx(0, 0), Cx(1, -1), Cx(7, 2)},
       {Cx(1, -1), Cx(0, 2), Cx(-3, 0), Cx(2, 5)}},
      // A small first pivot in a well-conditioned system (condition
      // number about 9): row 2 is exchanged in.
      {"5x5 small first pivot", 5,
       {Cx(1E-8f, 0), Cx(1, 2), Cx(-2, 1), Cx(0, 1), Cx(2, 2),  //
        Cx(1, 1), Cx(-1, 3), Cx(2, 0), Cx(1, -2), Cx(0, -1),    //
        Cx(2, -3), Cx(0, 2), Cx(1, 1), Cx(-3, 0), Cx(1, 2),     //
        Cx(-1, 0), Cx(2, 1), Cx(0, -2), Cx(3, 1), Cx(1, -1),    //
        Cx(1, 2), Cx(-2, -1), Cx(1, 3), Cx(2, 0), Cx(-1, 1)},
       {Cx(1, 0), Cx(-1, 2), Cx(0, 1), Cx(2, -1), Cx(1, 1)}},
      // Two exchanges: row 2 for the tiny first pivot, then row 3 for the
      // element 1E-9 that the first elimination leaves in column 2.
      {"3x3 two exchanges", 3,
       {Cx(1E-9f, 0), Cx(2E-9f, 0), 1,  //
        1, 1, 0,                        //
        0, 1, 1},
       {Cx(1, 0), Cx(0, 2), Cx(-1, 1)}},
  };
  for (const KnownCase& c : cases) ExpectSolves(c);
}

TEST(ComplexSystemSolve, ArraysAreZeroFilledUpToTheLimit) {
  ComplexSystem s;
  AllocateComplexSystem(s, 127);
  EXPECT_EQ(s.R, 127);
  EXPECT_EQ(s.A.size(), 128u * 128u);
  EXPECT_EQ(s.SolMod.size(), 128u);
  for (float v : s.B) ASSERT_EQ(v, 0.0f);

  ComplexSystem big;
  try {
    AllocateComplexSystem(big, 128);
    ADD_FAILURE() << "N = 128 was allocated";
  } catch (const Fault& f) {
    EXPECT_EQ(f.kind, FaultKind::kSubscriptOutOfRange);
  }
  try {
    AllocateComplexSystem(big, 40000);
    ADD_FAILURE() << "N = 40000 was allocated";
  } catch (const Fault& f) {
    EXPECT_EQ(f.kind, FaultKind::kOverflow);
  }
}

TEST(ComplexSystemSolve, WellConditionedSystemOfTheLargestSize) {
  const int n = 127;
  std::vector<Cx> coef(n * n), x(n);
  for (int i = 0; i < n; ++i) {
    x[i] = Cx(i % 7 - 3, i % 5 - 2);
    for (int k = 0; k < n; ++k)
      coef[i * n + k] = i == k ? Cx(4 * n, 1) : Cx((i + 2 * k) % 3 - 1, (i * k) % 3 - 1);
  }
  ComplexSystem s = Make(n, coef, Times(n, coef, x));
  ASSERT_TRUE(SolveComplexSystem(s));
  for (int i = 1; i <= n; ++i) {
    EXPECT_NEAR(s.C[i], x[i - 1].real(), 1E-4) << i;
    EXPECT_NEAR(s.D[i], x[i - 1].imag(), 1E-4) << i;
  }
}

}  // namespace
}  // namespace toecalc
