// The power series of the Bessel function of the first kind without its
// factor (z/2)^v / Gamma(v + 1):
//   S = sum over k >= 0 of q^k / (k! (v + 1)(v + 2)...(v + k)),  q = -z^2/4,
// summed in Wide, with a bound on its rounding error.
#pragma once

#include "special/wide.h"

namespace toecalc {

struct BesselSeriesSum {
  Wide re = 1, im = 0;
  long double error = 0;  // bound on |computed S - S|
  int terms = 0;          // terms after the leading 1
  bool converged = false;
};

// v is not a negative whole number (the caller uses J_-m = (-1)^m J_m).
// Stops once every later term is at most half of the one before and the
// current one is below the roundoff of the sum; gives up (converged false)
// after `max_terms`.
BesselSeriesSum SumBesselSeries(Wide q_re, Wide q_im, Wide v, int max_terms);

}  // namespace toecalc
