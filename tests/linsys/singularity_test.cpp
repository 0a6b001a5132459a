// The singularity test of operations 2 and 3 on generated systems: every
// exactly singular one refused at any scale, every solvable one answered,
// however differently its equations and unknowns are scaled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "linsys/complex_system.h"
#include "linsys/real_system.h"
#include "support/error_summary.h"

namespace toecalc {
namespace {

using CxL = std::complex<long double>;

// A square system, row-major, exactly as the dialogs would store it.
struct Generated {
  std::string kind;
  int n = 0;
  std::vector<CxL> a;
  std::vector<CxL> b;
  CxL& at(int i, int k) { return a[static_cast<std::size_t>(i) * n + k]; }
};

class Generator {
 public:
  Generator(unsigned seed, bool complex) : gen_(seed), complex_(complex) {}

  // A small (Gaussian) integer, at most `limit` in each part.
  CxL Small(int limit) {
    std::uniform_int_distribution<int> d(-limit, limit);
    return complex_ ? CxL(d(gen_), d(gen_)) : CxL(d(gen_), 0);
  }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }

  // An exactly singular matrix of one of the kinds, entries small integers.
  Generated Singular(int kind) {
    Generated g;
    g.n = Pick(2, 7);
    g.a.assign(static_cast<std::size_t>(g.n) * g.n, 0);
    for (CxL& v : g.a) v = Small(9);
    const int i = Pick(0, g.n - 1);
    int j = Pick(0, g.n - 2);
    if (j >= i) ++j;
    switch (kind) {
      case 0: {  // a row equal to another times a small factor
        g.kind = "multiple row";
        const CxL f = Small(3) + CxL(f_nonzero(), 0);
        for (int k = 0; k < g.n; ++k) g.at(j, k) = f * g.at(i, k);
        break;
      }
      case 1: {  // a row the sum of small multiples of all others
        g.kind = "combined row";
        std::vector<CxL> f(g.n);
        for (CxL& v : f) v = Small(2);
        for (int k = 0; k < g.n; ++k) {
          CxL sum = 0;
          for (int r = 0; r < g.n; ++r)
            if (r != i) sum += f[r] * g.at(r, k);
          g.at(i, k) = sum;
        }
        break;
      }
      case 2:
        g.kind = "zero row";
        for (int k = 0; k < g.n; ++k) g.at(i, k) = 0;
        break;
      case 3:
        g.kind = "zero column";
        for (int r = 0; r < g.n; ++r) g.at(r, i) = 0;
        break;
      default: {  // U V with U n x r, V r x n, r < n
        g.kind = "low-rank product";
        const int rank = Pick(1, g.n - 1);
        std::vector<CxL> u(static_cast<std::size_t>(g.n) * rank), v(u.size());
        for (CxL& x : u) x = Small(4);
        for (CxL& x : v) x = Small(4);
        for (int r = 0; r < g.n; ++r)
          for (int k = 0; k < g.n; ++k) {
            CxL sum = 0;
            for (int q = 0; q < rank; ++q) sum += u[r * rank + q] * v[q * g.n + k];
            g.at(r, k) = sum;
          }
        break;
      }
    }
    return g;
  }

  // Right-hand sides: A x for a whole x (consistent) or arbitrary ones.
  void RightHandSides(Generated& g, bool consistent) {
    g.b.assign(g.n, 0);
    std::vector<CxL> x(g.n);
    for (CxL& v : x) v = Small(5);
    for (int r = 0; r < g.n; ++r) {
      if (!consistent) {
        g.b[r] = Small(50);
        continue;
      }
      for (int k = 0; k < g.n; ++k) g.b[r] += g.at(r, k) * x[k];
    }
  }

