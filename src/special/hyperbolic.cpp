#include "special/hyperbolic.h"

#include <cmath>

#include "numbers/arith.h"

namespace toecalc {
namespace {

// The stored method: e^a and its reciprocal stored, sh and ch formed from
// them, th as sh / ch from the doubled values through their stored squared
// modulus. Kept where it is accurate, so those rows stay as they always
// were: a = 0, and 0.2 <= |a| <= 40. Below 0.2 the difference e^a - e^-a
// of two stored singles loses digits (all of them near the poles of th);
// above 40 the squared modulus nears the end of the single range.
bool StoredMethodIsAccurate(float a) {
  const float m = std::fabs(a);
  return m == 0 || (m >= 0.2f && m <= 40);
}

HyperbolicValues StoredMethod(float a, float b) {
  const float ExpPos = Store(Exp(a));
  const float ExpNeg = Store(Div(1, ExpPos));
  const float CosB = Store(Cos(b));
  const float SinB = Store(Sin(b));
  // Twice ch X and twice sh X; halved for display.
  const float Ch2Re = Store(Ext(ExpPos) * CosB + Ext(ExpNeg) * CosB);
  const float Ch2Im = Store(Ext(ExpPos) * SinB - Ext(ExpNeg) * SinB);
  const float Sh2Re = Store(Ext(ExpPos) * CosB - Ext(ExpNeg) * CosB);
  const float Sh2Im = Store(Ext(ExpPos) * SinB + Ext(ExpNeg) * SinB);
  HyperbolicValues v;
  v.work = {false, ExpPos, ExpNeg, CosB, SinB, Ch2Re, Ch2Im, Sh2Re, Sh2Im, 0};
  v.ShRe = Store(Ext(Sh2Re) / 2);
  v.ShIm = Store(Ext(Sh2Im) / 2);
  v.ChRe = Store(Ext(Ch2Re) / 2);
  v.ChIm = Store(Ext(Ch2Im) / 2);
  const float ThDen = Store(Ext(Ch2Re) * Ch2Re + Ext(Ch2Im) * Ch2Im);
  v.work.ThDen = ThDen;
  v.ThRe = Store(Div(Ext(Sh2Re) * Ch2Re + Ext(Sh2Im) * Ch2Im, ThDen));
  v.ThIm = Store(Div(Ext(Sh2Im) * Ch2Re - Ext(Sh2Re) * Ch2Im, ThDen));
  return v;
}

// sinh and cosh of a real in extended precision, from Exp alone so that
// both builds agree: the series for small |x|, where e^x - e^-x cancels.
struct SinhCosh {
  Ext sinh;
  Ext cosh;
};

SinhCosh ExtSinhCosh(Ext x) {
  if (std::fabs(x) < 0.5L) {
    Ext odd = x;   // x^(2k+1) / (2k+1)!
    Ext even = 1;  // x^(2k) / (2k)!
    SinhCosh r{x, 1};
    for (int k = 1; k < 40; ++k) {
      even = odd * x / (2 * k);
      odd = even * x / (2 * k + 1);
      const SinhCosh next{r.sinh + odd, r.cosh + even};
      if (next.sinh == r.sinh && next.cosh == r.cosh) break;
      r = next;
    }
    return r;
  }
  const Ext e = Exp(std::fabs(x));
  const Ext inverse = 1 / e;
  return {std::copysign((e - inverse) / 2, x), (e + inverse) / 2};
}

// Beyond this |a|, e^(-2|a|) is below the extended precision: th is
// sign(a) + j 4 sin b cos b e^(-2|a|) to every digit.
constexpr Ext kThSaturates = 23;

// The careful method: sinh a, cosh a, sin b and cos b in extended
// precision, th from sh ch / |ch|^2 = (sinh a cosh a + j sin b cos b) /
// (sinh^2 a + cos^2 b), whose sums have no cancellation.
HyperbolicValues CarefulMethod(float a, float b) {
  const SinhCosh h = ExtSinhCosh(a);
  const Ext cos_b = Cos(b);
  const Ext sin_b = Sin(b);
  HyperbolicValues v;
  v.work.careful = true;
  v.work.sinh_a = h.sinh;
  v.work.cosh_a = h.cosh;
  v.work.cos_b = cos_b;
  v.work.sin_b = sin_b;
  v.ShRe = Store(h.sinh * cos_b);
  v.ShIm = Store(h.cosh * sin_b);
  v.ChRe = Store(h.cosh * cos_b);
  v.ChIm = Store(h.sinh * sin_b);
  if (std::fabs(Ext(a)) > kThSaturates) {
    v.work.th_saturated = true;
    v.ThRe = a > 0 ? 1.0f : -1.0f;
    v.ThIm = Store(4 * sin_b * cos_b * Exp(-2 * std::fabs(Ext(a))));
  } else {
    const Ext den = h.sinh * h.sinh + cos_b * cos_b;
    v.work.th_den = den;
    v.ThRe = Store(Div(h.sinh * h.cosh, den));
    v.ThIm = Store(Div(sin_b * cos_b, den));
  }
  return v;
}

}  // namespace

HyperbolicValues Hyperbolic(float a, float b) {
  return StoredMethodIsAccurate(a) ? StoredMethod(a, b) : CarefulMethod(a, b);
}

}  // namespace toecalc
