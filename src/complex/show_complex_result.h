// The result screen of the complex-number operations. It carries its own
// conversion to polar form, worked in degrees throughout, whose roundings and
// tie-breaks differ from RectToPolar's on purpose (-5 gives exactly 180 here,
// a positive real number takes the minus-sign form).
#pragma once

#include "complex/complex_results.h"
#include "complex/rect_to_polar.h"
#include "console/console.h"
#include "shell/constants.h"

namespace toecalc {

// Clears the screen and shows RectRe + j RectIm in algebraic and exponential
// form. Reads RectRe and RectIm; writes PolarHypot, PolarMod and PolarArgDeg
// (PolarArg is left alone). Returns the record of F, for the console once
// the operands are handed.
ResultRecord ShowComplexResult(Console& con, PolarState& s, const Constants& k);

}  // namespace toecalc
