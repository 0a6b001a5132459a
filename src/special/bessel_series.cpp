#include "special/bessel_series.h"

#include <cmath>

namespace toecalc {
namespace {

// |re| + |im|: at most sqrt(2) times the modulus, good enough for bounds.
long double Magnitude(Wide re, Wide im) {
  return std::fabs(static_cast<long double>(re)) + std::fabs(static_cast<long double>(im));
}

}  // namespace

BesselSeriesSum SumBesselSeries(Wide q_re, Wide q_im, Wide v, int max_terms) {
  BesselSeriesSum s;
  const long double q = Magnitude(q_re, q_im);
  const long double order = static_cast<long double>(v);
  // No |v + j| is below the distance of v to the nearest whole number.
  const long double gap = std::fabs(order - std::nearbyint(order));
  const long double u = kWideRoundoff;

  Wide t_re = 1, t_im = 0;    // term k, from q^0 = 1
  long double absolute = 1;   // sum of |t_j|
  long double weighted = 1;   // sum of (j + 1) |t_j|
  long double partial = 1;    // sum of the partial sums' |S_j|
  for (int k = 1; k <= max_terms; ++k) {
    // t_k = t_(k-1) q / (k (v + k)): a rounding of a few units in each step,
    // so term k carries about 6k roundings.
    const Wide whole = k;
    const Wide scale = Wide(1) / (whole * (v + whole));
    const Wide re = (t_re * q_re - t_im * q_im) * scale;
    t_im = (t_re * q_im + t_im * q_re) * scale;
    t_re = re;
    s.re += t_re;
    s.im += t_im;
    s.terms = k;

    const long double t = Magnitude(t_re, t_im);
    const long double sum = Magnitude(s.re, s.im);
    absolute += t;
    weighted += (k + 1) * t;
    partial += sum;

    // Every later ratio |q| / (j |v + j|), j > k, is at most
    // |q| / ((k + 1) m) with m the least |v + j|: once that is 1/2 the rest
    // of the series is below the current term.
    const long double next = order + k + 1;
    const long double m = next > 0 ? next : gap;
    const bool shrinking = (k + 1) * m >= 2 * q;
    // The term is lost in the sum's last digit, or far below the rounding
    // error of the whole series (a sum near a zero of the function).
    const bool negligible = t <= u * sum || t <= u * u * absolute;
    if (shrinking && negligible) {
      s.error = u * (8 * weighted + 2 * partial) + t;
      s.converged = true;
      return s;
    }
  }
  return s;
}

}  // namespace toecalc
