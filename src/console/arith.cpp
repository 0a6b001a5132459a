#include "console/arith.h"

#include <cmath>

namespace toecalc {

float Store(Ext value, Where where) {
  const float stored = static_cast<float>(value);
  if (!std::isfinite(stored)) RaiseFault(FaultKind::Overflow, where);
  return stored;
}

Ext Div(Ext a, Ext b, Where where) {
  if (b == 0) {
    RaiseFault(a == 0 ? FaultKind::Overflow : FaultKind::DivisionByZero, where);
  }
  return a / b;
}

Ext Sqrt(Ext x, Where where) {
  if (x < 0) RaiseFault(FaultKind::IllegalFunctionCall, where);
  return std::sqrt(x);
}

void CheckPowArguments(Ext base, Ext exponent, Where where) {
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

int ToWhole(Ext x, Where where) {
  // Round half to even (the default rounding mode), then range check.
  const Ext whole = std::nearbyint(x);
  if (!(whole >= -32768 && whole <= 32767)) RaiseFault(FaultKind::Overflow, where);
  return static_cast<int>(whole);
}

void CheckArray(int lower, int upper, int dimensions, int element_bytes, Where where) {
  if (upper < lower) RaiseFault(FaultKind::SubscriptOutOfRange, where);
  long long bytes = element_bytes;
  for (int d = 0; d < dimensions; ++d) {
    bytes *= static_cast<long long>(upper) - lower + 1;
    if (bytes > 65536) RaiseFault(FaultKind::SubscriptOutOfRange, where);
  }
}

}  // namespace toecalc
