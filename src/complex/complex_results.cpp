/*
 * Builds the result records of operation 1 and passes them to the console, operands first and F
 * last.
 */
#include "complex/complex_results.h"

namespace toecalc {

namespace {
constexpr int kOperation = 1;
}  // namespace

ResultRecord ComplexOpsNumbers(const PolarState& s) {
  ResultRecord r = ComplexResult(kOperation, s.RectRe, s.RectIm, s.PolarMod, s.PolarArgDeg);
  if (s.RectRe == 0 && s.RectIm >= 0 && s.PolarHypot == 0) r.angle_deg = 0.0f;
  return r;
}

ResultRecord ComplexOperand(std::string quantity, float form_code, float re, float im,
                            float modulus, float angle_deg) {
  ResultRecord r = PartsResult(kOperation, re, im);
  r.quantity = std::move(quantity);
  r.operand = true;
  // Leftover modulus and angle values of an algebraic operand are ignored here.
  if (form_code == 2) {
    r.modulus = modulus;
    r.angle_deg = angle_deg;
  }
  return r;
}

void HandComplexOpsResults(Console& con, const ComplexOpsState& s, const ResultRecord& f) {
  // Codes up to 2 convert a single number, so there are no operands to report.
  if (s.SubCode > 2) {
    con.Result(ComplexOperand("Z1", s.FormCode1, s.X1, s.Y1, s.M1, s.A1));
    con.Result(ComplexOperand("Z2", s.FormCode2, s.X2, s.Y2, s.M2, s.A2));
  }
  con.Result(f);
}

}  // namespace toecalc
