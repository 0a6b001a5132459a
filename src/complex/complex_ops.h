// Operation 1, operations on complex numbers: the values of one pass of the
// dialog and the arithmetic steps, kept apart from the screens so that the
// roundings at each store can be checked directly.
#pragma once

#include "complex/rect_to_polar.h"
#include "numbers/arith.h"
#include "shell/constants.h"

namespace toecalc {

struct ComplexOpsState {
  float SubCode = 0;    // sub-operation, 1-6
  float FormCode1 = 0;  // form of each number: 1 algebraic, 2 exponential
  float FormCode2 = 0;
  float Z = 0;  // code 1: modulus and argument (degrees, then radians)
  float A = 0;
  float ATyped = 0;  // A as typed, in degrees (for the steps)
  float X1 = 0, Y1 = 0;  // the two numbers, rectangular
  float X2 = 0, Y2 = 0;
  float M1 = 0, A1 = 0;  // as typed in exponential form, degrees
  float M2 = 0, A2 = 0;
  Ext DivDen = 0;  // squared modulus of the divisor, as the division uses it
  float ContCode = 0;
  PolarState Polar;  // RectRe, RectIm: the result shown
};

// Code 1: Z and A (degrees) to RectRe, RectIm. The radian value is stored in
// A before the cosine and sine are taken of it; a number of the two-number
// operations typed in exponential form keeps it in extended precision
// (PolarToRect with TypedRadians).
void ExponentialToAlgebraic(ComplexOpsState& s, const Constants& k);

// Codes above 2: the result of X1 + jY1 and X2 + jY2 into RectRe, RectIm.
// Returns false, computing nothing, when a divisor's stored squared modulus
// is 0; a stored squared modulus below the normal single range divides in
// extended precision instead.
bool TwoNumberResult(ComplexOpsState& s);

}  // namespace toecalc
