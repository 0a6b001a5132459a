// The worked solution of operations 2 and 3: recorders the kernels tell each
// step of the elimination and the back substitution, which keep them as
// steps for the results.
#pragma once

#include <vector>

#include "console/steps.h"
#include "linsys/complex_system.h"
#include "numbers/arith.h"
#include "linsys/real_system.h"
#include "shell/constants.h"

namespace toecalc {

// Operation 3, read from the system as the elimination leaves it after each
// column (the kernel's busy call), so that the kernel stays as it is: the
// pivot row is the row that went to the diagonal unchanged, each multiplier
// is formed as the elimination forms it, from the elements it leaves. Up to
// 6 equations with the matrices, beyond them the pivots and the unknowns.
// Does nothing when not `wanted`.
// Told by the elimination, where set as the system's Recorder, the pivot
// at which it found the system singular.
class ComplexSystemSteps : public EliminationRecorder {
 public:
  ComplexSystemSteps(const ComplexSystem& typed, bool wanted);
  bool wanted() const { return wanted_; }

  void SingularPivot(const ComplexSystem& s, int column, Ext modulus, Ext combined,
                     Ext bound) override;

  // After each column of the elimination.
  void ColumnDone(const ComplexSystem& s);

  // X(i)'s steps after the solution, right after its row is shown
  // (SolArgDeg and SolRefDeg hold its angle): the elimination first under
  // X(1).
  StepGroup ForUnknown(const ComplexSystem& s, int i, const Constants& k) const;
  // The system found singular: the elimination up to the pivot that
  // stopped it.
  StepGroup ForUnsolvable(const ComplexSystem& s) const;

 private:
  // The coefficients and right-hand sides as a column left them.
  struct Table {
    int n = 0;
    std::vector<float> re, im, rhs_re, rhs_im;  // (n+1) x (n+1) and n+1, as in ComplexSystem
    float a(int i, int k) const { return re[static_cast<std::size_t>(i * (n + 1) + k)]; }
    float b(int i, int k) const { return im[static_cast<std::size_t>(i * (n + 1) + k)]; }
  };
  static Table TableOf(const ComplexSystem& s);
  // Row `row` of `s` is row `from` of `t`: the same elements from column
  // `first` on, and the same right-hand side.
  static bool SameRow(const Table& t, int from, const ComplexSystem& s, int row, int first);
  // Adds the pivot step of `column` and returns the pivot's row before the
  // exchange.
  int Pivot(const ComplexSystem& s, int column, std::vector<Step>& steps) const;
  // X(i) = (b_i - sum of a_ik X_k) / a_ii, b_i of the triangular system.
  void BackSubstitution(StepGroup& g, const ComplexSystem& s, int i) const;

  bool wanted_;
  bool small_;
  int columns_ = 0;  // columns eliminated
  Table before_;     // the system before the current column
  std::vector<Step> elimination_;
  std::vector<Step> singular_;  // the pivot's modulus and the bound it is not above
};

// Operation 2, as operation 3: the matrices up to 6 equations, beyond them
// the pivots and the unknowns. Told by the kernel (RealSystemState's
// Recorder); does nothing when not `wanted`.
class RealSystemSteps : public RealSystemRecorder {
 public:
  RealSystemSteps(const RealSystemState& typed, bool wanted);
  bool wanted() const { return wanted_; }

  void Rotation(const RealSystemState& s, int k, int m, bool turned) override;
  void Unknown(const RealSystemState& s, int k) override;
  void SingularPivot(const ComplexSystem& s, int column, Ext modulus, Ext combined,
                     Ext bound) override;

  // X(i)'s steps, right after its row is shown: the elimination under X(1).
  StepGroup ForUnknown(const RealSystemState& s, int i) const;
  // The system found singular before the rotations.
  StepGroup ForUnsolvable() const;

 private:
  // The matrix (or the pivot) once every rotation with row `row_` is done.
  void RowDone(const RealSystemState& s);

  bool wanted_;
  bool small_;
  int row_ = 0;  // the row whose rotations are being told
  std::vector<Step> elimination_;
  std::vector<std::vector<Step>> unknowns_;
  std::vector<float> rotated_;  // X(k) from the rotations, before any choice
  std::vector<Step> singular_;  // the pivot at which the check found it singular
};

}  // namespace toecalc
