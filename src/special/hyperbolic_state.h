// Operation 4's values: the argument as typed and converted, the values of
// sh, ch and th and how they were formed, and the conversion of the line
// being shown.
#pragma once

#include "complex/rect_to_polar.h"
#include "special/hyperbolic.h"

namespace toecalc {

struct HyperbolicState {
  float ArgFormCode = 0;
  float ArgRe = 0, ArgIm = 0;
  float ArgMod = 0, ArgPhiDeg = 0;
  HyperbolicValues values;
  PolarState polar;
};

}  // namespace toecalc
