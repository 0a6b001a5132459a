// The arithmetic model: stored reals are float, expressions are evaluated in
// Ext, and every fault of the program is found by the checks in this module,
// never by FPU traps.
//
// Ext is long double. Natively (x86-64) that is the x87 extended format with
// a 64-bit significand, the precision the program's results are defined by.
// The WebAssembly build has no such format: there long double is IEEE
// binary128 (113-bit significand), the one accepted exception; its results
// agree with the native ones except where a value lies that close to a
// rounding boundary of the stored float.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <source_location>

#include "numbers/fault.h"

namespace toecalc {

using Ext = long double;

#ifdef __EMSCRIPTEN__
static_assert(std::numeric_limits<Ext>::digits == 113,
              "the web build's long double must be IEEE binary128");
#else
static_assert(std::numeric_limits<Ext>::digits == 64,
              "long double must be the 80-bit extended format");
#endif
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE single");

using Where = std::source_location;

// The checks that run at every store and in the inner loops of the solvers
// are defined here, inline: called out of line they cost more than the
// arithmetic they guard. Raising the fault stays out of line.

// Rounds an intermediate to single precision where a value is stored;
// a value beyond the float range (or not a number) is "Overflow".
inline float Store(Ext value, Where where = Where::current()) {
  const float stored = static_cast<float>(value);
  if (!std::isfinite(stored)) [[unlikely]] RaiseFault(FaultKind::kOverflow, where);
  return stored;
}

// a / b. A zero divisor is "Division by zero" for a non-zero dividend and
// "Overflow" for 0 / 0.
inline Ext Div(Ext a, Ext b, Where where = Where::current()) {
  if (b == 0) [[unlikely]] {
    RaiseFault(a == 0 ? FaultKind::kOverflow : FaultKind::kDivisionByZero, where);
  }
  return a / b;
}

// A work value of one computation as it is kept: the stored single, unless
// that single would be beyond the single range, or 0 or subnormal while the
// value is not 0; then the single has lost the value, and the extended value
// is kept unstored for that computation. A result formed from it is stored
// (and range checked) as ever.
inline Ext WorkValue(Ext value) {
  const float stored = static_cast<float>(value);
  if (std::isfinite(stored) &&
      (value == 0 || std::fabs(stored) >= std::numeric_limits<float>::min())) {
    return stored;
  }
  return value;
}

// The squared modulus re^2 + im^2 of a complex divisor, as one division
// uses it: a work value, so the stored single wherever it holds the divisor
// and every such quotient is as ever.
inline Ext DivisorSquare(Ext re, Ext im) { return WorkValue(re * re + im * im); }

// A typed angle in degrees as it is used: one of 360 degrees or more in
// magnitude is first reduced modulo 360 (exactly, fmod of the single), so
// many turns keep their digits; a smaller angle is used as typed.
inline float ReduceDegrees(float degrees) {
  return std::fabs(degrees) >= 360 ? std::fmod(degrees, 360.0f) : degrees;
}

// Square root; a negative argument is "Illegal function call".
inline Ext Sqrt(Ext x, Where where = Where::current()) {
  if (x < 0) [[unlikely]] RaiseFault(FaultKind::kIllegalFunctionCall, where);
  return std::sqrt(x);
}

// base ^ exponent. A negative base with a fractional exponent, or zero to a
// negative power, is "Illegal function call". The result is not range
// checked: only a store is.
Ext Pow(Ext base, Ext exponent, Where where = Where::current());

// The argument check of Pow alone, for a computation that forms the power
// in its own way.
void CheckPowArguments(Ext base, Ext exponent, Where where = Where::current());

// A computation that cannot give its result to the digits shown (its error
// bound is too large, as with a sine beyond 2^31) is "Illegal function
// call".
void CheckDigits(bool enough, Where where = Where::current());

// e ^ x, not range checked (the store of the result is).
Ext Exp(Ext x);

// Natural logarithm; 0 gives -infinity, a negative argument NaN (callers
// check their arguments).
Ext Log(Ext x);

// Sine and cosine; an argument beyond 2^31 in magnitude has no significant
// digit left and is "Illegal function call".
Ext Sin(Ext x, Where where = Where::current());
Ext Cos(Ext x, Where where = Where::current());

// Arctangent in radians.
Ext Atan(Ext x);

// Whole-number conversion of array bounds and subscripts: round half to even
// (the default rounding mode); outside -32768..32767 it is "Overflow".
inline int ToWhole(Ext x, Where where = Where::current()) {
  const Ext whole = std::nearbyint(x);
  if (!(whole >= -32768 && whole <= 32767)) [[unlikely]] {
    RaiseFault(FaultKind::kOverflow, where);
  }
  return static_cast<int>(whole);
}

// An array of `count` elements of `element_bytes` each may occupy at most
// 65,536 bytes; `upper` below `lower` or a larger array is
// "Subscript out of range".
void CheckArray(int lower, int upper, int dimensions, int element_bytes,
                Where where = Where::current());

}  // namespace toecalc
