#include "linsys/complex_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers/arith.h"

namespace toecalc {

namespace {

constexpr int kRealBytes = 4;

void ExchangeRows(ComplexSystem& s, int i, int r) {
  for (int c = 0; c <= s.R; ++c) {
    std::swap(s.a(i, c), s.a(r, c));
    std::swap(s.b(i, c), s.b(r, c));
  }
  std::swap(s.C[i], s.C[r]);
  std::swap(s.D[i], s.D[r]);
}

// Squared modulus of coefficient (i, k) in extended precision, for the
// choice of the pivot and the singularity test only: it is not stored, so
// neither can fault.
Ext ExtSquaredModulus(ComplexSystem& s, int i, int k) {
  return Ext(s.a(i, k)) * s.a(i, k) + Ext(s.b(i, k)) * s.b(i, k);
}

// For each column c, (N 2^-24)^2 times the largest squared modulus in it
// before the elimination: a pivot of column c whose squared modulus is not
// above this is zero at single precision, whatever the scale of the column.
std::vector<Ext> SingularBounds(ComplexSystem& s, int n) {
  const Ext share = Ext(n) * 0x1p-24L;
  std::vector<Ext> bound(static_cast<std::size_t>(n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) bound[c] = std::max(bound[c], ExtSquaredModulus(s, r, c));
    bound[c] *= share * share;
  }
  return bound;
}

// The diagonal element of row i may divide: its squared modulus is above
// the bound of its column. Leaves the divisor in PivotNorm.
bool TakeDiagonal(ComplexSystem& s, int i, Ext bound) {
  const Ext norm = ExtSquaredModulus(s, i, i);
  if (norm == 0 || norm < bound) return false;
  s.PivotNorm = DivisorSquare(s.a(i, i), s.b(i, i));
  return true;
}

// Partial pivoting of column i: the row at or below the diagonal with the
// largest element (the first of equals, so the diagonal row stays whenever
// it is among the largest) becomes the pivot row.
bool TakePivot(ComplexSystem& s, int i, int n, Ext bound) {
  int largest = i;
  Ext largest_norm = ExtSquaredModulus(s, i, i);
  for (int r = i + 1; r <= n; ++r) {
    const Ext norm = ExtSquaredModulus(s, r, i);
    if (norm > largest_norm) {
      largest = r;
      largest_norm = norm;
    }
  }
  if (largest != i) ExchangeRows(s, i, largest);
  return TakeDiagonal(s, i, bound);
}

}  // namespace

void AllocateComplexSystem(ComplexSystem& s, float N) {
  s.N = N;
  s.R = ToWhole(N);
  const auto side = static_cast<std::size_t>(s.R) + 1;
  // Each array is checked against the size limit as it is created, in the
  // order of their declaration: the first 2-D array is the one that fails.
  auto allocate = [&](std::vector<float>& array, int dimensions) {
    CheckArray(0, s.R, dimensions, kRealBytes);
    array.assign(dimensions == 2 ? side * side : side, 0.0f);
  };
  allocate(s.A, 2);
  allocate(s.B, 2);
  allocate(s.C, 1);
  allocate(s.D, 1);
  allocate(s.Z, 2);
  allocate(s.CoefArg, 2);
  allocate(s.E, 1);
  allocate(s.RhsArg, 1);
  allocate(s.SolMod, 1);
}

bool SolveComplexSystem(ComplexSystem& s, const std::function<void()>& busy) {
  const int n = s.R;
  const std::vector<Ext> bound = SingularBounds(s, n);

  // Forward elimination (nothing to do for one equation).
  for (int i = 1; i <= n - 1; ++i) {
    if (!TakePivot(s, i, n, bound[i])) return false;
    const float pr = s.a(i, i);
    const float pi = s.b(i, i);
    for (int r = i + 1; r <= n; ++r) {
      s.MulRe = Store(Div(Ext(s.a(r, i)) * pr + Ext(s.b(r, i)) * pi, s.PivotNorm));
      s.MulIm = Store(Div(Ext(s.b(r, i)) * pr - Ext(s.a(r, i)) * pi, s.PivotNorm));
      if (Ext(std::fabs(s.MulRe)) + std::fabs(s.MulIm) == 0) continue;
      // Column i of row r is left as it is: it is never read again.
      for (int c = i + 1; c <= n; ++c) {
        s.a(r, c) = Store(Ext(s.a(r, c)) - Ext(s.a(i, c)) * s.MulRe + Ext(s.b(i, c)) * s.MulIm);
        s.b(r, c) = Store(Ext(s.b(r, c)) - Ext(s.b(i, c)) * s.MulRe - Ext(s.a(i, c)) * s.MulIm);
      }
      s.C[r] = Store(Ext(s.C[r]) - Ext(s.C[i]) * s.MulRe + Ext(s.D[i]) * s.MulIm);
      s.D[r] = Store(Ext(s.D[r]) - Ext(s.D[i]) * s.MulRe - Ext(s.C[i]) * s.MulIm);
    }
    busy();
  }

  // Back substitution; C(c), D(c) of the rows below already hold X(c).
  for (int i = n; i >= 1; --i) {
    s.SumRe = s.C[i];
    s.SumIm = s.D[i];
    for (int c = n; c >= i + 1; --c) {
      s.SumRe = Store(Ext(s.SumRe) - Ext(s.a(i, c)) * s.C[c] + Ext(s.b(i, c)) * s.D[c]);
      s.SumIm = Store(Ext(s.SumIm) - Ext(s.b(i, c)) * s.C[c] - Ext(s.a(i, c)) * s.D[c]);
    }
    if (!TakeDiagonal(s, i, bound[i])) return false;
    const float pr = s.a(i, i);
    const float pi = s.b(i, i);
    s.C[i] = Store(Div(Ext(s.SumRe) * pr + Ext(s.SumIm) * pi, s.PivotNorm));
    s.D[i] = Store(Div(Ext(s.SumIm) * pr - Ext(s.SumRe) * pi, s.PivotNorm));
    s.SolMod[i] = Store(Sqrt(Ext(s.C[i]) * s.C[i] + Ext(s.D[i]) * s.D[i]));
  }
  return true;
}

}  // namespace toecalc
