/*
 * Checks arguments before the standard math functions see them and raises a fault carrying the
 * caller's Where; Exp and Atan pass straight through.
 */
#include "console/arith.h"

#include <cmath>

namespace toecalc {

void CheckPowArguments(Ext base, Ext exponent, Where where) {
  // A negative base needs a whole exponent: -8 to the power 3 passes, to the power 0.5 it faults.
  if (base < 0 && exponent != std::nearbyint(exponent)) {
    RaiseFault(FaultKind::IllegalFunctionCall, where);
  }
  if (base == 0 && exponent < 0) RaiseFault(FaultKind::IllegalFunctionCall, where);
}

Ext Pow(Ext base, Ext exponent, Where where) {
  CheckPowArguments(base, exponent, where);
  return std::pow(base, exponent);
}

void CheckDigits(bool enough, Where where) {
  if (!enough) RaiseFault(FaultKind::IllegalFunctionCall, where);
}

Ext Exp(Ext x) { return std::exp(x); }

namespace {
constexpr Ext kTrigLimit = 2147483648.0L;  // 2^31
}

Ext Sin(Ext x, Where where) {
  if (std::fabs(x) > kTrigLimit) RaiseFault(FaultKind::IllegalFunctionCall, where);
  return std::sin(x);
}

Ext Cos(Ext x, Where where) {
  if (std::fabs(x) > kTrigLimit) RaiseFault(FaultKind::IllegalFunctionCall, where);
  return std::cos(x);
}

Ext Atan(Ext x) { return std::atan(x); }

void CheckArray(int lower, int upper, int dimensions, int element_bytes, Where where) {
  if (upper < lower) RaiseFault(FaultKind::SubscriptOutOfRange, where);
  long long bytes = element_bytes;
  for (int d = 0; d < dimensions; ++d) {
    // Every dimension has the same bounds, and widening first keeps upper - lower from overflowing
    // int. With 4-byte elements, 0 to 127 in two dimensions makes 4 * 128 * 128 = 65536 and
    // passes; 0 to 128 faults.
    bytes *= static_cast<long long>(upper) - lower + 1;
    if (bytes > 65536) RaiseFault(FaultKind::SubscriptOutOfRange, where);
  }
}

}  // namespace toecalc
