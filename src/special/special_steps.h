// The worked solution of operation 4's results.
#pragma once

#include "console/steps.h"
#include "shell/constants.h"
#include "special/bessel.h"
#include "special/hyperbolic_state.h"

namespace toecalc {

enum class HyperbolicLine { kSh, kCh, kTh };

// The steps of one line, right after it is shown (s.polar holds its
// conversion). The sh line's steps begin with the argument and the method.
StepGroup HyperbolicSteps(const HyperbolicState& s, HyperbolicLine line, const Constants& k);

// Operation 5 after ComputeBessel: the argument, the series and its factor,
// the value and its polar form.
StepGroup BesselSteps(const BesselState& s, const Constants& k);

}  // namespace toecalc
