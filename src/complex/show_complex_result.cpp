#include "complex/show_complex_result.h"

#include <cmath>

#include "complex/complex_texts.h"
#include "console/result_row.h"
#include "numbers/arith.h"

namespace toecalc {

namespace {

namespace t = complex_texts;

constexpr const char* kE = "##.#####^^^^";
constexpr const char* kAngle = "####.###";

// The general case: X, the sign of Y as text, |Y|, the modulus and the angle.
ResultRow GeneralRow(const PolarState& s, bool plus) {
  ResultRow row;
  row.Label(t::kResultLabel)
      .Picture(RowPart::Algebraic, kE, s.RectRe)
      .Text(RowPart::Algebraic, plus ? " + j " : " - j ")
      .Picture(RowPart::Algebraic, kE, std::fabs(s.RectIm))
      .Layout("  =  ")
      .Picture(RowPart::Exponential, kE, s.PolarMod)
      .Text(RowPart::Exponential, " e^j")
      .Picture(RowPart::Exponential, kAngle, s.PolarArgDeg);
  return row;
}

// The imaginary axis: the angle is written as text, a positive number twice.
ResultRow AxisRow(const PolarState& s) {
  ResultRow row;
  row.Label(t::kResultLabel);
  if (s.RectIm >= 0) {
    row.Joined(RowPart::Algebraic, "j ")
        .Picture(RowPart::Algebraic, kE, s.RectIm)
        .Layout(" = ")
        .Picture(RowPart::Exponential, kE, s.RectIm)
        .Text(RowPart::Exponential, s.PolarHypot != 0 ? " e^j 90" : " e^j0");
  } else {
    row.Joined(RowPart::Algebraic, "- j ")
        .Picture(RowPart::Algebraic, kE, std::fabs(s.RectIm))
        .Layout("  =  ")
        .Picture(RowPart::Exponential, kE, s.PolarMod)
        .Text(RowPart::Exponential, "  e^-j 90 ");
  }
  return row;
}

ResultRecord ShowRow(Console& con, const ResultRow& row, const PolarState& s) {
  con.SpaceLine();
  row.Print(con);
  return row.Record(ComplexOpsNumbers(s));
}

}  // namespace

ResultRecord ShowComplexResult(Console& con, PolarState& s, const Constants& k) {
  con.ClearScreen();
  con.BlankLines(3);
  con.Line(t::kResultTitle);

  const float x = s.RectRe;
  const float y = s.RectIm;
  s.PolarHypot = Store(Sqrt(Ext(x) * x + Ext(y) * y));

  if (x == 0) {
    s.PolarMod = y >= 0 ? y : std::fabs(y);  // -0 stays -0
    s.PolarArgDeg = y >= 0 ? 90 : -90;
    return ShowRow(con, AxisRow(s), s);
  }

  // Reference angle in degrees: quotient, arctangent and division carried in
  // extended precision, only the degrees stored; the quadrant adjustment is
  // then stored again.
  const float a = Store(Div(Atan(std::fabs(Ext(y) / x)), k.DEG));
  s.PolarArgDeg = a;
  s.PolarRef = a;
  s.PolarMod = s.PolarHypot;
  bool plus;
  if (x > 0) {
    plus = y > 0;  // a zero Y takes the minus form, angle -0
    s.PolarArgDeg = plus ? a : ShownDegrees(Store(-Ext(a)));
  } else if (y >= 0) {
    plus = true;  // the negative real axis gives 180 - 0
    s.PolarArgDeg = Store(Ext(180) - a);
  } else {
    plus = false;  // third quadrant: 180 to 270, never negative
    s.PolarArgDeg = ShownDegrees(Store(Ext(a) + 180));
  }
  return ShowRow(con, GeneralRow(s, plus), s);
}

}  // namespace toecalc
