// Operation 4: sh, ch and th of a complex argument.
#include <cmath>

#include "special/special_results.h"
#include "numbers/arith.h"
#include "shell/finish_run.h"
#include "shell/operations.h"

namespace toecalc {
namespace {

constexpr const char* kTitle = "            ВЫЧИСЛЕНИЕ ГИПЕРБОЛИЧЕСКИХ ФУНКЦИЙ С КОМПЛЕКСНЫМ АРГУМЕНТОМ ";
constexpr const char* kCodeHint1 = "         Если аргумент задан в ПОКАЗАТЕЛЬНОЙ форме, введите КОД = 1,";
constexpr const char* kCodeHint2 = "         если в АЛГЕБРАИЧЕСКОЙ -  КОД 2.";
constexpr const char* kCodePrompt = "         КОД = ";
constexpr const char* kBadCode = "                         Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
constexpr const char* kModPrompt = "                     Введите модуль аpгумента  Z = ";
constexpr const char* kPhiPrompt = "                    Введите угол аpгумента (в гpад.) ф = ";
constexpr const char* kRePrompt = "           Введите вещественную часть аpгумента  RE(X) = ";
constexpr const char* kImPrompt = "           Введите мнимую часть аpгумента        IM(X) = ";
constexpr const char* kResultsTitle = "                       Р Е З У Л Ь Т А Т Ы   ВЫЧИСЛЕНИЙ ";

constexpr const char* kE = "##.#####^^^^";

struct HyperbolicState {
  float ArgFormCode = 0;
  float ArgRe = 0, ArgIm = 0;
  float ArgMod = 0, ArgPhiDeg = 0;
  float ExpPos = 0, ExpNeg = 0;
  float CosB = 0, SinB = 0;
  float Ch2Re = 0, Ch2Im = 0;
  float Sh2Re = 0, Sh2Im = 0;
  float ThDen = 0, ThRe = 0, ThIm = 0;
  PolarState polar;
};

// The layout of one result line. The sh line was laid out differently from
// ch and th (narrower angle, other joiners); users know the screen as it is.
struct LineLayout {
  const char* label;
  const char* plus_joiner;   // between modulus and angle, imaginary part >= 0
  const char* minus_joiner;  // the same, imaginary part < 0
  const char* angle_picture;
};

constexpr LineLayout kShLine{"         Sh(X) = ", "e ^ j ", " e ^ ", "####.##"};
constexpr LineLayout kChLine{"         Ch(X) = ", " e ^ j", "e ^ ", "#####.##"};
constexpr LineLayout kThLine{"         Th(X) = ", " e ^ j", "e ^ ", "#####.##"};

void PrintResultLine(Console& con, const LineLayout& layout, const PolarState& p) {
  con.SpaceLine();
  con.PrintText(layout.label, false);
  con.PrintPicture(kE, p.RectRe, false);
  const bool plus = p.RectIm >= 0;
  con.PrintText(plus ? " + j " : " - j ", false);
  con.PrintPicture(kE, std::fabs(p.RectIm), false);
  con.PrintText(" = ", false);
  con.PrintPicture(kE, p.PolarMod, false);
  if (plus) {
    con.PrintText(layout.plus_joiner, false);
    con.PrintPicture(layout.angle_picture, p.PolarArgDeg, true);
  } else {
    con.PrintText(layout.minus_joiner, false);
    con.PrintPicture(layout.angle_picture, p.PolarArgDeg, false);
    con.PrintText("j", true);
  }
}

void ReadArgument(Console& con, HyperbolicState& s, const Constants& k) {
  con.ClearScreen();
  con.Line();
  for (;;) {
    con.BlankLines(2);
    con.Line(kTitle);
    con.BlankLines(2);
    con.Line(kCodeHint1);
    con.Line(kCodeHint2);
    s.ArgFormCode = con.InputReal(kCodePrompt);
    if (s.ArgFormCode == 0 || s.ArgFormCode > 2) {
      con.Line(kBadCode);
      continue;
    }
    break;
  }
  if (s.ArgFormCode == 1) {
    s.ArgMod = con.InputReal(kModPrompt);
    s.ArgPhiDeg = con.InputReal(kPhiPrompt);
    // Degrees to radians with P / 180 formed on the spot, not with DEG.
    const Ext phi = Ext(s.ArgPhiDeg) * k.P / 180;
    s.ArgRe = Store(Cos(phi) * s.ArgMod);
    s.ArgIm = Store(Sin(phi) * s.ArgMod);
  } else {
    con.BlankLines(2);
    s.ArgRe = con.InputReal(kRePrompt);
    s.ArgIm = con.InputReal(kImPrompt);
  }
}

}  // namespace

void HyperbolicDialog(Console& con, const Constants& k) {
  HyperbolicState s;
  ReadArgument(con, s, k);

  // e^-a is the reciprocal of the stored e^a, so a below about -104 (e^a
  // rounds to 0) stops with a division by zero.
  s.ExpPos = Store(Exp(s.ArgRe));
  s.ExpNeg = Store(Div(1, s.ExpPos));
  s.CosB = Store(Cos(s.ArgIm));
  s.SinB = Store(Sin(s.ArgIm));
  // Twice ch X and twice sh X; halved only for display.
  s.Ch2Re = Store(Ext(s.ExpPos) * s.CosB + Ext(s.ExpNeg) * s.CosB);
  s.Ch2Im = Store(Ext(s.ExpPos) * s.SinB - Ext(s.ExpNeg) * s.SinB);
  s.Sh2Re = Store(Ext(s.ExpPos) * s.CosB - Ext(s.ExpNeg) * s.CosB);
  s.Sh2Im = Store(Ext(s.ExpPos) * s.SinB + Ext(s.ExpNeg) * s.SinB);

  PolarState& p = s.polar;
  p.RectRe = Store(Ext(s.Sh2Re) / 2);
  p.RectIm = Store(Ext(s.Sh2Im) / 2);
  RectToPolar(p, k);

  con.ClearScreen();
  con.BlankLines(3);
  con.Line(kResultsTitle);
  con.BlankLines(2);
  PrintAndHand(con, kShLine, p, PrintResultLine);

  p.RectRe = Store(Ext(s.Ch2Re) / 2);
  p.RectIm = Store(Ext(s.Ch2Im) / 2);
  RectToPolar(p, k);
  PrintAndHand(con, kChLine, p, PrintResultLine);

  // th = sh / ch from the doubled values; for |a| above about 44 the squared
  // modulus overflows here, after sh and ch are already on the screen.
  s.ThDen = Store(Ext(s.Ch2Re) * s.Ch2Re + Ext(s.Ch2Im) * s.Ch2Im);
  s.ThRe = Store(Div(Ext(s.Sh2Re) * s.Ch2Re + Ext(s.Sh2Im) * s.Ch2Im, s.ThDen));
  s.ThIm = Store(Div(Ext(s.Sh2Im) * s.Ch2Re - Ext(s.Sh2Re) * s.Ch2Im, s.ThDen));
  p.RectRe = s.ThRe;
  p.RectIm = s.ThIm;
  RectToPolar(p, k);
  PrintAndHand(con, kThLine, p, PrintResultLine);

  con.BlankLines(3);
  FinishRun(con);
}

}  // namespace toecalc
