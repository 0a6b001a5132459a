// The worked solution of operation 1's result, from the values of the pass
// just shown.
#pragma once

#include "complex/complex_ops.h"
#include "console/steps.h"
#include "shell/constants.h"

namespace toecalc {

// After ShowComplexResult: the typed numbers, their conversions, the
// operation on real and imaginary parts, and the result's own conversion to
// polar form.
StepGroup ComplexOpsSteps(const ComplexOpsState& s, const Constants& k);

}  // namespace toecalc
