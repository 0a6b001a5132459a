// Operations 2 and 3: their unknowns for the console, as the result
// screens show them.
#pragma once

#include <string_view>

#include "console/result_record.h"

namespace toecalc {

// X(i) of a real system: a real result.
ResultRecord RealSystemResult(int i, float x);

// The angle of X(i) = re + j im as the screen writes it. In the fourth
// quadrant (re > 0 > im) the minus form writes the reference angle itself,
// which (P is not pi) can reach 90: meaning -90 degrees or less. Such an
// angle is written in the plus form instead, as 360 minus it, so that every
// angle shown lies in (-90, 270]; every other angle is returned as it is.
float ShownAngle(float re, float im, float angle_deg);

// The text before a fourth-quadrant angle as ShownAngle left it.
std::string_view FourthQuadrantLead(float angle_deg);

// X(i) = re + j im of a complex system, with its modulus and the angle the
// screen shows (on the imaginary axis the 90 or -90 it writes as text).
ResultRecord ComplexSystemResult(int i, float re, float im, float modulus, float angle_deg);

}  // namespace toecalc
