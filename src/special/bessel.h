// The Bessel function of the first kind J_n(z) of operation 5, apart from
// its dialog: the single-precision power series summed until a term's
// modulus falls to TERM_LIMIT.
#pragma once

#include "complex/rect_to_polar.h"
#include "shell/constants.h"

namespace toecalc {

// The stored values of the computation, under the names the screens and
// their users know.
struct BesselState {
  float n = 0;       // the order as typed
  float Z = 0;       // modulus of the argument
  float A = 0;       // angle: degrees as obtained from the input, then radians
  float AInput = 0;  // the angle in degrees as obtained from the input
  float A2 = 0;      // twice A, radians
  float NFact = 1;   // n! for whole orders, Gamma(n + 1) otherwise
  float k = 0;
  float KFact = 1;
  float NRise = 1;   // (n + 1)(n + 2)...(n + k)
  float W = 0;       // (Z / 2)^2
  float TermRe = 0, TermIm = 0, TermMod = 0;
  float SeriesRe = 0, SeriesIm = 0;  // terms from k = 1 on
  float JMod = 0, JArgDeg = 0, JRe = 0, JIm = 0;
  PolarState polar;
};

struct BesselResult {
  float JMod = 0;
  float JArgDeg = 0;
  float JRe = 0;
  float JIm = 0;
  int terms = 0;  // series terms added after the leading 1
};

// Modulus Z and angle A (degrees, not rounded) of an argument typed in
// algebraic form.
struct BesselArgument {
  float Z = 0;
  float A = 0;
};
BesselArgument BesselArgumentFromRect(float re, float im, const Constants& k);

// J_n of the argument with modulus Z and angle ADeg degrees. Faults as the
// arithmetic raises them (order 35 and up, too large an argument, a negative
// Z with an order that is not whole).
BesselResult BesselValue(float n, float Z, float ADeg, const Constants& k);

// The same on the state, for the dialog: reads n, Z, A (degrees) and
// AInput, fills everything else.
void ComputeBessel(BesselState& s, const Constants& k);

}  // namespace toecalc
