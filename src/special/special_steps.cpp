/*
 * Turns finished hyperbolic and Bessel results into the formulas, substituted numbers and values
 * of a worked solution. The main results are read from the state and its work fields, so the
 * calculation must have run first and its flags decide which formulas are written. The hyperbolic
 * steps come one result line at a time, and the symbols a, b, C and S introduced with sh are
 * reused by ch and th. The Bessel steps run in one pass through the argument, series, factor and
 * value. Both finish with a conversion to polar form, which Bessel skips for a zero value.
 */
#include "special/special_steps.h"

#include <cmath>
#include <string>

#include "complex/polar_steps.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"
#include "special/special_texts.h"

namespace toecalc {

namespace caption = special_texts::steps;

namespace {

// Introduces a and b, which the later formulas use without defining them again. In the exponential
// form the substituted angle is the reduced one, while the printed a and b are the stored ArgRe
// and ArgIm. A form code other than 1 is shown as algebraic, with nothing to convert.
void Argument(StepGroup& g, const HyperbolicState& s, const Constants& k) {
  if (s.ArgFormCode == 1) {
    AddTurnReduced(g, "\\phi", s.ArgPhiDeg);
    const std::string angle =
        OperandValue(ReduceDegrees(s.ArgPhiDeg)) + " \\cdot " + FracTex(StepValue(k.P), "180");
    g.Note(caption::kArgumentExponential);
    g.Add("", "a = Z \\cos\\frac{\\phi P}{180}", OperandValue(s.ArgMod) + " \\cdot \\cos(" + angle + ")",
          StepValue(s.ArgRe));
    g.Add("", "b = Z \\sin\\frac{\\phi P}{180}", OperandValue(s.ArgMod) + " \\cdot \\sin(" + angle + ")",
          StepValue(s.ArgIm));
  } else {
    g.Add(caption::kArgumentAlgebraic, "X = a + jb", "", ComplexTex("", s.ArgRe, s.ArgIm));
  }
}

// Shows the intermediate values of whichever method produced the results. HyperbolicWork has
// separate fields for each: sinh_a, cosh_a, cos_b and sin_b for the careful method, ExpPos,
// ExpNeg, CosB, SinB and the doubled values for the other. Each branch must read its own set, or
// the steps would not lead to the result shown.
void Method(StepGroup& g, const HyperbolicState& s) {
  const HyperbolicWork& w = s.values.work;
  if (w.careful) {
    g.Note(caption::kCarefulMethod);
    g.Add(caption::kHyperbolicOfA, "\\operatorname{sh} a", "\\operatorname{sh} " + OperandValue(s.ArgRe),
          StepValue(w.sinh_a));
    g.Add("", "\\operatorname{ch} a", "\\operatorname{ch} " + OperandValue(s.ArgRe), StepValue(w.cosh_a));
    g.Add(caption::kCosSin, "\\cos b", "\\cos " + OperandValue(s.ArgIm), StepValue(w.cos_b));
    g.Add("", "\\sin b", "\\sin " + OperandValue(s.ArgIm), StepValue(w.sin_b));
    return;
  }
  g.Note(caption::kStoredMethod);
  g.Add(caption::kExpPos, "e^{a}", "\\exp " + OperandValue(s.ArgRe), StepValue(w.ExpPos));
  g.Add(caption::kExpNeg, "e^{-a} = \\frac{1}{e^{a}}", FracTex("1", StepValue(w.ExpPos)),
        StepValue(w.ExpNeg));
  g.Add(caption::kCosSin, "\\cos b", "\\cos " + OperandValue(s.ArgIm), StepValue(w.CosB));
  g.Add("", "\\sin b", "\\sin " + OperandValue(s.ArgIm), StepValue(w.SinB));
  // The doubled values postpone the division by 2 until the parts are shown. With a = ln 2 and b =
  // 0 the exponentials are 2 and 0.5, so C_r = 2.5 and S_r = 1.5. The signs between the products
  // are opposite in C and S, and also opposite in the real and imaginary part of each.
  g.Add(caption::kDoubledCh, "C_{r} = e^{a} \\cos b + e^{-a} \\cos b",
        ProductTex(w.ExpPos, w.CosB) + " + " + ProductTex(w.ExpNeg, w.CosB), StepValue(w.Ch2Re));
  g.Add("", "C_{i} = e^{a} \\sin b - e^{-a} \\sin b",
        ProductTex(w.ExpPos, w.SinB) + " - " + ProductTex(w.ExpNeg, w.SinB), StepValue(w.Ch2Im));
  g.Add(caption::kDoubledSh, "S_{r} = e^{a} \\cos b - e^{-a} \\cos b",
        ProductTex(w.ExpPos, w.CosB) + " - " + ProductTex(w.ExpNeg, w.CosB), StepValue(w.Sh2Re));
  g.Add("", "S_{i} = e^{a} \\sin b + e^{-a} \\sin b",
        ProductTex(w.ExpPos, w.SinB) + " + " + ProductTex(w.ExpNeg, w.SinB), StepValue(w.Sh2Im));
}

// Re and Im of sh X or ch X: halved doubled values, or the products of the
// careful method.
void ShOrCh(StepGroup& g, const HyperbolicState& s, bool sh) {
  const HyperbolicWork& w = s.values.work;
  const std::string f = sh ? "\\operatorname{sh}" : "\\operatorname{ch}";
  const float re = sh ? s.values.ShRe : s.values.ChRe;
  const float im = sh ? s.values.ShIm : s.values.ChIm;
  if (w.careful) {
    // The two functions use the same factors crosswise: sh X takes sh a for its real part and ch a
    // for its imaginary part, and ch X the reverse. The values and their captions a1 and a2 have
    // to be swapped together.
    const long double first = sh ? w.sinh_a : w.cosh_a;
    const long double second = sh ? w.cosh_a : w.sinh_a;
    const std::string a1 = sh ? "\\operatorname{sh} a" : "\\operatorname{ch} a";
    const std::string a2 = sh ? "\\operatorname{ch} a" : "\\operatorname{sh} a";
    g.Add(caption::kParts, "\\operatorname{Re} " + f + " X = " + a1 + " \\cos b",
          ProductTex(first, w.cos_b), StepPicture(picture::kScientific, re));
    g.Add("", "\\operatorname{Im} " + f + " X = " + a2 + " \\sin b", ProductTex(second, w.sin_b),
          StepPicture(picture::kScientific, im));
    return;
  }
  // Continuing a = ln 2, b = 0: S_r = 1.5 gives Re sh X = 0.75 and C_r = 2.5 gives Re ch X = 1.25.
  // The halves printed are the stored results, not divisions made here.
  const float twice_re = sh ? w.Sh2Re : w.Ch2Re;
  const float twice_im = sh ? w.Sh2Im : w.Ch2Im;
  const std::string letter = sh ? "S" : "C";
  g.Add(caption::kParts, "\\operatorname{Re} " + f + " X = \\frac{" + letter + "_{r}}{2}",
        FracTex(StepValue(twice_re), "2"), StepPicture(picture::kScientific, re));
  g.Add("", "\\operatorname{Im} " + f + " X = \\frac{" + letter + "_{i}}{2}",
        FracTex(StepValue(twice_im), "2"), StepPicture(picture::kScientific, im));
}

// Follows one of three routes to the same quotient. th_saturated is consulted only when careful is
// set, so the stored method takes precedence. The result strings are made once, as every route
// ends in the same ThRe and ThIm.
void Th(StepGroup& g, const HyperbolicState& s) {
  const HyperbolicWork& w = s.values.work;
  const std::string re = StepPicture(picture::kScientific, s.values.ThRe);
  const std::string im = StepPicture(picture::kScientific, s.values.ThIm);
  if (!w.careful) {
    g.Note(caption::kThStored);
    // Multiplying sh X by the conjugate of ch X makes the denominator real. The factor 2 in both C
    // and S cancels, so the doubled values need no halving: 1.5 · 2.5 / 6.25 = 0.6, the same as
    // 0.75 / 1.25.
    g.Add("", "D = C_{r}^{2} + C_{i}^{2}",
          OperandValue(w.Ch2Re) + "^{2} + " + OperandValue(w.Ch2Im) + "^{2}", StepValue(w.ThDen));
    g.Add("", "\\operatorname{Re} \\operatorname{th} X = \\frac{S_{r} C_{r} + S_{i} C_{i}}{D}",
          FracTex(ProductTex(w.Sh2Re, w.Ch2Re) + " + " + ProductTex(w.Sh2Im, w.Ch2Im), StepValue(w.ThDen)),
          re);
    g.Add("", "\\operatorname{Im} \\operatorname{th} X = \\frac{S_{i} C_{r} - S_{r} C_{i}}{D}",
          FracTex(ProductTex(w.Sh2Im, w.Ch2Re) + " - " + ProductTex(w.Sh2Re, w.Ch2Im), StepValue(w.ThDen)),
          im);
  } else if (w.th_saturated) {
    g.Note(caption::kThSaturated);
    g.Add("", "\\operatorname{Re} \\operatorname{th} X = \\operatorname{sign} a", "", re);
    // For large |a| the denominator sh² a + cos² b approaches exp(2|a|) / 4, which turns sin b cos
    // b / D into this product. The sign of a affects only the real part.
    g.Add("", "\\operatorname{Im} \\operatorname{th} X = 4 \\sin b \\cos b \\exp(-2 |a|)",
          "4 \\cdot " + ProductTex(w.sin_b, w.cos_b) + " \\cdot \\exp(-2 \\cdot |" +
              StepValue(s.ArgRe) + "|)",
          im);
  } else {
    g.Note(caption::kThCareful);
    g.Add("", "D = \\operatorname{sh}^{2} a + \\cos^{2} b",
          OperandValue(w.sinh_a) + "^{2} + " + OperandValue(w.cos_b) + "^{2}", StepValue(w.th_den));
    g.Add("", "\\operatorname{Re} \\operatorname{th} X = \\frac{\\operatorname{sh} a \\operatorname{ch} a}{D}",
          FracTex(ProductTex(w.sinh_a, w.cosh_a), StepValue(w.th_den)), re);
    // The numerator starts as (ch² a - sh² a) sin b cos b, and the bracket equals 1. At a = 0 this
    // leaves sin b / cos b, the tangent of b.
    g.Add("", "\\operatorname{Im} \\operatorname{th} X = \\frac{\\sin b \\cos b}{D}",
          FracTex(ProductTex(w.sin_b, w.cos_b), StepValue(w.th_den)), im);
  }
}

}  // namespace

StepGroup HyperbolicSteps(const HyperbolicState& s, HyperbolicLine line, const Constants& k) {
  StepGroup g{4, "", {}};
  // Ch and Th keep these pictures and fill in just the name. Sh replaces the whole structure
  // because its last picture is kFixed4_2.
  PolarShown shown{"", picture::kScientific, picture::kScientific, picture::kFixed5_2};
  switch (line) {
    case HyperbolicLine::kSh:
      g.quantity = "Sh(X)";
      shown = {"\\operatorname{sh} X", picture::kScientific, picture::kScientific,
               picture::kFixed4_2};
      Argument(g, s, k);
      Method(g, s);
      ShOrCh(g, s, true);
      break;
    case HyperbolicLine::kCh:
      g.quantity = "Ch(X)";
      shown.name = "\\operatorname{ch} X";
      ShOrCh(g, s, false);
      break;
    case HyperbolicLine::kTh:
      g.quantity = "Th(X)";
      shown.name = "\\operatorname{th} X";
      Th(g, s);
      break;
  }
  g.Note(caption::kPolar);
  // One polar field serves all three lines, so it must hold the conversion of the line asked for;
  // otherwise the name and the numbers would belong to different functions.
  AddRectToPolar(g, s.polar, k, shown);
  return g;
}

namespace {

struct Complex {
  long double re, im;
};

Complex Times(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im}; }
Complex Over(Complex a, long double d) { return {a.re / d, a.im / d}; }

// Leads to Re z and Im z, from which the series steps start. An argument given by its parts needs
// only its modulus, so that branch returns before the angle formulas, which would have no typed
// angle to show.
void ArgumentSteps(StepGroup& g, const BesselState& s, const Constants& k) {
  const BesselWork& w = s.work;
  if (s.at_point) {
    g.Add(caption::kBesselAlgebraic, "z", "", ComplexTex("", w.z_re, w.z_im));
    g.Add("", "|z| = \\sqrt{(\\operatorname{Re} z)^{2} + (\\operatorname{Im} z)^{2}}",
          "\\sqrt{" + OperandValue(w.z_re) + "^{2} + " + OperandValue(w.z_im) + "^{2}}", StepValue(w.z_mod));
    return;
  }
  if (s.ZTyped != s.Z) {  // a negative modulus, turned half a turn
    g.Add(caption::kNegativeModulus, "|Z| = -Z", "-" + OperandValue(s.ZTyped), StepValue(s.Z));
    // Adding half a turn undoes the change of sign: Z = -2 at 30 degrees is the same point as 2 at
    // 210 degrees.
    g.Add("", "A^{\\circ} + 180", StepValue(s.ATyped) + " + 180",
          StepValue(static_cast<float>(Ext(s.ATyped) + 180)));
  }
  g.Note(caption::kBesselExponential);
  g.Add("", "A = A^{\\circ} \\cdot \\frac{P}{180}",
        OperandValue(s.AInput) + " \\cdot " + FracTex(StepValue(k.P), "180"), StepValue(s.A));
  g.Add("", "\\operatorname{Re} z = Z \\cos A", OperandValue(s.Z) + " \\cdot \\cos " + OperandValue(s.A),
        StepValue(w.z_re));
  g.Add("", "\\operatorname{Im} z = Z \\sin A", OperandValue(s.Z) + " \\cdot \\sin " + OperandValue(s.A),
        StepValue(w.z_im));
}

// Shows q, the first three terms and the finished sum. The terms t1 and t2 are worked out here for
// display; the sum and the number of terms come from the work fields, so changing the display
// cannot alter the result.
void BesselSeries(StepGroup& g, const BesselState& s) {
  const BesselWork& w = s.work;
  if (w.reflected) g.Note(caption::kReflection);
  g.Note(caption::kSeries);
  // Squaring z and dividing by -4 gives both parts. For z = 1 + 2j, q = (4 - 1) / 4 - j (1 · 2) /
  // 2 = 0.75 - j.
  g.Add(caption::kSeriesQ, "\\operatorname{Re} q = \\frac{(\\operatorname{Im} z)^{2} - (\\operatorname{Re} z)^{2}}{4}",
        FracTex(OperandValue(w.z_im) + "^{2} - " + OperandValue(w.z_re) + "^{2}", "4"), StepValue(w.q_re));
  g.Add("", "\\operatorname{Im} q = -\\frac{\\operatorname{Re} z \\cdot \\operatorname{Im} z}{2}",
        "-" + FracTex(OperandValue(w.z_re) + " \\cdot " + OperandValue(w.z_im), "2"), StepValue(w.q_im));
  // The first terms as the series forms them, each from the one before.
  const Complex q{w.q_re, w.q_im};
  const long double v = w.order;
  // Each term is the previous one times q / (k (v + k)). With v = 0 and q = -1 this gives t1 = -1
  // and t2 = 0.25. An order of -1 or -2 would divide by zero here, so w.order must already be the
  // reflected one.
  const Complex t1 = Over(q, v + 1);
  const Complex t2 = Over(Times(t1, q), 2 * (v + 2));
  const std::string vs = StepValue(v);
  g.Add(caption::kFirstTerms, "t_{0} = 1", "", "");
  g.Add("", "t_{1} = \\frac{q}{v + 1}", FracTex(ComplexTex("", q.re, q.im), vs + " + 1"),
        ComplexTex("", t1.re, t1.im));
  g.Add("", "t_{2} = \\frac{t_{1} q}{2 (v + 2)}",
        FracTex("(" + ComplexTex("", t1.re, t1.im) + ")(" + ComplexTex("", q.re, q.im) + ")",
             "2 \\cdot (" + vs + " + 2)"),
        ComplexTex("", t2.re, t2.im));
  g.Add(caption::kTermsSummed, "N", "", std::to_string(s.terms));
  g.Add(caption::kSeriesSum, "S = \\sum_{k} t_{k}", "", ComplexTex("", w.sum_re, w.sum_im));
  g.Add("", "|S|", "", StepValue(w.sum_mod));
}

// Combines the factor, kept as a logarithm and an angle, with the sum S. J' and J'' are the value
// before the quarter turns; JRe and JIm are the value after them.
void BesselValueSteps(StepGroup& g, const BesselState& s) {
  const BesselWork& w = s.work;
  g.Note(caption::kFactor);
  // At order 0 the factor is 1 and its logarithm 0. Writing the general formula would show 0 ·
  // ln(|z| / 2), which has no meaning at z = 0.
  if (w.order != 0) {
    g.Add("", "\\ln|F| = v \\ln\\frac{|z|}{2} - \\ln|\\Gamma(v + 1)|",
          OperandValue(w.order) + " \\cdot \\ln" + FracTex(StepValue(w.z_mod), "2") + " - \\ln|\\Gamma(" +
              OperandValue(w.order) + " + 1)|",
          StepValue(w.log_factor));
  } else {
    g.Add("", "\\ln|F|", "", "0");
  }
  g.Add("", "\\theta", "", StepValue(w.angle));
  if (w.below_singles) {
    g.Note(caption::kBelowSingles);
    return;
  }
  const std::string sign = w.negative ? "-" : "";
  // M carries a sign, unlike an ordinary modulus. hypot is never negative, so the sign has to be
  // put back from w.negative, both here and in the operand used for the two parts.
  g.Add(caption::kValueModulus, "M = " + sign + "e^{\\ln|F| + \\ln|S|}",
        sign + "\\exp(" + OperandValue(w.log_factor) + " + \\ln " + StepValue(w.sum_mod) + ")",
        StepValue(std::hypot(w.value_re, w.value_im) * (w.negative ? -1 : 1)));
  const std::string m = OperandValue(std::hypot(w.value_re, w.value_im) * (w.negative ? -1 : 1));
  const std::string theta = OperandValue(w.angle);
  const std::string sum_mod = StepValue(w.sum_mod);
  // Dividing S by |S| leaves its direction, which is turned by theta and scaled by M. Both parts
  // share the same signed M.
  g.Add(caption::kValueParts, "J' = M \\cdot \\frac{S_{r} \\cos\\theta - S_{i} \\sin\\theta}{|S|}",
        m + " \\cdot " + FracTex(OperandValue(w.sum_re) + " \\cdot \\cos " + theta + " - " + OperandValue(w.sum_im) +
                               " \\cdot \\sin " + theta, sum_mod),
        StepValue(w.value_re));
  g.Add("", "J'' = M \\cdot \\frac{S_{r} \\sin\\theta + S_{i} \\cos\\theta}{|S|}",
        m + " \\cdot " + FracTex(OperandValue(w.sum_re) + " \\cdot \\sin " + theta + " + " + OperandValue(w.sum_im) +
                               " \\cdot \\cos " + theta, sum_mod),
        StepValue(w.value_im));
  if (w.quarters != 0) {
    // Multiplying by a power of j only swaps parts and changes signs. One quarter gives J = -J'' +
    // jJ'.
    g.Add(caption::kQuarterTurn, "J = j^{" + std::to_string(w.quarters) + "} (J' + jJ'')", "",
          ComplexTex("", s.JRe, s.JIm));
  }
  if (w.real) g.Note(caption::kRealValue);
}

}  // namespace