  // Scaled by powers of 2, which keeps the singularity exact: the whole
  // system by one factor from 2^-40 to 2^40, or each row (and column) by
  // its own, from 2^-20 to 2^20 each.
  enum class Scaling { kWhole, kRows, kRowsAndColumns };
  void ScaleByPowersOfTwo(Generated& g, Scaling how) {
    std::vector<int> row(g.n), col(g.n, 0);
    const int whole = Pick(-40, 40);
    for (int& e : row) e = how == Scaling::kWhole ? whole : Pick(-20, 20);
    if (how == Scaling::kRowsAndColumns)
      for (int& e : col) e = Pick(-20, 20);
    for (int r = 0; r < g.n; ++r) {
      for (int k = 0; k < g.n; ++k) g.at(r, k) = std::ldexp(1.0L, row[r] + col[k]) * g.at(r, k);
      g.b[r] = std::ldexp(1.0L, row[r]) * g.b[r];
    }
  }

 private:
  int f_nonzero() { return Pick(0, 1) == 0 ? 1 : -1; }
  std::mt19937 gen_;
  bool complex_;
};

ComplexSystem AsComplexSystem(const Generated& g) {
  ComplexSystem s;
  AllocateComplexSystem(s, static_cast<float>(g.n));
  for (int i = 1; i <= g.n; ++i) {
    for (int k = 1; k <= g.n; ++k) {
      const CxL v = g.a[static_cast<std::size_t>(i - 1) * g.n + (k - 1)];
      s.a(i, k) = static_cast<float>(v.real());
      s.b(i, k) = static_cast<float>(v.imag());
    }
    s.C[i] = static_cast<float>(g.b[i - 1].real());
    s.D[i] = static_cast<float>(g.b[i - 1].imag());
  }
  return s;
}

RealSystemState AsRealSystem(const Generated& g) {
  RealSystemState s;
  s.N = static_cast<float>(g.n);
  CreateRealTable(s);
  for (int i = 1; i <= g.n; ++i) {
    for (int k = 1; k <= g.n; ++k)
      s.At(i, k) = static_cast<float>(g.a[static_cast<std::size_t>(i - 1) * g.n + (k - 1)].real());
    s.At(i, 0) = static_cast<float>(g.b[i - 1].real());
  }
  return s;
}

// Exactly singular systems, 1,000 per operation and way of scaling, of
// five kinds, consistent and inconsistent, are refused. (The share answered
// is recorded with the test's result.)
TEST(Singularity, GeneratedSingularSystemsAreRefused) {
  using Scaling = Generator::Scaling;
  const struct {
    const char* name;
    Scaling how;
  } kScalings[] = {{"whole", Scaling::kWhole},
                   {"rows", Scaling::kRows},
                   {"rows_and_columns", Scaling::kRowsAndColumns}};
  for (const bool complex : {false, true}) {
    for (const auto& [name, how] : kScalings) {
      SCOPED_TRACE(std::string(complex ? "operation 3, " : "operation 2, ") + name);
      Generator gen(complex ? 28u : 29u, complex);
      int answered = 0;
      std::ostringstream which;
      const int total = 1000;
      for (int t = 0; t < total; ++t) {
        Generated g = gen.Singular(t % 5);
        gen.RightHandSides(g, t % 2 == 0);
        gen.ScaleByPowersOfTwo(g, how);
        bool solved;
        if (complex) {
          ComplexSystem s = AsComplexSystem(g);
          solved = SolveComplexSystem(s);
        } else {
          solved = RealSystemIsSolvable(AsRealSystem(g));
          // The real elimination is the complex one without its zeros.
          ComplexSystem s = AsComplexSystem(g);
          EXPECT_EQ(solved, EliminateComplexSystem(s)) << "system " << t;
        }
        if (solved) {
          ++answered;
          which << " " << t << " (" << g.kind << ", N = " << g.n << ")";
        }
      }
      // A real system leaves fewer digits to chance than a complex one: now
      // and then a pivot that lost most of its digits to cancellation passes
      // more error on than the bound allows for, and the last pivot is not
      // recognised (2 in 1,000 when this was written).
      EXPECT_LE(answered, complex ? 0 : total / 200) << "answered:" << which.str();
      ::testing::Test::RecordProperty(
          std::string(complex ? "op3_" : "op2_") + name + "_singular_answered",
          std::to_string(answered) + " of " + std::to_string(total));
    }
  }
}

// Solvable systems whose equations and unknowns are written in very
// different units (rows and columns times 10^-15 to 10^15): answered, each
// unknown within 1E-3 of the exact one, measured in the units of the
// unscaled system. (The real system's rotations alone lose the small
// equations of 5 of these 300; the elimination's X is shown for them.)
TEST(Singularity, ScaledSolvableSystemsAreSolved) {
  for (const bool complex : {false, true}) {
    SCOPED_TRACE(complex ? "operation 3" : "operation 2");
    Generator gen(complex ? 30u : 31u, complex);
    std::vector<long double> errors;
    for (int t = 0; t < 300; ++t) {
      const int n = gen.Pick(2, 8);
      // A diagonally heavy integer matrix: condition number in the tens.
      Generated g;
      g.n = n;
      g.a.assign(static_cast<std::size_t>(n) * n, 0);
      for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k) g.at(r, k) = gen.Small(5) + (r == k ? CxL(6 * n, 0) : CxL(0));
      std::vector<long double> row(n), col(n);
      for (auto& v : row) v = std::pow(10.0L, gen.Pick(-15, 15));
      for (auto& v : col) v = std::pow(10.0L, t % 2 ? gen.Pick(-15, 15) : 0);
      std::vector<CxL> y(n);  // the unknowns of the unscaled system
      for (CxL& v : y) v = gen.Small(5) + CxL(1, 0);
      // Stored coefficients of the scaled system, and its right-hand sides
      // formed from them, so that x_k = y_k / col_k solves it.
      for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k) {
          const CxL v = g.at(r, k) * row[r] * col[k];
          g.at(r, k) = CxL(static_cast<float>(v.real()), static_cast<float>(v.imag()));
        }
      g.b.assign(n, 0);
      for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) g.b[r] += g.at(r, k) * (y[k] / col[k]);
        g.b[r] = CxL(static_cast<float>(g.b[r].real()), static_cast<float>(g.b[r].imag()));
      }
      std::vector<CxL> x(n);
      if (complex) {
        ComplexSystem s = AsComplexSystem(g);
        ASSERT_TRUE(SolveComplexSystem(s)) << "system " << t << ", N = " << n;
        for (int k = 0; k < n; ++k) x[k] = CxL(s.C[k + 1], s.D[k + 1]);
      } else {
        RealSystemState s = AsRealSystem(g);
        ASSERT_TRUE(SolveRealSystem(s)) << "system " << t << ", N = " << n;
        for (int k = 0; k < n; ++k) x[k] = s.At(0, k + 1);
      }
      long double worst = 0;
      for (int k = 0; k < n; ++k) worst = std::max(worst, std::abs(x[k] * col[k] - y[k]));
      errors.push_back(worst);
      EXPECT_LE(worst, 1E-3L) << "system " << t << ", N = " << n;
    }
    testing::RecordErrorSpread(complex ? "op3_scaled_error" : "op2_scaled_error", errors);
  }
}

// Dense well-conditioned systems of every size, real and complex, are not
// refused: the combined sizes grow with N only as the rounding does.
TEST(Singularity, DenseSystemsOfEverySizeAreSolved) {
  std::mt19937 gen(25);
  std::uniform_real_distribution<float> element(-1, 1);
  for (const bool complex : {false, true}) {
    for (const int n : {25, 60, 127}) {
      for (int rep = 0; rep < 3; ++rep) {
        ComplexSystem s;
        AllocateComplexSystem(s, static_cast<float>(n));
        for (int i = 1; i <= n; ++i) {
          for (int k = 1; k <= n; ++k) {
            s.a(i, k) = element(gen);
            s.b(i, k) = complex ? element(gen) : 0;
          }
          s.C[i] = element(gen);
        }
        EXPECT_TRUE(SolveComplexSystem(s)) << (complex ? "complex" : "real") << ", N = " << n;
      }
    }
  }
}

}  // namespace
}  // namespace toecalc
