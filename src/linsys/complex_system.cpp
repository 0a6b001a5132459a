#include "linsys/complex_system.h"

#include <cmath>
#include <utility>

#include "numbers/arith.h"

namespace toecalc {

namespace {

constexpr int kRealBytes = 4;

// Beside every coefficient, the size of what has been combined into it:
// at the start its modulus; each elimination update of it with the
// multiplier m adds |m| times the modulus of the pivot row's entry. So at a
// pivot it is (|L| |U|) at that place, the bound on the rounding of the
// pivot's own computation. Never stored as a single: a bound needs the
// range beyond the single's, not its last digits, so a double holds it
// (the inner loop of the elimination then costs half as much).
using Size = double;
struct Combined {
  int side;
  std::vector<Size> size;
  Size& at(int i, int k) { return size[static_cast<std::size_t>(i) * side + k]; }
};

// In extended precision, where a product of two singles is exact.
Ext SquaredModulus(float re, float im) { return Ext(re) * re + Ext(im) * im; }
// On the real axis the root of the exact square is |re| itself.
Ext Modulus(float re, float im) {
  return im == 0 ? std::fabs(Ext(re)) : std::sqrt(SquaredModulus(re, im));
}

Combined StartingSizes(ComplexSystem& s) {
  Combined t{s.R + 1, std::vector<Size>(s.A.size(), 0)};
  for (int i = 1; i <= s.R; ++i)
    for (int k = 1; k <= s.R; ++k) t.at(i, k) = Modulus(s.a(i, k), s.b(i, k));
  return t;
}

void ExchangeRows(ComplexSystem& s, Combined& t, int i, int r) {
  for (int c = 0; c <= s.R; ++c) {
    std::swap(s.a(i, c), s.a(r, c));
    std::swap(s.b(i, c), s.b(r, c));
    std::swap(t.at(i, c), t.at(r, c));
  }
  std::swap(s.C[i], s.C[r]);
  std::swap(s.D[i], s.D[r]);
}

// Rounding noise: 0, or not above 4 N 2^-24 times the size combined into
// the value. The bound scales with the value, so scaling a row or a column
// never changes the verdict.
bool IsRoundingNoise(ComplexSystem& s, Combined& t, int i, int k) {
  const Ext modulus = Modulus(s.a(i, k), s.b(i, k));
  return modulus == 0 || modulus <= RoundingNoiseBound(s.R, t.at(i, k));
}

// The pivot of row i may divide unless it is rounding noise (the system is
// singular). Leaves the divisor in PivotNorm.
bool TakeDiagonal(ComplexSystem& s, Combined& t, int i) {
  if (IsRoundingNoise(s, t, i, i)) return FoundSingular(s, i, t.at(i, i));
  s.PivotNorm = DivisorSquare(s.a(i, i), s.b(i, i));
  return true;
}

// Partial pivoting of column i: the row at or below the diagonal with the
// largest element (the first of equals, so the diagonal row stays whenever
// it is among the largest) becomes the pivot row.
bool TakePivot(ComplexSystem& s, Combined& t, int i) {
  int largest = i;
  Ext largest_norm = SquaredModulus(s.a(i, i), s.b(i, i));
  for (int r = i + 1; r <= s.R; ++r) {
    const Ext norm = SquaredModulus(s.a(r, i), s.b(r, i));
    if (norm > largest_norm) {
      largest = r;
      largest_norm = norm;
    }
  }
  if (largest != i) ExchangeRows(s, t, i, largest);
  return TakeDiagonal(s, t, i);
}

// Row r minus the multiplier times pivot row i, right of column i (column i
// of row r is never read again), and the same for the right-hand side. An
// element that is rounding noise is zero to the digits it has: its row is
// left as it is, since a multiplier made of noise would pass the noise on
// as a value of full size. kReal: every imaginary part is 0 and stays 0,
// so its arithmetic is left out; the stores and the verdict are the same.
template <bool kReal>
void EliminateBelow(ComplexSystem& s, Combined& t, const std::vector<Size>& pivot_row_size,
                    int i, int r) {
  if (IsRoundingNoise(s, t, r, i)) return;
  const float pivot_re = s.a(i, i);
  const float pivot_im = s.b(i, i);
  if constexpr (kReal) {
    s.MulRe = Store(Div(Ext(s.a(r, i)) * pivot_re, s.PivotNorm));
    s.MulIm = 0;
  } else {
    s.MulRe = Store(Div(Ext(s.a(r, i)) * pivot_re + Ext(s.b(r, i)) * pivot_im, s.PivotNorm));
    s.MulIm = Store(Div(Ext(s.b(r, i)) * pivot_re - Ext(s.a(r, i)) * pivot_im, s.PivotNorm));
  }
  if (Ext(std::fabs(s.MulRe)) + std::fabs(s.MulIm) == 0) return;
  const Ext multiplier = Modulus(s.MulRe, s.MulIm);
  Size* sizes = &t.at(r, 0);
  for (int c = i + 1; c <= s.R; ++c) {
    if constexpr (kReal) {
      s.a(r, c) = Store(Ext(s.a(r, c)) - Ext(s.a(i, c)) * s.MulRe);
    } else {
      s.a(r, c) = Store(Ext(s.a(r, c)) - Ext(s.a(i, c)) * s.MulRe + Ext(s.b(i, c)) * s.MulIm);
      s.b(r, c) = Store(Ext(s.b(r, c)) - Ext(s.b(i, c)) * s.MulRe - Ext(s.a(i, c)) * s.MulIm);
    }
    sizes[c] += Size(multiplier) * pivot_row_size[c];
  }
  if constexpr (kReal) {
    s.C[r] = Store(Ext(s.C[r]) - Ext(s.C[i]) * s.MulRe);
  } else {
    s.C[r] = Store(Ext(s.C[r]) - Ext(s.C[i]) * s.MulRe + Ext(s.D[i]) * s.MulIm);
    s.D[r] = Store(Ext(s.D[r]) - Ext(s.D[i]) * s.MulRe - Ext(s.C[i]) * s.MulIm);
  }
}

template <bool kReal>
bool Eliminate(ComplexSystem& s, const std::function<void()>& busy) {
  const int n = s.R;
  Combined t = StartingSizes(s);
  std::vector<Size> pivot_row_size(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n - 1; ++i) {
    if (!TakePivot(s, t, i)) return false;
    for (int c = i + 1; c <= n; ++c) pivot_row_size[c] = Modulus(s.a(i, c), s.b(i, c));
    for (int r = i + 1; r <= n; ++r) EliminateBelow<kReal>(s, t, pivot_row_size, i, r);
    busy();
  }
  return n < 1 || TakeDiagonal(s, t, n);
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

bool EliminateComplexSystem(ComplexSystem& s, const std::function<void()>& busy) {
  return Eliminate<false>(s, busy);
}

bool EliminateRealSystem(ComplexSystem& s) { return Eliminate<true>(s, [] {}); }

void BackSubstituteComplexSystem(ComplexSystem& s) {
  // C(c), D(c) of the rows below already hold X(c).
  for (int i = s.R; i >= 1; --i) {
    s.SumRe = s.C[i];
    s.SumIm = s.D[i];
    for (int c = s.R; c >= i + 1; --c) {
      s.SumRe = Store(Ext(s.SumRe) - Ext(s.a(i, c)) * s.C[c] + Ext(s.b(i, c)) * s.D[c]);
      s.SumIm = Store(Ext(s.SumIm) - Ext(s.b(i, c)) * s.C[c] - Ext(s.a(i, c)) * s.D[c]);
    }
    const float pivot_re = s.a(i, i);
    const float pivot_im = s.b(i, i);
    s.PivotNorm = DivisorSquare(pivot_re, pivot_im);
    s.C[i] = Store(Div(Ext(s.SumRe) * pivot_re + Ext(s.SumIm) * pivot_im, s.PivotNorm));
    s.D[i] = Store(Div(Ext(s.SumIm) * pivot_re - Ext(s.SumRe) * pivot_im, s.PivotNorm));
    s.SolMod[i] = Store(Sqrt(Ext(s.C[i]) * s.C[i] + Ext(s.D[i]) * s.D[i]));
  }
}

bool SolveComplexSystem(ComplexSystem& s, const std::function<void()>& busy) {
  if (!EliminateComplexSystem(s, busy)) return false;
  BackSubstituteComplexSystem(s);
  return true;
}

bool FoundSingular(const ComplexSystem& s, int column, Ext combined) {
  if (s.Recorder != nullptr) {
    s.Recorder->SingularPivot(s, column, Modulus(s.a(column, column), s.b(column, column)),
                              combined, RoundingNoiseBound(s.R, combined));
  }
  return false;
}

}  // namespace toecalc