StepGroup BesselSteps(const BesselState& s, const Constants& k) {
  ResultRow name;
  name.Label("J(").Free(RowPart::kLabel, s.n).Label(")");
  StepGroup g{5, name.Quantity(), {}};
  ArgumentSteps(g, s, k);
  BesselSeries(g, s);
  BesselValueSteps(g, s);
  // The sign is written separately and the imaginary part follows as an absolute value, so a minus
  // is not printed twice. A zero imaginary part takes the minus form.
  g.Add(caption::kParts, "J = \\operatorname{Re} J + j \\operatorname{Im} J", "",
        StepFree(s.JRe) + (s.JIm > 0 ? " + j\\," : " - j\\,") + StepFree(std::fabs(s.JIm)));
  // Zero has no direction, so there is no angle to show. This also ends the steps for a value
  // reported as below single precision.
  if (s.JRe == 0 && s.JIm == 0) return g;
  g.Note(caption::kPolar);
  AddRectToPolar(g, s.polar, k, {"J", kFreeFormat, kFreeFormat, kFreeFormat});
  // The extra step appears only when the angle shown with the result differs from the one the
  // conversion gave, so the reader can see where the final number comes from.
  if (s.work.real && s.JArgDeg != s.polar.PolarArgDeg) {
    g.Add(caption::kWholeAngle, "\\varphi^{\\circ}", StepValue(s.polar.PolarArgDeg), StepFree(s.JArgDeg));
  }
  return g;
}

}  // namespace toecalc
