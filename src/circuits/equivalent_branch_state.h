// Operation 7's values: the branch tables, the sums and the results, for its
// dialog and its steps.
#pragma once

#include <array>

#include "complex/rect_to_polar.h"
#include "numbers/arith.h"

namespace toecalc {

// Entry 0 is never used: the tables hold branches 1 to 10.
constexpr int kBranchTableSize = 11;
using BranchTable = std::array<float, kBranchTableSize>;

struct EquivalentBranchState {
  float BranchCount = 0;
  BranchTable EmfMod{}, EmfPhase{}, SrcMod{}, SrcPhase{};
  BranchTable BranchR{}, BranchX{}, BranchZ{}, BranchG{}, BranchB{};
  BranchTable EmfRe{}, EmfIm{};
  Ext SumEYRe = 0, SumEYIm = 0;  // work values, kept as WorkValue says
  float SumJRe = 0, SumJIm = 0;
  float SumG = 0, SumB = 0;
  Ext EqDen = 0;  // squared modulus of the admittance, as the divisions use it
  float EqR = 0, EqX = 0;
  float EqEmfRe = 0, EqEmfIm = 0, EqEmfMod = 0;
  PolarState Polar;
};

// Runs `body(i, n)` for the real counter i = 1, 2, ... while i <= BranchCount;
// n is i rounded to index the tables. BranchCount has been checked to lie
// below 11, so n never passes the tables.
template <typename Body>
void ForEachBranch(const EquivalentBranchState& s, Body body) {
  for (float i = 1; i <= s.BranchCount; i = Store(Ext(i) + 1)) body(i, ToWhole(i));
}

}  // namespace toecalc
