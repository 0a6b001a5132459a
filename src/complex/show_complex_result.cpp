#include "complex/show_complex_result.h"

#include <cmath>

#include "complex/complex_texts.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"

namespace toecalc {

namespace {

namespace t = complex_texts;

// The general case: X, the sign of Y as text, |Y|, the modulus and the angle.
ResultRow GeneralRow(const PolarState& s, bool plus) {
  ResultRow row;
  row.Label(t::kResultLabel)
      .Picture(RowPart::kAlgebraic, picture::kScientific, s.RectRe)
      .Text(RowPart::kAlgebraic, plus ? " + j " : " - j ")
      .Picture(RowPart::kAlgebraic, picture::kScientific, std::fabs(s.RectIm))
      .Layout("  =  ")
      .Picture(RowPart::kExponential, picture::kScientific, s.PolarMod)
      .Text(RowPart::kExponential, " e^j")
      .Picture(RowPart::kExponential, picture::kFixed4_3, s.PolarArgDeg);
  return row;
}

// The imaginary axis: the angle is written as text, a positive number twice.
ResultRow AxisRow(const PolarState& s) {
  ResultRow row;
  row.Label(t::kResultLabel);
  if (s.RectIm >= 0) {
    row.Joined(RowPart::kAlgebraic, "j ")
        .Picture(RowPart::kAlgebraic, picture::kScientific, s.RectIm)
        .Layout(" = ")
        .Picture(RowPart::kExponential, picture::kScientific, s.RectIm)
        .Text(RowPart::kExponential, s.PolarHypot != 0 ? " e^j 90" : " e^j0");
  } else {
    row.Joined(RowPart::kAlgebraic, "- j ")
        .Picture(RowPart::kAlgebraic, picture::kScientific, std::fabs(s.RectIm))
        .Layout("  =  ")
        .Picture(RowPart::kExponential, picture::kScientific, s.PolarMod)
        .Text(RowPart::kExponential, "  e^-j 90 ");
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
    s.PolarArgDeg = plus ? a : Store(-Ext(a));
  } else if (y >= 0) {
    plus = true;  // the negative real axis gives 180 - 0
    s.PolarArgDeg = Store(Ext(180) - a);
  } else {
    plus = false;  // third quadrant: 180 to 270, never negative
    s.PolarArgDeg = Store(Ext(a) + 180);
  }
  return ShowRow(con, GeneralRow(s, plus), s);
}

}  // namespace toecalc
