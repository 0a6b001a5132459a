#include "special/bessel.h"

#include <algorithm>
#include <cmath>

#include "numbers/arith.h"
#include "special/bessel_series.h"
#include "special/wide.h"

namespace toecalc {
namespace {

// The series needs about 1.4 |z| terms and its terms grow to e^|z|. Beyond
// this modulus every value is either far beyond the single range or lost
// in the cancellation of the series: there the function has no digits to
// give.
constexpr float kLargestModulus = 10000;
constexpr int kMaxTerms = 40000;

// The share of max(1, |J|) that the series' rounding error may take; with
// the final rounding to a single the value is then within 1E-6 of it.
constexpr long double kErrorShare = 5E-7L;

// ln |J| below this is far below the smallest single: the value shows as 0.
constexpr long double kLogBelowSingles = -110;

// Gamma(x) < 0: x in (-1, 0), (-3, -2), ...
bool GammaIsNegative(Ext x) { return x < 0 && std::fmod(std::ceil(-x), 2) != 0; }

// z = j^quarters (re + j im) with |im| <= re: the point turned onto the
// right quarter-plane, exactly.
struct Quadrant {
  int quarters;
  Ext re, im;
};

Quadrant NearestAxis(Ext re, Ext im) {
  if (std::fabs(im) <= std::fabs(re)) return re >= 0 ? Quadrant{0, re, im} : Quadrant{2, -re, -im};
  return im > 0 ? Quadrant{1, im, -re} : Quadrant{3, -im, re};
}

// (re + j im) times j^quarters, exactly.
void TurnByQuarters(Ext& re, Ext& im, int quarters) {
  const Ext r = re;
  const Ext i = im;
  switch (quarters) {
    case 1: re = -i; im = r; break;
    case 2: re = -r; im = -i; break;
    case 3: re = i; im = -r; break;
    default: break;
  }
}

}  // namespace

void ComputeBessel(BesselState& s, const Constants& c) {
  const bool whole = s.n == std::floor(s.n);
  // J_-m = (-1)^m J_m: a negative whole order runs the series of order m,
  // whose (m + k) never becomes 0.
  const float order = whole ? std::fabs(s.n) : s.n;
  bool negative = whole && s.n < 0 && std::fmod(order, 2.0f) != 0;
  // A negative modulus typed with an order that is not whole: the point
  // |Z| at A + 180 degrees, the value the same point typed algebraically
  // has. (A whole order takes the sign of Z as it stands.)
  if (!s.at_point && s.Z < 0 && !whole) {
    s.Z = -s.Z;
    s.A = Store(Ext(s.A) + 180);
    s.AInput = s.A;
  }
  CheckPowArguments(Ext(s.Z) / 2, order);
  CheckDigits(std::fabs(s.Z) <= kLargestModulus);

  // The argument the program uses: the point as typed in algebraic form;
  // in exponential form the angle reduced below 360 degrees, in radians
  // through P, stored.
  s.A = ReduceDegrees(s.A);
  s.AInput = ReduceDegrees(s.AInput);
  s.A = Store(Ext(s.A) * c.P / 180);
  const Ext z_re = s.at_point ? Ext(s.Re) : Cos(s.A) * s.Z;
  const Ext z_im = s.at_point ? Ext(s.Im) : Sin(s.A) * s.Z;
  const Ext z_mod = s.at_point ? Sqrt(z_re * z_re + z_im * z_im) : std::fabs(Ext(s.Z));
  // A real argument gives a real value: no imaginary rounding noise. (At a
  // negative point an order that is not whole has a complex value.)
  const bool real = s.at_point ? s.Im == 0 && (s.Re >= 0 || whole) : s.AInput == 0;

  // The series in q = -z^2 / 4, every step in Wide.
  const Wide re = z_re;
  const Wide im = z_im;
  const Wide q_re = (im * im - re * re) / 4;
  const Wide q_im = -(re * im) / 2;
  const BesselSeriesSum sum = SumBesselSeries(q_re, q_im, Wide(order), kMaxTerms);
  CheckDigits(sum.converged);
  s.terms = sum.terms;

  // The factor (z/2)^v / Gamma(v + 1) as a logarithm of its modulus and an
  // angle: the principal branch of z^v for an order that is not whole.
  Ext log_factor = 0;
  if (order != 0) {
    log_factor = order * Log(z_mod / 2) - std::lgamma(Ext(order) + 1);
    if (GammaIsNegative(Ext(order) + 1)) negative = !negative;
  }
  // For a whole order the angle is taken from the nearest axis, whose
  // power is exact: next to an axis the small parts of J keep their digits
  // instead of the rounding of n times an angle near a multiple of pi / 2.
  int quarters = 0;
  Ext angle = 0;
  const bool half_turns =
      !whole && z_im == 0 && z_re < 0 && order * 2 == std::floor(order * 2);
  if (whole) {
    const Quadrant q = NearestAxis(z_re, z_im);
    quarters = static_cast<int>(q.quarters * std::fmod(order, 4.0f)) % 4;
    angle = order * std::atan2(q.im, q.re);
  } else if (half_turns) {
    // A negative real point and a half-integer order: z^v turns by
    // e^(j v pi) = j^(2v) exactly, so the part that is 0 is stored as 0.
    quarters = static_cast<int>(std::fmod(Ext(order) * 2, 4) + 4) % 4;
  } else {
    angle = order * std::atan2(z_im, z_re);
  }

  const Ext sum_re = static_cast<Ext>(sum.re);
  const Ext sum_im = static_cast<Ext>(sum.im);
  const Ext sum_mod = std::hypot(sum_re, sum_im);
  const Ext log_value = log_factor + Log(sum_mod);
  CheckDigits(log_factor + Log(sum.error) <=
              Log(kErrorShare) + std::max<Ext>(0, log_value));

  s.work = {order, whole && s.n < 0, z_re, z_im, z_mod, static_cast<Ext>(q_re),
            static_cast<Ext>(q_im), sum_re, sum_im, sum_mod, log_factor, angle,
            log_value, 0, 0, quarters, negative, real, log_value <= kLogBelowSingles};
  Ext value_re = 0;
  Ext value_im = 0;
  if (log_value > kLogBelowSingles) {
    // |J| times the direction of the sum, turned by the factor's angle.
    const Ext modulus = Exp(log_value) * (negative ? -1 : 1);
    const Ext cos_angle = Cos(angle);
    const Ext sin_angle = Sin(angle);
    value_re = modulus * ((sum_re * cos_angle - sum_im * sin_angle) / sum_mod);
    value_im = modulus * ((sum_re * sin_angle + sum_im * cos_angle) / sum_mod);
    s.work.value_re = value_re;
    s.work.value_im = value_im;
    TurnByQuarters(value_re, value_im, quarters);
    if (half_turns) {  // the part left at 0 is 0, not -0
      value_re += 0;
      value_im += 0;
    }
  }
  s.JRe = Store(value_re);
  s.JIm = real ? 0 : Store(value_im);

  if (s.JRe == 0 && s.JIm == 0) {
    s.JMod = 0;
    s.JArgDeg = 0;
    return;
  }
  PolarState& p = s.polar;
  p.RectRe = s.JRe;
  p.RectIm = s.JIm;
  RectToPolar(p, c);
  s.JMod = p.PolarMod;
  // RectToPolar's angle: between about -90 and 90 right of the imaginary
  // axis, between 90 and 270 left of it, as the other operations show it.
  s.JArgDeg = p.PolarArgDeg;
  // On the real axis the angle is 0 or 180: shown whole.
  if (real) s.JArgDeg = Store(std::nearbyint(Ext(s.JArgDeg)));
}

void SetBesselPoint(BesselState& s, float re, float im, const Constants& k) {
  const BesselArgument arg = BesselArgumentFromRect(re, im, k);
  s.Z = arg.Z;
  s.A = arg.A;
  s.at_point = true;
  s.Re = re;
  s.Im = im;
}

BesselArgument BesselArgumentFromRect(float re, float im, const Constants& k) {
  PolarState p;
  p.RectRe = re;
  p.RectIm = im;
  RectToPolar(p, k);
  // The angle is kept as it comes: rounding it to whole degrees would move
  // the argument.
  return {p.PolarMod, Store(Div(Ext(p.PolarArg) * 180, k.P))};
}

}  // namespace toecalc
