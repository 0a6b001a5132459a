#include "complex/complex_results.h"

#include <cmath>

namespace toecalc {

namespace {
constexpr int kOperation = 1;
constexpr const char* kE = "##.#####^^^^";
constexpr const char* kAngle = "####.###";
}  // namespace

ResultRecord ComplexOpsResult(const PolarState& s) {
  const float x = s.RectRe;
  const float y = s.RectIm;
  ResultRecord r = ComplexResult(kOperation, "F", x, y, s.PolarMod, s.PolarArgDeg);
  if (x == 0 && y >= 0) {
    const bool zero = s.PolarHypot == 0;
    r.angle_deg = zero ? 0.0f : 90.0f;
    r.algebraic = ResultText().Text("j ").Picture(kE, y).Trimmed();
    r.exponential = ResultText().Picture(kE, y).Text(zero ? " e^j0" : " e^j 90").Trimmed();
    return r;
  }
  if (x == 0) {
    r.angle_deg = -90.0f;
    r.algebraic = ResultText().Text("- j ").Picture(kE, std::fabs(y)).Trimmed();
    r.exponential = ResultText().Picture(kE, s.PolarMod).Text("  e^-j 90 ").Trimmed();
    return r;
  }
  // The screen's ties: with X > 0 a zero Y takes the minus form, with X < 0
  // the plus form.
  const bool plus = x > 0 ? y > 0 : y >= 0;
  r.algebraic = AlgebraicText(kE, x, plus ? " + j " : " - j ", std::fabs(y));
  r.exponential =
      ResultText().Picture(kE, s.PolarMod).Text(" e^j").Picture(kAngle, s.PolarArgDeg).Trimmed();
  return r;
}

ResultRecord ComplexOperand(std::string quantity, float form_code, float re, float im,
                            float modulus, float angle_deg) {
  ResultRecord r = PartsResult(kOperation, std::move(quantity), re, im);
  r.operand = true;
  if (form_code == 2) {
    r.modulus = modulus;
    r.angle_deg = angle_deg;
  }
  return r;
}

void HandComplexOpsResults(Console& con, const ComplexOpsState& s) {
  if (s.SubCode > 2) {
    con.Result(ComplexOperand("Z1", s.FormCode1, s.X1, s.Y1, s.M1, s.A1));
    con.Result(ComplexOperand("Z2", s.FormCode2, s.X2, s.Y2, s.M2, s.A2));
  }
  con.Result(ComplexOpsResult(s.Polar));
}

}  // namespace toecalc
