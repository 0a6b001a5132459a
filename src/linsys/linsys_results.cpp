#include "linsys/linsys_results.h"

#include <cmath>
#include <string_view>

#include "linsys/complex_system_texts.h"
#include "numbers/arith.h"

namespace toecalc {

namespace {

namespace t = complex_system_texts;

constexpr std::string_view kPicture = "##.#####^^^^";
constexpr std::string_view kAnglePicture = "####.###";

std::string Unknown(int i) {
  return ResultText().Text("X(").Free(static_cast<float>(i)).Text(")").Name();
}

// The text before the angle, by quadrant, as the result line has it.
std::string_view BeforeAngle(float re, float im, float angle_deg) {
  if (re > 0) return im < 0 ? FourthQuadrantLead(angle_deg) : t::kPolarJ;
  return im < 0 ? t::kPolarJSpaced : t::kPolarJ;
}

}  // namespace

float ShownAngle(float re, float im, float angle_deg) {
  const bool minus_form = re > 0 && im < 0;
  return minus_form && angle_deg >= 90 ? Store(360 - Ext(angle_deg)) : angle_deg;
}

// A turned angle is at least 269.99994; the minus form's at most 90.00006.
std::string_view FourthQuadrantLead(float angle_deg) {
  return angle_deg > 180 ? t::kPolarJSpaced : t::kPolarMinusJ;
}

ResultRecord RealSystemResult(int i, float x) {
  ResultRecord r;
  r.operation = 2;
  r.quantity = Unknown(i);
  r.re = x;
  r.algebraic = ResultText().Picture(kPicture, x).Trimmed();
  return r;
}

ResultRecord ComplexSystemResult(int i, float re, float im, float modulus, float angle_deg) {
  ResultRecord r = ComplexResult(3, Unknown(i), re, im, modulus, angle_deg);
  if (re == 0) {
    r.angle_deg = im >= 0 ? 90.0f : -90.0f;  // written as text, never computed
    r.algebraic =
        ResultText().Text(im >= 0 ? "j" : "- j").Picture(kPicture, std::fabs(im)).Trimmed();
    r.exponential = ResultText()
                        .Picture(kPicture, modulus)
                        .Text(im >= 0 ? t::kPolar90 : t::kPolarMinus90)
                        .Trimmed();
    return r;
  }
  r.algebraic = AlgebraicText(kPicture, re, im < 0 ? t::kMinusJ : t::kPlusJ, std::fabs(im));
  const std::string_view before_angle = BeforeAngle(re, im, angle_deg);
  r.exponential = ResultText()
                      .Picture(kPicture, modulus)
                      .Text(before_angle)
                      .Picture(kAnglePicture, angle_deg)
                      .Trimmed();
  // The screen writes a fourth-quadrant angle as "e ^-j" and its magnitude;
  // the record holds the signed angle that form means.
  if (before_angle == t::kPolarMinusJ) r.angle_deg = -angle_deg;
  return r;
}

}  // namespace toecalc
