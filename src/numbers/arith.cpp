#include "numbers/arith.h"

#include <cmath>

namespace toecalc {

#ifdef __EMSCRIPTEN__
// The web build's C library computes expl, logl and powl in double
// precision and, worse, in the double range: a value below 1E-308 became 0
// there while the native x87 one (range 1E-4951) is not, so the two builds
// could stop with different faults. These work in binary128 itself, which
// has the x87 range and more than its precision.
namespace {

constexpr Ext kLn2 = 0.6931471805599453094172321214581765681L;

// e^x = 2^k e^r with |r| <= ln2 / 2; e^r by its series.
Ext WideExp(Ext x) {
  if (!std::isfinite(x)) return std::exp(x);
  if (x > 12000) return HUGE_VALL;
  if (x < -12000) return 0;
  const Ext k = std::nearbyint(x / kLn2);
  const Ext r = x - k * kLn2;
  Ext term = 1;
  Ext sum = 1;
  for (int n = 1; n < 60; ++n) {
    term = term * r / n;
    const Ext next = sum + term;
    if (next == sum) break;
    sum = next;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

// ln x for x > 0: x = m 2^e with m in [sqrt(1/2), sqrt(2)), ln m by the
// series of 2 artanh((m - 1) / (m + 1)).
Ext WideLog(Ext x) {
  int e = 0;
  Ext m = std::frexp(x, &e);  // [1/2, 1)
  if (m < 0.7071067811865475244008443621048490393L) {
    m *= 2;
    --e;
  }
  const Ext s = (m - 1) / (m + 1);
  const Ext s2 = s * s;
  Ext power = s;
  Ext sum = s;
  for (int n = 3; n < 200; n += 2) {
    power *= s2;
    const Ext next = sum + power / n;
    if (next == sum) break;
    sum = next;
  }
  return 2 * sum + e * kLn2;
}

// Whole exponents by repeated squaring (exact where the products are),
// others through e^(y ln |x|) with the sign of an odd whole power.
Ext WidePow(Ext base, Ext exponent) {
  if (!std::isfinite(base) || !std::isfinite(exponent)) return std::pow(base, exponent);
  if (exponent == 0) return 1;
  if (base == 0) return exponent > 0 ? Ext(0) : HUGE_VALL;
  const bool whole = exponent == std::nearbyint(exponent);
  if (whole && std::fabs(exponent) <= 4294967296.0L) {
    auto n = static_cast<unsigned long long>(std::fabs(exponent));
    Ext result = 1;
    Ext square = base;
    while (n != 0) {
      if (n & 1) result *= square;
      n >>= 1;
      if (n != 0) square *= square;
    }
    return exponent < 0 ? 1 / result : result;
  }
  const Ext magnitude = WideExp(exponent * WideLog(std::fabs(base)));
  const bool odd = whole && std::fmod(exponent, Ext(2)) != 0;
  return base < 0 && odd ? -magnitude : magnitude;
}

}  // namespace
#endif

void CheckPowArguments(Ext base, Ext exponent, Where where) {
  if (base < 0 && exponent != std::nearbyint(exponent)) {
    RaiseFault(FaultKind::kIllegalFunctionCall, where);
  }
  if (base == 0 && exponent < 0) RaiseFault(FaultKind::kIllegalFunctionCall, where);
}

Ext Pow(Ext base, Ext exponent, Where where) {
  CheckPowArguments(base, exponent, where);
#ifdef __EMSCRIPTEN__
  return WidePow(base, exponent);
#else
  return std::pow(base, exponent);
#endif
}

void CheckDigits(bool enough, Where where) {
  if (!enough) RaiseFault(FaultKind::kIllegalFunctionCall, where);
}

#ifdef __EMSCRIPTEN__
Ext Exp(Ext x) { return WideExp(x); }
Ext Log(Ext x) { return x > 0 && std::isfinite(x) ? WideLog(x) : std::log(x); }
#else
Ext Exp(Ext x) { return std::exp(x); }
Ext Log(Ext x) { return std::log(x); }
#endif

namespace {
constexpr Ext kTrigLimit = 2147483648.0L;  // 2^31
}

Ext Sin(Ext x, Where where) {
  if (std::fabs(x) > kTrigLimit) RaiseFault(FaultKind::kIllegalFunctionCall, where);
  return std::sin(x);
}

Ext Cos(Ext x, Where where) {
  if (std::fabs(x) > kTrigLimit) RaiseFault(FaultKind::kIllegalFunctionCall, where);
  return std::cos(x);
}

Ext Atan(Ext x) { return std::atan(x); }

void CheckArray(int lower, int upper, int dimensions, int element_bytes, Where where) {
  if (upper < lower) RaiseFault(FaultKind::kSubscriptOutOfRange, where);
  long long bytes = element_bytes;
  for (int d = 0; d < dimensions; ++d) {
    bytes *= static_cast<long long>(upper) - lower + 1;
    if (bytes > 65536) RaiseFault(FaultKind::kSubscriptOutOfRange, where);
  }
}

}  // namespace toecalc
