// The arithmetic of operation 2, apart from its screens: the table of the
// system, the plane rotations and the back substitution. Kept separate so the
// solver can be checked on a table directly.
#pragma once

#include <functional>
#include <vector>

#include "linsys/complex_system.h"

namespace toecalc {

class RealSystemRecorder;

struct RealSystemState {
  float N = 0;  // number of equations, as typed (accepted only when whole)
  int R = 0;    // N as a whole number: the upper subscript of the table
  // Subscripts 0..R in both dimensions, row by row. Row 0 receives the
  // solution X, column 0 holds the right-hand sides B.
  std::vector<float> A;
  float RotLen = 0;  // the length of the column pair
  float RotCos = 0;
  float RotSin = 0;
  float RotNew = 0;  // the new pivot-row element during a rotation
  float BackSum = 0;
  // Told each rotation and each unknown, where set (the worked solution).
  RealSystemRecorder* Recorder = nullptr;

  float& At(int i, int j) { return A[static_cast<std::size_t>(i) * (R + 1) + j]; }
  float At(int i, int j) const { return A[static_cast<std::size_t>(i) * (R + 1) + j]; }
};

// Told each step of the solution, for the worked solution; the kernels call
// it only where one is set, so that without it they run as they always did.
// The check before the rotations tells it the pivot at which it found the
// system singular (EliminationRecorder).
class RealSystemRecorder : public EliminationRecorder {
 public:
  virtual ~RealSystemRecorder() = default;
  // RotLen, RotCos and RotSin of rows k and m (`turned` false: both
  // elements 0, c = 1 and s = 0), told before the rows turn.
  virtual void Rotation(const RealSystemState& s, int k, int m, bool turned) = 0;
  // X(k) in row 0, from the back substitution.
  virtual void Unknown(const RealSystemState& s, int k) = 0;
};

// Sizes the table for s.N (whole-number conversion, then the array size
// check: "Overflow" / "Subscript out of range") and fills it with zeros.
void CreateRealTable(RealSystemState& s);

// Upper triangular form by plane rotations of the row pairs (1,2), (1,3) ...
// (N-1,N), applied to the coefficients and the right-hand sides together.
// `busy` is called after each row's rotations (a long computation).
void TriangulariseByRotations(RealSystemState& s, const std::function<void()>& busy = [] {});

// Whether the system has a solution at single precision, asked before it is
// solved: the elimination and singularity test of the complex system run
// on a working copy (imaginary parts 0) that nothing shows. A store beyond
// the single range there stops with "Overflow", as in the complex system.
bool RealSystemIsSolvable(const RealSystemState& s);

// The whole solution: false, with nothing solved, when the system is
// singular (RealSystemIsSolvable). Otherwise the rotations and the back
// substitution put X into row 0; where they left an equation unsatisfied
// (beyond 1E-5 of its size: its scale far below the others') and the
// elimination's X satisfies every equation better, that X is put there.
bool SolveRealSystem(RealSystemState& s, const std::function<void()>& busy = [] {});

// X(k) = (B(k) - sum of A(k,j)*X(j) for j > k) / A(k,k) into row 0, from
// k = N down to 1. A zero diagonal element stops the run with the fault of
// the division (RealSystemIsSolvable rules it out first).
void BackSubstitute(RealSystemState& s);

}  // namespace toecalc
