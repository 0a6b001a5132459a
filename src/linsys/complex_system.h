// The complex N-equation system of operation 3: its state and the solution
// by Gaussian elimination in complex arithmetic, each complex quantity held
// as a pair of singles. Kept apart from the dialog so that the arithmetic can
// be checked without a console.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "numbers/arith.h"

namespace toecalc {

struct ComplexSystem;

// Told, where one is set, of the pivot that the singularity test found to
// be rounding noise (the worked solution); the elimination asks nothing of
// it, so that without one it runs as it always did.
class EliminationRecorder {
 public:
  virtual ~EliminationRecorder() = default;
  // The pivot of `column`, after the choice of row: its modulus is 0 or not
  // above `bound`, the rounding noise of the size `combined` into it.
  virtual void SingularPivot(const ComplexSystem& s, int column, Ext modulus, Ext combined,
                             Ext bound) = 0;
};

struct ComplexSystem {
  float N = 0;  // the number of equations as accepted (a whole number > 0)
  int R = 0;    // N as a subscript bound: every array runs 0..R

  // (R+1) x (R+1), row-major: (equation i, unknown k). Row and column 0 are
  // never used.
  std::vector<float> A;        // real parts of the coefficients
  std::vector<float> B;        // imaginary parts of the coefficients
  std::vector<float> Z;        // moduli as typed (exponential input)
  std::vector<float> CoefArg;  // arguments in degrees as typed
  // R+1 entries.
  std::vector<float> C;       // real parts of the right-hand sides, then of X
  std::vector<float> D;       // imaginary parts of the right-hand sides, then of X
  std::vector<float> E;       // moduli of the right-hand sides as typed
  std::vector<float> RhsArg;  // their arguments in degrees
  std::vector<float> SolMod;  // |X(i)|

  Ext PivotNorm = 0;  // squared modulus of the pivot, as the division uses it
  float MulRe = 0, MulIm = 0;
  float SumRe = 0, SumIm = 0;
  float SolArgDeg = 0;
  float SolRefDeg = 0;  // the arctangent of |D / C| in degrees, before the quadrant rule
  EliminationRecorder* Recorder = nullptr;  // told the singular pivot, where set

  std::size_t Cell(int i, int k) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(R + 1) +
           static_cast<std::size_t>(k);
  }
  float& a(int i, int k) { return A[Cell(i, k)]; }
  float& b(int i, int k) { return B[Cell(i, k)]; }
  float a(int i, int k) const { return A[Cell(i, k)]; }
  float b(int i, int k) const { return B[Cell(i, k)]; }
};

// An empty system whose elimination tells `recorder` (none where null).
inline ComplexSystem RecordedSystem(EliminationRecorder* recorder) {
  ComplexSystem s;
  s.Recorder = recorder;
  return s;
}

// The singularity test's bound for an element of a system of n equations:
// 4 n 2^-24 times the size combined into it (its rounding noise).
inline Ext RoundingNoiseBound(int n, Ext combined) { return 4 * Ext(n) * 0x1p-24L * combined; }

// The elimination's verdict on the pivot of `column` found rounding noise
// (false, not solvable), told to s.Recorder where one is set.
bool FoundSingular(const ComplexSystem& s, int column, Ext combined);

// Sizes the nine arrays for N (already accepted), zero-filled. R = N rounded;
// "Overflow" when N is beyond a subscript, "Subscript out of range" when an
// array would exceed 65,536 bytes (so N = 127 is the largest system).
void AllocateComplexSystem(ComplexSystem& s, float N);

// Forward elimination with partial pivoting, and the singularity test of
// every pivot (the last one included): false when one is rounding noise
// next to the size of what was combined into it, so the system cannot be
// solved at single precision, whatever the scale of its rows and columns.
// Faults (a stored value beyond the single range) propagate. `busy` is
// called after each elimination step (a long computation).
bool EliminateComplexSystem(ComplexSystem& s, const std::function<void()>& busy = [] {});

// The same for a system whose imaginary parts are all 0, without their
// arithmetic: the same stores of the real parts and the same verdict.
bool EliminateRealSystem(ComplexSystem& s);

// After a successful elimination: C and D receive X, SolMod its moduli.
void BackSubstituteComplexSystem(ComplexSystem& s);

// Both: false (and no X) when the system cannot be solved.
bool SolveComplexSystem(ComplexSystem& s, const std::function<void()>& busy = [] {});

}  // namespace toecalc
