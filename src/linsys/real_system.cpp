#include "linsys/real_system.h"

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
void TriangulariseByRotations(RealSystemState& s, const std::function<void()>& busy,
                              RealSystemRecorder* recorder) {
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
      if (recorder != nullptr) recorder->Rotation(s, k, m, akk != 0 || amk != 0);
      // All columns, also those left of k, then the right-hand side (column 0).
      auto rotate = [&](int j) {
        float& kj = s.At(k, j);
        float& mj = s.At(m, j);
        s.RotNew = Store(Ext(s.RotCos) * kj - Ext(s.RotSin) * mj);
        mj = Store(Ext(s.RotSin) * kj + Ext(s.RotCos) * mj);  // old A(k, j)
        kj = s.RotNew;
      };
      for (int j = 1; j <= n; ++j) rotate(j);
      rotate(0);
    }
    if (recorder != nullptr) recorder->RowDone(s, k);
    busy();
  }
}

bool RealSystemIsSolvable(const RealSystemState& s) {
  ComplexSystem copy;
  copy.N = s.N;
  copy.R = s.R;
  const auto side = static_cast<std::size_t>(s.R) + 1;
  copy.A.assign(side * side, 0.0f);
  copy.B.assign(side * side, 0.0f);
  copy.C.assign(side, 0.0f);
  copy.D.assign(side, 0.0f);
  for (int i = 1; i <= s.R; ++i) {
    for (int j = 1; j <= s.R; ++j) copy.a(i, j) = s.At(i, j);
    copy.C[i] = s.At(i, 0);
  }
  return EliminateRealSystem(copy);
}

void BackSubstitute(RealSystemState& s, RealSystemRecorder* recorder) {
  const int n = s.R;
  for (int k = n; k >= 1; --k) {
    s.BackSum = 0;
    const int last = n - k - 1;
    for (int q = 0; q <= last; ++q) {
      s.BackSum = Store(Ext(s.At(0, n - q)) * s.At(k, n - q) + s.BackSum);
    }
    // No test of the diagonal: a zero raises the fault of the division.
    s.At(0, k) = Store(Div(Ext(s.At(k, 0)) - s.BackSum, s.At(k, k)));
    if (recorder != nullptr) recorder->Unknown(s, k);
  }
}

}  // namespace toecalc
