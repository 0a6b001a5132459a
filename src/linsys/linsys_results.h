// Operations 2 and 3: their unknowns for the console, as the result
// screens show them.
#pragma once

#include "console/result_record.h"

namespace toecalc {

// X(i) of a real system: a real result.
ResultRecord RealSystemResult(int i, float x);

// X(i) = re + j im of a complex system, with its modulus and the angle the
// screen shows (on the imaginary axis the 90 or -90 it writes as text).
ResultRecord ComplexSystemResult(int i, float re, float im, float modulus, float angle_deg);

}  // namespace toecalc
