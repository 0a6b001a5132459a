#include "linsys/real_system.h"

#include <algorithm>
#include <cmath>

#include "linsys/complex_system.h"
#include "numbers/arith.h"

namespace toecalc {

void CreateRealTable(RealSystemState& s) {
  s.R = ToWhole(s.N);
  CheckArray(0, s.R, 2, sizeof(float));
  s.A.assign(static_cast<std::size_t>(s.R + 1) * (s.R + 1), 0.0f);
}

// Every value below is rounded to single precision exactly where it is
// stored, and the operands are taken in the order written: the single
// precision results depend on both.
void TriangulariseByRotations(RealSystemState& s, const std::function<void()>& busy) {
  const int n = s.R;  // N is whole here, so the real counters are whole too
  for (int k = 1; k <= n - 1; ++k) {
    for (int m = k + 1; m <= n; ++m) {
      const float akk = s.At(k, k);
      const float amk = s.At(m, k);
      if (akk != 0 || amk != 0) {
        s.RotLen = Store(Sqrt(Ext(akk) * akk + Ext(amk) * amk));
        // Both divisions use the stored length.
        s.RotSin = Store(Div(-Ext(amk), s.RotLen));
        s.RotCos = Store(Div(Ext(akk), s.RotLen));
      } else {
        s.RotCos = 1;
        s.RotSin = 0;
      }
      if (s.Recorder != nullptr) s.Recorder->Rotation(s, k, m, akk != 0 || amk != 0);
      auto rotate = [&](int j) {
        float& kj = s.At(k, j);
        float& mj = s.At(m, j);
        s.RotNew = Store(Ext(s.RotCos) * kj - Ext(s.RotSin) * mj);
        mj = Store(Ext(s.RotSin) * kj + Ext(s.RotCos) * mj);  // old A(k, j)
        kj = s.RotNew;
      };
      for (int j = 1; j <= n; ++j) rotate(j);  // all columns, also those left of k,
      rotate(0);                                // then the right-hand side (column 0)
    }
    busy();
  }
}

namespace {

// The coefficients and right-hand sides as a complex system with imaginary
// parts 0, for the elimination and its back substitution.
ComplexSystem WorkingCopy(const RealSystemState& s) {
  ComplexSystem copy = RecordedSystem(s.Recorder);  // told where the test finds it singular
  copy.N = s.N;
  copy.R = s.R;
  const auto side = static_cast<std::size_t>(s.R) + 1;
  copy.A.assign(side * side, 0.0f);
  copy.B.assign(side * side, 0.0f);
  copy.C.assign(side, 0.0f);
  copy.D.assign(side, 0.0f);
  copy.SolMod.assign(side, 0.0f);
  for (int i = 1; i <= s.R; ++i) {
    for (int j = 1; j <= s.R; ++j) copy.a(i, j) = s.At(i, j);
    copy.C[i] = s.At(i, 0);
  }
  return copy;
}

// An equation whose residual is beyond this share of its size has lost
// digits (the rotations leave 1E-7 to 4E-7 on well-conditioned systems up
// to N = 127).
constexpr Ext kLostShare = 1E-5L;

// The largest residual |B(i) - sum A(i,j) X(j)| of the typed table, each as
// a share of |B(i)| + sum |A(i,j) X(j)|, in extended precision (nothing is
// stored, nothing faults).
template <typename Unknown>
Ext WorstResidualShare(const RealSystemState& typed, Unknown x) {
  Ext worst = 0;
  for (int i = 1; i <= typed.R; ++i) {
    Ext residual = typed.At(i, 0);
    Ext size = std::fabs(residual);
    for (int j = 1; j <= typed.R; ++j) {
      const Ext term = Ext(typed.At(i, j)) * x(j);
      residual -= term;
      size += std::fabs(term);
    }
    if (size != 0) worst = std::max(worst, std::fabs(residual) / size);
  }
  return worst;
}

}  // namespace

bool RealSystemIsSolvable(const RealSystemState& s) {
  ComplexSystem copy = WorkingCopy(s);
  return EliminateRealSystem(copy);
}

bool SolveRealSystem(RealSystemState& s, const std::function<void()>& busy) {
  ComplexSystem copy = WorkingCopy(s);
  if (!EliminateRealSystem(copy)) return false;
  const RealSystemState typed = s;
  TriangulariseByRotations(s, busy);
  BackSubstitute(s);
  // The rotations keep every column's digits but mix the equations: one
  // written in units far smaller than the others' can lose its digits.
  // Then the elimination's X, which keeps each equation's, is shown if it
  // does satisfy them better.
  const Ext rotations = WorstResidualShare(typed, [&](int j) { return s.At(0, j); });
  if (rotations <= kLostShare) return true;
  BackSubstituteComplexSystem(copy);
  const Ext elimination = WorstResidualShare(typed, [&](int j) { return copy.C[j]; });
  if (elimination < rotations) {
    for (int j = 1; j <= s.R; ++j) s.At(0, j) = copy.C[j];
  }
  return true;
}

void BackSubstitute(RealSystemState& s) {
  const int n = s.R;
  for (int k = n; k >= 1; --k) {
    s.BackSum = 0;
    const int last = n - k - 1;
    for (int q = 0; q <= last; ++q) {
      s.BackSum = Store(Ext(s.At(0, n - q)) * s.At(k, n - q) + s.BackSum);
    }
    // No test of the diagonal: a zero raises the fault of the division.
    s.At(0, k) = Store(Div(Ext(s.At(k, 0)) - s.BackSum, s.At(k, k)));
    if (s.Recorder != nullptr) s.Recorder->Unknown(s, k);
  }
}

}  // namespace toecalc
