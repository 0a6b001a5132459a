// Rectangular to polar form with the program's angle convention: above -90
// and at most 270 degrees; zero takes the angle of the positive imaginary axis.
#pragma once

#include "shell/constants.h"

namespace toecalc {

struct PolarState {
  float RectRe = 0;  // inputs, stored by the caller
  float RectIm = 0;
  float PolarHypot = 0;  // outputs
  float PolarMod = 0;
  float PolarArg = 0;     // radians
  float PolarArgDeg = 0;  // degrees
  // The arctangent of |RectIm / RectRe| before the quadrant rule, for the
  // steps: radians in RectToPolar, degrees in operation 1's own conversion.
  float PolarRef = 0;
};

void RectToPolar(PolarState& s, const Constants& k);

}  // namespace toecalc
