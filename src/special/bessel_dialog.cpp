// Operation 5: the Bessel function of the first kind of a complex argument.
#include <cmath>

#include "shell/finish_run.h"
#include "special/special_operations.h"
#include "special/bessel.h"
#include "special/special_steps.h"
#include "console/result_row.h"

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

// J(n) in the free format; a zero imaginary part takes the minus form.
void ShowBesselResult(Console& con, const BesselState& s) {
  const bool plus = s.JIm > 0;
  ResultRow row;
  if (!plus) con.SpaceLine();
  row.Label(plus ? "              J(" : "             J(")
      .Free(RowPart::Label, s.n)
      .Label(") = ")
      .Free(RowPart::Exponential, s.JMod)
      .Text(RowPart::Exponential, plus ? " e ^j " : " e ^ j ")
      .Free(RowPart::Exponential, s.JArgDeg)
      .Layout(plus ? "  = " : " = ")
      .Free(RowPart::Algebraic, s.JRe)
      .Text(RowPart::Algebraic, plus ? " + j " : " - j ")
      .Free(RowPart::Algebraic, plus ? s.JIm : std::fabs(s.JIm));
  PrintAndHand(con, row, ComplexResult(5, s.JRe, s.JIm, s.JMod, s.JArgDeg));
}

}  // namespace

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
    SetBesselPoint(s, re, im, k);
  }
  s.AInput = s.A;
  ComputeBessel(s, k);

  con.ClearScreen();
  con.BlankLines(4);
  con.Line(kResultTitle);
  con.BlankLines(3);
  ShowBesselResult(con, s);
  if (con.StepsWanted()) con.Steps(BesselSteps(s, k));
  con.BlankLines(2);
  FinishRun(con);
}

}  // namespace toecalc
