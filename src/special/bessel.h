// The Bessel function of the first kind J_n(z) of operation 5, apart from
// its dialog: the power series summed in a wide type (special/wide.h) at the
// argument the program uses, with the angle turned to radians through P.
#pragma once

#include "complex/rect_to_polar.h"
#include "shell/constants.h"

namespace toecalc {

// How the value was formed, kept for the steps of the solution: the
// argument, the series' q and sum, the factor's logarithm and angle, and the
// turns and sign applied to their product.
struct BesselWork {
  float order = 0;  // the order the series runs: |n| for a negative whole n
  bool reflected = false;  // J_-m = (-1)^m J_m
  long double z_re = 0, z_im = 0, z_mod = 0;
  long double q_re = 0, q_im = 0;
  long double sum_re = 0, sum_im = 0, sum_mod = 0;
  long double log_factor = 0, angle = 0, log_value = 0;
  long double value_re = 0, value_im = 0;  // before the quarter turns
  int quarters = 0;
  bool negative = false;  // the product's sign (the reflection and Gamma's sign)
  bool real = false;      // a real argument: the imaginary part is 0
  bool below_singles = false;  // |J| far below the smallest single: 0
};

// The stored values of the computation, under the names the screens and
// their users know. The series and its factor are intermediates, never
// stored as singles.
struct BesselState {
  float n = 0;       // the order as typed
  float Z = 0;       // modulus of the argument
  float A = 0;       // angle: degrees as obtained from the input, then radians
  float AInput = 0;  // the angle in degrees as obtained from the input
  // Exponential input as typed, for the steps: a negative Z with an order
  // that is not whole is turned by ComputeBessel.
  float ZTyped = 0, ATyped = 0;
  // Algebraic input: the typed point, the argument itself.
  bool at_point = false;
  float Re = 0, Im = 0;
  float JMod = 0, JArgDeg = 0, JRe = 0, JIm = 0;
  int terms = 0;  // series terms added after the leading 1
  PolarState polar;
  BesselWork work;
};

// Modulus Z and angle A (degrees, not rounded) of an argument typed in
// algebraic form.
struct BesselArgument {
  float Z = 0;
  float A = 0;
};
BesselArgument BesselArgumentFromRect(float re, float im, const Constants& k);

// Algebraic input into the state: Z and A (degrees) for the screen, and the
// typed point re + j im as the argument.
void SetBesselPoint(BesselState& s, float re, float im, const Constants& k);

// J_n of the argument with modulus Z and angle A degrees (a negative Z with
// an order that is not whole: the point |Z| at A + 180), within 1E-6 of
// max(1, |J|) or a fault: "Illegal function call" for Z = 0 with a negative
// order that is not whole, and an argument beyond what the series can give
// to its digits; "Overflow" when the value is beyond the single range.
// Reads n, Z, A, AInput and the typed point, fills everything else. An angle
// of 360 degrees or more is reduced modulo 360 first. JArgDeg is
// RectToPolar's angle of J.
void ComputeBessel(BesselState& s, const Constants& k);

}  // namespace toecalc
