#include "complex/show_complex_result.h"

#include <cmath>

#include "numbers/arith.h"

namespace toecalc {

namespace {

constexpr const char* kE = "##.#####^^^^";
constexpr const char* kAngle = "####.###";

// One row of the general case: X, the sign of Y as text, |Y|, the modulus and
// the angle.
void GeneralRow(Console& con, const PolarState& s, bool plus) {
  con.PrintText("               F = ", false);
  con.PrintPicture(kE, s.RectRe, false);
  con.PrintText(plus ? " + j " : " - j ", false);
  con.PrintPicture(kE, std::fabs(s.RectIm), false);
  con.PrintText("  =  ", false);
  con.PrintPicture(kE, s.PolarMod, false);
  con.PrintText(" e^j", false);
  con.PrintPicture(kAngle, s.PolarArgDeg, true);
}

}  // namespace

void ShowComplexResult(Console& con, PolarState& s, const Constants& k) {
  con.ClearScreen();
  con.BlankLines(3);
  con.Line("                           Р Е З У Л Ь Т А Т  В Ы Ч И С Л Е Н И Й");

  const float x = s.RectRe;
  const float y = s.RectIm;
  s.PolarHypot = Store(Sqrt(Ext(x) * x + Ext(y) * y));

  if (x == 0) {
    // The imaginary axis: the angle is written as text, the number twice.
    if (y >= 0) {
      s.PolarMod = y;
      s.PolarArgDeg = 90;
      con.SpaceLine();
      con.PrintText("               F = j ", false);
      con.PrintPicture(kE, y, false);
      con.PrintText(" = ", false);
      con.PrintPicture(kE, y, false);
      con.PrintText(s.PolarHypot != 0 ? " e^j 90" : " e^j0", true);
    } else {
      s.PolarMod = std::fabs(y);
      s.PolarArgDeg = -90;
      con.SpaceLine();
      con.PrintText("               F = - j ", false);
      con.PrintPicture(kE, std::fabs(y), false);
      con.PrintText("  =  ", false);
      con.PrintPicture(kE, s.PolarMod, false);
      con.PrintText("  e^-j 90 ", true);
    }
    return;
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
  con.SpaceLine();
  GeneralRow(con, s, plus);
}

}  // namespace toecalc
