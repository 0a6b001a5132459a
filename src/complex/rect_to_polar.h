// Rectangular to polar form with the program's angle convention: a value
// right of the imaginary axis gets about -90 to 90 degrees, one left of it
// 90 to about 270 (the third quadrant and the negative real axis 180 and
// more, never a negative angle); zero takes the angle of the positive
// imaginary axis. Through P the ends are a hair beyond -90 and 270.
//
// Beside it the way back, polar to rectangular form, which every dialog that
// takes a number as modulus and angle uses.
#pragma once

#include "numbers/arith.h"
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

struct RectParts {
  float re = 0;
  float im = 0;
};

// `modulus` at `radians`: the cosine and the sine each times the modulus,
// stored.
RectParts PolarToRect(float modulus, Ext radians);

// A typed angle in degrees as the dialogs turn it into radians: many turns
// reduced (ReduceDegrees), times DEG, not stored.
Ext TypedRadians(float degrees, const Constants& k);

}  // namespace toecalc
