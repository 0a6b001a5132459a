// The worked solution of operations 2 and 3: recorders the kernels tell each
// step of the elimination and the back substitution, which keep them as
// steps for the results.
#pragma once

#include <vector>

#include "console/steps.h"
#include "linsys/complex_system.h"
#include "linsys/real_system.h"
#include "shell/constants.h"

namespace toecalc {

// Operation 3. Made before the elimination from the system as typed; up to
// 6 equations with the matrices, beyond them the pivots and the unknowns.
class ComplexSystemSteps : public ComplexSystemRecorder {
 public:
  explicit ComplexSystemSteps(const ComplexSystem& typed);

  void PivotRow(const ComplexSystem& s, int column, int row) override;
  void Multiplier(const ComplexSystem& s, int column, int row) override;
  void ColumnDone(const ComplexSystem& s, int column) override;
  void Singular(const ComplexSystem& s, int column) override;
  void Unknown(const ComplexSystem& s, int i, float b_re, float b_im) override;

  // X(i)'s steps, right after its row is shown (SolArgDeg and SolRefDeg
  // hold its angle): the elimination first under X(1).
  StepGroup ForUnknown(const ComplexSystem& s, int i, const Constants& k) const;
  // The system found singular: the elimination up to the pivot that
  // stopped it.
  StepGroup ForUnsolvable() const;

 private:
  bool small_;
  std::vector<Step> elimination_;
  std::vector<std::vector<Step>> unknowns_;
};

// Operation 2, as operation 3: the matrices up to 6 equations; beyond them
// the pivots and the unknowns.
class RealSystemSteps : public RealSystemRecorder {
 public:
  explicit RealSystemSteps(const RealSystemState& typed);

  void Rotation(const RealSystemState& s, int k, int m, bool turned) override;
  void RowDone(const RealSystemState& s, int k) override;
  void Unknown(const RealSystemState& s, int k) override;

  // X(i)'s steps, right after its row is shown: the elimination under X(1).
  StepGroup ForUnknown(const RealSystemState& s, int i) const;

 private:
  bool small_;
  std::vector<Step> elimination_;
  std::vector<std::vector<Step>> unknowns_;
};

}  // namespace toecalc
