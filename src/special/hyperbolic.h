// sh, ch and th of a complex argument for operation 4, apart from its
// dialog.
#pragma once

namespace toecalc {

// How the values were formed, kept for the steps of the solution.
struct HyperbolicWork {
  bool careful = false;  // the careful method (below) rather than the stored one
  // The stored method: e^a, e^-a, cos b, sin b and the doubled ch and sh.
  float ExpPos = 0, ExpNeg = 0, CosB = 0, SinB = 0;
  float Ch2Re = 0, Ch2Im = 0, Sh2Re = 0, Sh2Im = 0, ThDen = 0;
  // The careful method, in extended precision; th saturated beyond |a| = 23.
  long double sinh_a = 0, cosh_a = 0, cos_b = 0, sin_b = 0, th_den = 0;
  bool th_saturated = false;
};

// The values shown, each part a stored single.
struct HyperbolicValues {
  float ShRe = 0, ShIm = 0;
  float ChRe = 0, ChIm = 0;
  float ThRe = 0, ThIm = 0;
  HyperbolicWork work;
};

// sh, ch and th of a + jb, each within 2E-6 of its modulus. sh or ch
// beyond the single range is "Overflow"; th is always within it. |b| beyond
// 2^31 is "Illegal function call".
HyperbolicValues Hyperbolic(float a, float b);

}  // namespace toecalc
