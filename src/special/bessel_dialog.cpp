// Operation 5: the Bessel function of the first kind of a complex argument.
#include <cmath>

#include "console/arith.h"
#include "shell/finish_run.h"
#include "shell/operations.h"
#include "special/bessel.h"

namespace toecalc {
namespace {

constexpr const char* kTitle = "           ВЫЧИСЛЕНИЕ ФУНКЦИЙ БЕССЕЛЯ ПЕРВОГО РОДА С КОМПЛЕКСНЫМ АРГУМЕНТОМ";
constexpr const char* kDataHeading = "             ВВЕДИТЕ ИСХОДНЫЕ ДАННЫЕ :";
constexpr const char* kOrderPrompt = "             ПОРЯДОК ФУНКЦИИ  БЕССЕЛЯ :  = ";
constexpr const char* kFormHint1 = "       Если комплексный аpгумент задан в ПОКАЗАТЕЛЬНОЙ фоpме - ";
constexpr const char* kFormHint2 = "                                            введите КОД = 1,";
constexpr const char* kFormHint3 = "                                  если в АЛГЕБРАИЧЕСКОЙ  -  КОД = 2.";
constexpr const char* kCodePrompt = "                         КОД = ";
constexpr const char* kZPrompt = "                             МОДУЛЬ АРГУМЕНТА   Z = ";
constexpr const char* kAPrompt = "                  УГОЛ АРГУМЕНТА (В ГРАД.)   A = ";
constexpr const char* kRePrompt = "                  ВЕЩЕСТВЕННАЯ ЧАСТЬ АРГУМЕНТА  Re(Z) = ";
constexpr const char* kImPrompt = "                       МНИМАЯ ЧАСТЬ АРГУМЕНТА  Im(Z)  = ";
constexpr const char* kResultTitle = "                       Р Е З У Л Ь Т А Т   В Ы Ч И С Л Е Н И Й ";

// The series stops at the first term whose modulus is at most this.
constexpr float TERM_LIMIT = 1E-4f;

// Round half to even, without the range limit of array subscripts.
Ext RoundWhole(Ext x) { return std::nearbyint(x); }

}  // namespace

BesselArgument BesselArgumentFromRect(float re, float im, const Constants& k) {
  PolarState p;
  p.RectRe = re;
  p.RectIm = im;
  RectToPolar(p, k);
  // The angle is kept as it comes: rounding it to whole degrees would move
  // the argument.
  return {p.PolarMod, Store(Div(Ext(p.PolarArg) * 180, k.P))};
}

void ComputeBessel(BesselState& s, const Constants& c) {
  const float a_deg = s.A;
  const bool whole = s.n == std::floor(s.n);
  // J_{-m} = (-1)^m J_m: a negative whole order runs the series of order m,
  // whose (n + k) never becomes 0.
  const float order = whole ? std::fabs(s.n) : s.n;
  bool negate = whole && s.n < 0 && std::fmod(order, 2.0f) != 0;

  s.SeriesRe = 0;
  s.SeriesIm = 0;
  s.NFact = 1;
  s.A = Store(Ext(s.A) * c.P / 180);
  s.A2 = Store(2 * Ext(s.A));
  // The angle of the factor (z/2)^n. For whole orders any turn of the angle
  // gives the same value; otherwise the principal argument, in
  // (-180, 180] degrees, selects the principal branch.
  float factor_angle = s.A;
  if (whole) {
    if (order > 1) {
      for (float m = 1; m <= order; m = m + 1) s.NFact = Store(Ext(s.NFact) * m);
    }
  } else {
    s.NFact = Store(std::tgamma(Ext(order) + 1));
    if (s.NFact < 0) negate = true;
    const Ext principal = Ext(a_deg) - 360 * std::ceil((Ext(a_deg) - 180) / 360);
    factor_angle = Store(principal * c.P / 180);
  }

  // Term k is (-z^2/4)^k / (k! (n+1)...(n+k)): its modulus W^k over the
  // running products, its angle 2Ak, and the sign of (-1)^k.
  s.k = 0;
  s.KFact = 1;
  s.NRise = 1;
  do {
    s.k = s.k + 1;
    s.KFact = Store(Ext(s.k) * s.KFact);
    s.NRise = Store((Ext(order) + s.k) * s.NRise);
    s.W = Store(Pow(Ext(s.Z) / 2, 2));
    const Ext sign = std::fmod(s.k, 2.0f) != 0 ? -1 : 1;
    const Ext power = Pow(s.W, s.k);
    const Ext divisor = Ext(s.KFact) * s.NRise;
    s.TermRe = Store(Div(power * Cos(Ext(s.A2) * s.k), divisor) * sign);
    s.SeriesRe = Store(Ext(s.SeriesRe) + s.TermRe);
    s.TermIm = Store(Div(power * Sin(Ext(s.A2) * s.k), divisor) * sign);
    s.SeriesIm = Store(Ext(s.SeriesIm) + s.TermIm);
    s.TermMod = Store(Sqrt(Ext(s.TermRe) * s.TermRe + Ext(s.TermIm) * s.TermIm));
  } while (s.TermMod > TERM_LIMIT);

  PolarState& p = s.polar;
  p.RectRe = Store(1 + Ext(s.SeriesRe));
  p.RectIm = s.SeriesIm;
  RectToPolar(p, c);

  // (z/2)^n / Gamma(n+1) times the sum; a negative factor (odd negative
  // order, or Gamma below 0) turns the angle by 180 degrees so that the
  // modulus stays positive.
  const Ext angle = Ext(factor_angle) * order + p.PolarArg;
  const Ext turn = negate ? -1 : 1;
  s.JMod = Store(Div(Pow(Ext(s.Z) / 2, order) * p.PolarMod, std::fabs(Ext(s.NFact))));
  s.JArgDeg = Store(Div(angle * 180, c.P) + (negate ? 180 : 0));
  s.JRe = Store(Cos(angle) * s.JMod * turn);
  if (s.AInput == 0) {
    // A real argument gives a real value: no imaginary rounding noise.
    s.JIm = 0;
    s.JArgDeg = Store(RoundWhole(s.JArgDeg));
  } else {
    s.JIm = Store(Sin(angle) * s.JMod * turn);
  }
}

BesselResult BesselValue(float n, float Z, float ADeg, const Constants& k) {
  BesselState s;
  s.n = n;
  s.Z = Z;
  s.A = ADeg;
  s.AInput = ADeg;
  ComputeBessel(s, k);
  return {s.JMod, s.JArgDeg, s.JRe, s.JIm, static_cast<int>(s.k)};
}

void BesselDialog(Console& con, const Constants& k) {
  BesselState s;
  con.ClearScreen();
  con.BlankLines(3);
  con.Line(kTitle);
  con.SpaceLine();
  con.BlankLines(2);
  con.Line(kDataHeading);
  con.SpaceLine();
  s.n = con.InputReal(kOrderPrompt);

  con.BlankLines(2);
  con.PrintText(kFormHint1, false);
  con.PrintText(kFormHint2, true);  // does not fit behind the first: next row
  con.Line(kFormHint3);
  con.Line();
  const float form_code = con.InputReal(kCodePrompt);

  if (form_code == 1) {
    con.Line();
    s.Z = con.InputReal(kZPrompt);
    s.A = con.InputReal(kAPrompt);
  } else {
    con.BlankLines(2);
    const float re = con.InputReal(kRePrompt);
    const float im = con.InputReal(kImPrompt);
    const BesselArgument arg = BesselArgumentFromRect(re, im, k);
    s.Z = arg.Z;
    s.A = arg.A;
  }
  s.AInput = s.A;
  ComputeBessel(s, k);

  con.ClearScreen();
  con.BlankLines(4);
  con.Line(kResultTitle);
  con.BlankLines(3);
  if (s.JIm > 0) {
    con.PrintText("              J(", false);
    con.PrintFree(s.n, false);
    con.PrintText(") = ", false);
    con.PrintFree(s.JMod, false);
    con.PrintText(" e ^j ", false);
    con.PrintFree(s.JArgDeg, false);
    con.PrintText("  = ", false);
    con.PrintFree(s.JRe, false);
    con.PrintText(" + j ", false);
    con.PrintFree(s.JIm, true);
  } else {
    con.SpaceLine();
    con.PrintText("             J(", false);
    con.PrintFree(s.n, false);
    con.PrintText(") = ", false);
    con.PrintFree(s.JMod, false);
    con.PrintText(" e ^ j ", false);
    con.PrintFree(s.JArgDeg, false);
    con.PrintText(" = ", false);
    con.PrintFree(s.JRe, false);
    con.PrintText(" - j ", false);
    con.PrintFree(std::fabs(s.JIm), true);
  }
  con.BlankLines(2);
  FinishRun(con);
}

}  // namespace toecalc
