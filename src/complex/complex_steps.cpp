/*
 * Writes the worked solution of a finished pass as a StepGroup of formulas, substituted numbers
 * and results. It recomputes almost nothing: the values come from the ComplexOpsState that the
 * dialog and ShowComplexResult filled, and the branches repeat their tests so that the text
 * follows the path the numbers took. The input conversions come first, then the arithmetic, and
 * the result's polar form closes the group. A change to a test in the calculation needs the same
 * change here.
 */
#include "complex/complex_steps.h"

#include <cmath>
#include <string>

#include "complex/complex_texts.h"
#include "complex/polar_steps.h"
#include "numbers/formats.h"

namespace toecalc {

namespace caption = complex_texts::steps;

namespace {

// Relies on ExponentialToAlgebraic having run: ATyped holds the degrees and A the radians.
void CodeOne(StepGroup& g, const ComplexOpsState& s, const Constants& k) {
  g.Note(caption::kToAlgebraic);
  AddDegFactor(g, k);
  AddTurnReduced(g, "A", s.ATyped);
  // The reduced angle is substituted, matching the step before: a typed 420 appears here as 60
  // times DEG.
  g.Add(caption::kToRadians, "\\varphi = A \\cdot \\mathrm{DEG}",
        OperandValue(ReduceDegrees(s.ATyped)) + " \\cdot " + StepValue(k.DEG), StepValue(s.A));
  // Takes the stored radians in s.A, the same value that PolarToRect was given.
  g.Add(caption::kRealPart, "a = Z \\cos\\varphi", OperandValue(s.Z) + " \\cdot \\cos " + OperandValue(s.A),
        StepPicture(picture::kScientific, s.Polar.RectRe));
  g.Add(caption::kImagPart, "b = Z \\sin\\varphi", OperandValue(s.Z) + " \\cdot \\sin " + OperandValue(s.A),
        StepPicture(picture::kScientific, s.Polar.RectIm));
}

// Tests the form code exactly as FirstNumber does, so 1.5 is shown as algebraic input. M1 and A1
// are meaningful only in the exponential branch.
void Operand1(StepGroup& g, const ComplexOpsState& s, const Constants& k) {
  if (s.FormCode1 == 2) {
    AddPolarInput(g, caption::kFirstExponential, "X_{1}", "Y_{1}", "M_{1}", "A_{1}", s.M1, s.A1, s.X1,
                  s.Y1, k);
  } else {
    g.Add(caption::kTypedAlgebraic, "\\underline{Z}_{1} = X_{1} + jY_{1}", "",
          ComplexTex("", s.X1, s.Y1));
  }
}

void Operand2(StepGroup& g, const ComplexOpsState& s, const Constants& k) {
  if (s.FormCode2 == 2) {
    AddPolarInput(g, caption::kSecondExponential, "X_{2}", "Y_{2}", "M_{2}", "A_{2}", s.M2, s.A2,
                  s.X2, s.Y2, k);
  } else {
    g.Add(caption::kTypedAlgebraic, "\\underline{Z}_{2} = X_{2} + jY_{2}", "",
          ComplexTex("", s.X2, s.Y2));
  }
}

// The arithmetic as TwoNumberResult does it, in the same order of tests.
void Arithmetic(StepGroup& g, const ComplexOpsState& s) {
  const std::string x1 = OperandValue(s.X1), y1 = OperandValue(s.Y1), x2 = OperandValue(s.X2), y2 = OperandValue(s.Y2);
  const std::string re = StepPicture(picture::kScientific, s.Polar.RectRe);
  const std::string im = StepPicture(picture::kScientific, s.Polar.RectIm);
  if (s.SubCode > 4) {
    // Codes above 4 other than 6 count as a sum, as in TwoNumberResult.
    const bool minus = s.SubCode == 6;
    const std::string op = minus ? " - " : " + ";
    g.Note(minus ? caption::kDifference : caption::kSum);
    g.Add(caption::kRealPart, "a = X_{1}" + op + "X_{2}", x1 + op + x2, re);
    g.Add(caption::kImagPart, "b = Y_{1}" + op + "Y_{2}", y1 + op + y2, im);
  } else if (s.SubCode == 4) {
    g.Note(caption::kQuotient);
    // D is a step of its own because both fractions below divide by it; DivDen is set only by the
    // quotient branch of TwoNumberResult.
    g.Add("", "D = X_{2}^{2} + Y_{2}^{2}", x2 + "^{2} + " + y2 + "^{2}", StepValue(s.DivDen));
    const std::string d = StepValue(s.DivDen);
    g.Add(caption::kRealPart, "a = \\frac{X_{1} X_{2} + Y_{1} Y_{2}}{D}",
          "\\frac{" + x1 + " \\cdot " + x2 + " + " + y1 + " \\cdot " + y2 + "}{" + d + "}", re);
    g.Add(caption::kImagPart, "b = \\frac{Y_{1} X_{2} - X_{1} Y_{2}}{D}",
          "\\frac{" + y1 + " \\cdot " + x2 + " - " + x1 + " \\cdot " + y2 + "}{" + d + "}", im);
  } else {
    g.Note(caption::kProduct);
    g.Add(caption::kRealPart, "a = X_{1} X_{2} - Y_{1} Y_{2}",
          x1 + " \\cdot " + x2 + " - " + y1 + " \\cdot " + y2, re);
    g.Add(caption::kImagPart, "b = Y_{1} X_{2} + X_{1} Y_{2}",
          y1 + " \\cdot " + x2 + " + " + x1 + " \\cdot " + y2, im);
  }
}

// ShowComplexResult's conversion: worked in degrees, its own tie-breaks.
void ShownPolar(StepGroup& g, const ComplexOpsState& s, const Constants& k) {
  const PolarState& p = s.Polar;
  // The parts with the digits the result screen gives them.
  const std::string a = Operand(StepPicture(picture::kScientific, p.RectRe));
  const std::string b = Operand(StepPicture(picture::kScientific, p.RectIm));
  const std::string modulus = StepPicture(picture::kScientific, p.PolarHypot);
  g.Add(caption::kModulus, "|F| = \\sqrt{a^{2} + b^{2}}", "\\sqrt{" + a + "^{2} + " + b + "^{2}}",
        modulus);
  const std::string re = StepPicture(picture::kScientific, p.RectRe);
  // The magnitude alone, since the sign is written separately in front of j.
  const std::string im = StepPicture(picture::kScientific, std::fabs(p.RectIm));
  // Handled first because the reference angle divides b by a. The angle is then fixed at 90 or -90
  // degrees, or 0 when the modulus is 0 too.
  if (p.RectRe == 0) {
    if (p.RectIm >= 0) {
      g.Note(caption::kImaginaryAxisUp);
      const char* angle = p.PolarHypot != 0 ? "e^{j 90^{\\circ}}" : "e^{j 0}";
      g.Add(caption::kResult, "F", "j\\," + im,
            StepPicture(picture::kScientific, p.PolarMod) + " " + angle);
    } else {
      g.Note(caption::kImaginaryAxisDown);
      g.Add(caption::kResult, "F", "-j\\," + im,
            StepPicture(picture::kScientific, p.PolarMod) + " e^{-j 90^{\\circ}}");
    }
    return;
  }
  // PolarRef is in degrees after ShowComplexResult, whereas AddRectToPolar reads the same field as
  // radians.
  const std::string ref = StepValue(p.PolarRef);
  g.Add(caption::kReferenceDeg,
        "\\varphi' = \\frac{\\operatorname{arctg}\\left|b / a\\right|}{\\mathrm{DEG}}",
        "\\frac{\\operatorname{arctg}\\left|" + b + " / " + a + "\\right|}{" + StepValue(k.DEG) +
            "}",
        ref);
  const std::string angle = StepPicture(picture::kFixed4_3, p.PolarArgDeg);
  // Records the sign to print before j in the closing step.
  bool plus;
  // Strict on both parts, so 3 + j0 falls to the next branch and is written with a minus sign.
  if (p.RectRe > 0 && p.RectIm > 0) {
    plus = true;
    g.Add(caption::kFirstQuadrant, "\\varphi = \\varphi'", ref, angle);
  } else if (p.RectRe > 0) {
    plus = false;
    g.Add(caption::kFourthQuadrant, "\\varphi = -\\varphi'", "-" + ref, angle);
  } else if (p.RectIm >= 0) {
    plus = true;
    // For -1 + j1 the reference is 45 and the angle 180 - 45 = 135.
    g.Add(caption::kSecondQuadrant, "\\varphi = 180 - \\varphi'", "180 - " + ref, angle);
  } else {
    plus = false;
    // For -1 - j1 the angle is 180 + 45 = 225, not -135.
    g.Add(caption::kThirdQuadrant, "\\varphi = 180 + \\varphi'", "180 + " + ref, angle);
  }
  g.Add(caption::kResult, "F = a + jb = |F| e^{j\\varphi}",
        re + (plus ? " + j\\," : " - j\\,") + im,
        modulus + " e^{j " + Operand(angle) + "^{\\circ}}");
}

}  // namespace

StepGroup ComplexOpsSteps(const ComplexOpsState& s, const Constants& k) {
  StepGroup g{1, "F", {}};
  // The same limits as in ComplexOpsDialog, so each code gets the steps of the branch it ran.
  if (s.SubCode <= 1) {
    CodeOne(g, s, k);
  } else if (s.SubCode <= 2) {
    // The typed parts are already a and b, so a heading is enough and ShownPolar supplies the
    // work.
    g.Note(caption::kToExponential);
  } else {
    // Added once even when both operands are exponential, and left out when neither needs radians.
    if (s.FormCode1 == 2 || s.FormCode2 == 2) AddDegFactor(g, k);
    Operand1(g, s, k);
    Operand2(g, s, k);
    Arithmetic(g, s);
  }
  ShownPolar(g, s, k);
  return g;
}

}  // namespace toecalc
