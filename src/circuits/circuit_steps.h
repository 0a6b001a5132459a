// The worked solution of operations 6 and 7.
#pragma once

#include "circuits/delta_star.h"
#include "circuits/equivalent_branch_state.h"
#include "console/steps.h"
#include "shell/constants.h"

namespace toecalc {

// The steps of the result just shown (s.ResultIndex 1 to 3); the first
// result's steps begin with the conversions of the typed slots.
StepGroup DeltaStarSteps(const DeltaStarState& s, const Constants& k);

// Operation 7, after the computation: each branch, the sums and Eэ (under
// Eэ); Rэ and Xэ from the same sums (under Zэ).
StepGroup EquivalentEmfSteps(const EquivalentBranchState& s, const Constants& k);
StepGroup EquivalentImpedanceSteps(const EquivalentBranchState& s);

}  // namespace toecalc
