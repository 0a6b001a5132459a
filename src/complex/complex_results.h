// Operation 1's results for the console: the numbers of its records (the
// texts come from the result row).
#pragma once

#include <string>

#include "complex/complex_ops.h"
#include "complex/rect_to_polar.h"
#include "console/console.h"
#include "console/result_record.h"

namespace toecalc {

// F after ShowComplexResult has computed it (RectRe, RectIm, PolarHypot,
// PolarMod, PolarArgDeg). On the imaginary axis the angle is the one the
// screen writes as text: 90, -90, and 0 for zero itself.
ResultRecord ComplexOpsNumbers(const PolarState& s);

// After the result screen: the two numbers as typed (codes 3 to 6), then F.
void HandComplexOpsResults(Console& con, const ComplexOpsState& s, const ResultRecord& f);

// An operand as typed: its real and imaginary part, and modulus and angle
// when it was typed in exponential form (form code 2).
ResultRecord ComplexOperand(std::string quantity, float form_code, float re, float im,
                            float modulus, float angle_deg);

}  // namespace toecalc
