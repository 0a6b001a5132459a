/*
 * Turns conversions between the algebraic and exponential forms into steps of a worked solution,
 * adding them to a StepGroup the caller owns. The functions format values that were already
 * computed, apart from reducing typed degrees again, so the conversion itself must have run first.
 * Shown chooses the number format for the rest, and the order of the calls is the order in which
 * the steps appear.
 */
#include "complex/polar_steps.h"

#include <cmath>

#include "complex/complex_texts.h"
#include "numbers/arith.h"  // Ext, ReduceDegrees

namespace toecalc {

namespace caption = complex_texts::steps;

std::string Shown(std::string_view picture, long double value) {
  // Tested before the other pictures because "free" is a marker, not a picture that StepPicture
  // should receive.
  if (picture == kFreeFormat) return StepFree(static_cast<float>(value));
  // Only a value without a picture keeps its long double width; the others are narrowed to float
  // first.
  return picture.empty() ? StepValue(value) : StepPicture(picture, static_cast<float>(value));
}

std::string ComplexTex(std::string_view picture, long double re, long double im) {
  // The sign comes from the comparison and the digits from the magnitude, so 1 and -2 give "1 -
  // j\,2" and not a doubled sign.
  return Shown(picture, re) + (im < 0 ? " - j\\," : " + j\\,") + Shown(picture, std::fabs(im));
}

void AddDegFactor(StepGroup& group, const Constants& k) {
  group.Add(caption::kDegFactor, "\\mathrm{DEG} = \\frac{P}{180}",
            "\\frac{" + StepValue(k.P) + "}{180}", StepValue(k.DEG));
}

void AddTurnReduced(StepGroup& group, std::string_view symbol, float degrees) {
  const float reduced = ReduceDegrees(degrees);
  // Exact comparison: an unchanged angle adds no step, while 450 yields "450 mod 360" with the
  // result 90.
  if (reduced == degrees) return;
  const std::string s(symbol);
  group.Add(caption::kTurnReduced, s + "' = " + s + " \\operatorname{mod} 360",
            StepValue(degrees) + " \\operatorname{mod} 360", StepValue(reduced));
}

void AddPolarInput(StepGroup& group, std::string_view caption, std::string_view x_symbol,
                   std::string_view y_symbol, std::string_view m_symbol,
                   std::string_view phi_symbol, float modulus, float degrees, float x,
                   float y, const Constants& k) {
  // Comes before the note so that the reduced angle is explained before the formulas use it.
  AddTurnReduced(group, phi_symbol, degrees);
  const std::string m(m_symbol);
  const std::string phi(phi_symbol);
  // Reduced again from the typed degrees, so the substitution agrees with the step above.
  const std::string angle = Operand(StepValue(ReduceDegrees(degrees))) + " \\cdot " +
                            StepValue(k.DEG);
  group.Note(std::string(caption));
  // Empty caption, because the note just added serves both parts.
  group.Add("", std::string(x_symbol) + " = " + m + " \\cos(" + phi + " \\cdot \\mathrm{DEG})",
            Operand(StepValue(modulus)) + " \\cdot \\cos(" + angle + ")", StepValue(x));
  group.Add("", std::string(y_symbol) + " = " + m + " \\sin(" + phi + " \\cdot \\mathrm{DEG})",
            Operand(StepValue(modulus)) + " \\cdot \\sin(" + angle + ")", StepValue(y));
}

namespace {

// The angle in degrees.
void AddDegrees(StepGroup& group, const PolarState& p, const Constants& k,
                const PolarShown& shown) {
  // PolarArg is in radians here, hence the division by DEG.
  const std::string formula = "\\varphi^{\\circ} = \\frac{\\varphi}{\\mathrm{DEG}}";
  const std::string substituted =
      "\\frac{" + StepValue(p.PolarArg) + "}{" + StepValue(k.DEG) + "}";
  group.Add(caption::kToDegrees, formula, substituted, Shown(shown.angle_picture, p.PolarArgDeg));
}

}  // namespace

void AddRectToPolar(StepGroup& group, const PolarState& p, const Constants& k,
                    const PolarShown& shown) {
  const std::string& n = shown.name;
  const std::string re = Shown(shown.parts_picture, p.RectRe);
  const std::string im = Shown(shown.parts_picture, p.RectIm);
  group.Add(caption::kModulus,
            "|" + n + "| = \\sqrt{(\\operatorname{Re} " + n + ")^{2} + (\\operatorname{Im} " + n +
                ")^{2}}",
            "\\sqrt{" + Operand(re) + "^{2} + " + Operand(im) + "^{2}}",
            Shown(shown.modulus_picture, p.PolarMod));
  // Kept apart because the reference angle divides by the real part. Im = 0 counts as the upper
  // half, so zero itself is shown with P / 2, unlike in ShownPolar.
  if (p.RectRe == 0) {
    group.Add(caption::kAxisAngle, p.RectIm >= 0 ? "\\varphi = \\frac{P}{2}" : "\\varphi = -\\frac{P}{2}",
              p.RectIm >= 0 ? "\\frac{" + StepValue(k.P) + "}{2}"
                            : "-\\frac{" + StepValue(k.P) + "}{2}",
              StepValue(p.PolarArg));
    AddDegrees(group, p, k, shown);
    // PolarRef plays no part on the axis, so the steps that print it are skipped.
    return;
  }
  group.Add(caption::kReference,
            "\\varphi' = \\operatorname{arctg}\\left|\\frac{\\operatorname{Im} " + n +
                "}{\\operatorname{Re} " + n + "}\\right|",
            "\\operatorname{arctg}\\left|\\frac{" + Operand(im) + "}{" + Operand(re) + "}\\right|",
            StepValue(p.PolarRef));
  const std::string ref = StepValue(p.PolarRef);
  const std::string pi = StepValue(k.P);
  // Only a strictly negative imaginary part gets the minus sign; 3 + j0 goes to the next branch.
  if (p.RectRe > 0 && p.RectIm < 0) {
    group.Add(caption::kFourthQuadrantStrict, "\\varphi = -\\varphi'", "-" + ref, StepValue(p.PolarArg));
  } else if (p.RectRe > 0) {
    group.Add(caption::kFirstQuadrantOrAxis, "\\varphi = \\varphi'", ref, StepValue(p.PolarArg));
  } else if (p.RectIm > 0) {
    // For -1 + j1 the reference is about 0.785 and the angle 3.14159 - 0.785, about 2.356.
    group.Add(caption::kSecondQuadrantStrict, "\\varphi = P - \\varphi'", pi + " - " + ref,
              StepValue(p.PolarArg));
  } else {
    // Takes Im = 0 as well, and its angles run from P upwards instead of turning negative.
    group.Add(caption::kThirdQuadrantOrAxis, "\\varphi = P + \\varphi'", pi + " + " + ref,
              StepValue(p.PolarArg));
  }
  AddDegrees(group, p, k, shown);
}

}  // namespace toecalc
