/*
 * Picks the angle by the signs of the two parts, working in Ext and storing each result in
 * PolarState; the degrees come last, from the stored radians.
 */
#include "complex/rect_to_polar.h"

#include <cmath>

#include "numbers/arith.h"

namespace toecalc {

void RectToPolar(PolarState& s, const Constants& k) {
  const Ext re = s.RectRe;
  const Ext im = s.RectIm;
  s.PolarHypot = Store(Sqrt(re * re + im * im));
  // Handled apart because im / re below would divide by zero; PolarRef is not written on this
  // path.
  if (s.RectRe == 0) {
    // The imaginary axis; zero counts as positive.
    if (s.RectIm >= 0) {
      s.PolarMod = s.RectIm;
      s.PolarArg = Store(Ext(k.P) / 2);
    } else {
      s.PolarMod = std::fabs(s.RectIm);
      s.PolarArg = Store(-Ext(k.P) / 2);
    }
  } else {
    s.PolarArg = Store(Atan(std::fabs(im / re)));
    s.PolarRef = s.PolarArg;
    s.PolarMod = s.PolarHypot;
    // The stored arctangent lies between 0 and 90 degrees, so the signs choose the quadrant: -1 +
    // j1 gives 45, then 180 - 45 = 135.
    if (s.RectRe > 0 && s.RectIm < 0) {
      s.PolarArg = -s.PolarArg;
    } else if (s.RectRe < 0 && s.RectIm > 0) {
      s.PolarArg = Store(Ext(k.P) - s.PolarArg);
    } else if (s.RectRe < 0) {
      // Third quadrant and the negative real axis: 180 up to 270 degrees.
      s.PolarArg = Store(Ext(k.P) + s.PolarArg);
    }
  }
  s.PolarArgDeg = Store(Div(s.PolarArg, k.DEG));
}

RectParts PolarToRect(float modulus, Ext radians) {
  return {Store(Cos(radians) * modulus), Store(Sin(radians) * modulus)};
}

Ext TypedRadians(float degrees, const Constants& k) { return Ext(ReduceDegrees(degrees)) * k.DEG; }

}  // namespace toecalc
