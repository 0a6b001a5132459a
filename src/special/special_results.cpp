/*
 * Builds the records of operations 4 and 5 from values already computed. ComplexResult takes the
 * signed numbers first; the algebraic and exponential texts are then replaced by ones using the
 * joiners and number formats of the screen line.
 */
#include "special/special_results.h"

#include <cmath>

namespace toecalc {

namespace {
constexpr std::string_view kE = "##.#####^^^^";
}  // namespace

ResultRecord HyperbolicResult(std::string_view label, std::string_view plus_joiner,
                              std::string_view minus_joiner, std::string_view angle_picture,
                              const PolarState& p) {
  std::string name = ResultText().Text(label).Name();
  // The ends_with test also keeps pop_back away from an empty name.
  if (name.ends_with('=')) name.pop_back();
  const bool plus = p.RectIm >= 0;
  ResultRecord r =
      ComplexResult(4, std::move(name), p.RectRe, p.RectIm, p.PolarMod, p.PolarArgDeg);
  r.algebraic = AlgebraicText(kE, p.RectRe, plus ? " + j " : " - j ", std::fabs(p.RectIm));
  // With a negative imaginary part the "j" follows the angle instead of standing in the joiner.
  r.exponential = ResultText()
                      .Picture(kE, p.PolarMod)
                      .Text(plus ? plus_joiner : minus_joiner)
                      .Picture(angle_picture, p.PolarArgDeg)
                      .Text(plus ? "" : "j")
                      .Trimmed();
  return r;
}

ResultRecord BesselResultRecord(const BesselState& s) {
  // Zero takes the minus form, matching the screen row; fabs also turns a -0 into 0.
  const bool plus = s.JIm > 0;
  ResultRecord r = ComplexResult(5, ResultText().Text("J(").Free(s.n).Text(")").Name(), s.JRe,
                                 s.JIm, s.JMod, s.JArgDeg);
  r.algebraic = ResultText()
                    .Free(s.JRe)
                    .Text(plus ? " + j " : " - j ")
                    .Free(plus ? s.JIm : std::fabs(s.JIm))
                    .Trimmed();
  r.exponential =
      ResultText().Free(s.JMod).Text(plus ? " e ^j " : " e ^ j ").Free(s.JArgDeg).Trimmed();
  return r;
}

}  // namespace toecalc
