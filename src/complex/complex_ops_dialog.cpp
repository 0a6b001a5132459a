#include <cmath>

#include "complex/complex_ops.h"
#include "complex/complex_steps.h"
#include "complex/show_complex_result.h"
#include "numbers/arith.h"
#include "shell/finish_run.h"
#include "complex/complex_operations.h"

namespace toecalc {

namespace {

constexpr const char* kBadCode =
    "                       Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
constexpr const char* kBadData =
    "                       Н Е К О Р Р Е К Т Н Ы Й  ВВОД ИСХОДНЫХ ДАННЫХ !";
constexpr const char* kFormLegend =
    "                АЛГЕБРАИЧЕСКАЯ - КОД 1,  ПОКАЗАТЕЛЬНАЯ - КОД 2";

float FirstScreen(Console& con) {
  con.BlankLines(2);
  con.Line("                    ОПЕРАЦИИ С КОМПЛЕКСНЫМИ ЧИСЛАМИ ДЛЯ РАСЧЕТА");
  con.Line("                      ЭЛЕКТРИЧЕСКИХ ЦЕПЕЙ СИНУСОИДАЛЬНОГО ТОКА");
  con.BlankLines(2);
  con.Line("                    ПЕРЕВОД В АЛГЕБРАИЧЕСКУЮ ФОРМУ  -  КОД 1");
  con.Line();
  con.Line("                    ПЕРЕВОД В ПОКАЗАТЕЛЬНУЮ ФОРМУ   -  КОД 2");
  con.Line();
  con.Line("                    УМНОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ - КОД 3");
  con.Line();
  con.Line("                    ДЕЛЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ  -  КОД 4");
  con.Line();
  con.Line("                    СЛОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ -  КОД 5");
  con.Line();
  con.Line("                    ВЫЧИТАНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ - КОД 6");
  con.BlankLines(2);
  return con.InputReal("                    КОД опеpации  = ");
}

void ToAlgebraicForm(Console& con, ComplexOpsState& s, const Constants& k) {
  con.ClearScreen();
  con.BlankLines(5);
  con.Line("                    ПЕРЕВОД В АЛГЕБРАИЧЕСКУЮ ФОРМУ:");
  con.BlankLines(2);
  s.Z = con.InputReal("                  ВВЕДИТЕ МОДУЛЬ КОМПЛЕКСНОГО ЧИСЛА  Z =");
  con.Line();
  s.A = con.InputReal(
      "             ВВЕДИТЕ АРГУМЕНТ КОМПЛЕКСНОГО ЧИСЛА (В ГРАД.) A = ");
  con.Line();
  ExponentialToAlgebraic(s, k);
}

void ToExponentialForm(Console& con, ComplexOpsState& s) {
  con.ClearScreen();
  con.BlankLines(2);
  con.Line("                      ПЕРЕВОД В ПОКАЗАТЕЛЬНУЮ ФОРМУ:");
  con.Line();
  s.Polar.RectRe = con.InputReal(
      "           ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ КОМПЛЕКСНОГО ЧИСЛА Re(Z) = ");
  con.Line();
  s.Polar.RectIm = con.InputReal(
      "           ВВЕДИТЕ МНИМУЮ ЧАСТЬ КОМПЛЕКСНЕОГО ЧИСЛА Im(Z) = ");
}

// A form code of 0 or above 2 is refused; 2 is exponential, anything else
// (negative and fractional codes below 2 too) algebraic.
bool BadFormCode(float code) { return code == 0 || code > 2; }

void FirstNumber(Console& con, ComplexOpsState& s, const Constants& k) {
  for (;;) {
    con.BlankLines(2);
    con.Line("                УКАЖИТЕ ФОРМУ ЗАПИСИ 1-го КОМПЛЕКСНОГО ЧИСЛА !");
    con.Line();
    con.Line(kFormLegend);
    s.FormCode1 = con.InputReal("                KОД  = ");
    if (!BadFormCode(s.FormCode1)) break;
    con.Line(kBadCode);
  }
  if (s.FormCode1 == 2) {
    con.SpaceLine();
    s.M1 = con.InputReal("                ВВЕДИТЕ МОДУЛЬ 1-го ЧИСЛА  M1 =");
    s.A1 = con.InputReal("                ВВЕДИТЕ АРГУМЕНТ 1-го ЧИСЛА (В ГРАД.) A1 =");
    ExponentialInput(s.M1, s.A1, k, s.X1, s.Y1);
    con.Line();
  } else {
    con.Line();
    s.X1 = con.InputReal("                ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ 1-го ЧИСЛА  Re(Z) = ");
    con.Line();
    s.Y1 = con.InputReal("                ВВЕДИТЕ МНИМУЮ ЧАСТЬ 1-го  ЧИСЛА  Im(Z) = ");
  }
}

void SecondNumber(Console& con, ComplexOpsState& s, const Constants& k) {
  for (;;) {
    con.BlankLines(2);
    con.Line("                УКАЖИТЕ ФОРМУ ЗАПИСИ 2-го КОМПЛЕКСНОГО ЧИСЛА !");
    con.Line();
    con.Line(kFormLegend);
    con.Line();
    s.FormCode2 = con.InputReal(
        "                KОД ФОРМЫ ЗАПИСИ  2 - го КОМПЛЕКСНОГО ЧИСЛА = ");
    if (!BadFormCode(s.FormCode2)) break;
    con.Line(kBadCode);
  }
  if (s.FormCode2 == 2) {
    con.SpaceLine();
    s.M2 = con.InputReal("                ВВЕДИТЕ МОДУЛЬ 2-го ЧИСЛА  M2=");
    s.A2 = con.InputReal("                ВВЕДИТЕ АРГУМЕНТ 2-го ЧИСЛА (В ГРАД.)   А2=");
    ExponentialInput(s.M2, s.A2, k, s.X2, s.Y2);
  } else {
    con.Line();
    s.X2 = con.InputReal("                ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ 2-го ЧИСЛА ReZ2 = ");
    con.Line();
    s.Y2 = con.InputReal("                ВВЕДИТЕ МНИМУЮ ЧАСТЬ  2-го ЧИСЛА  ImZ2 = ");
  }
}

// Codes above 2. Returns false after the message for a zero divisor.
bool TwoNumbers(Console& con, ComplexOpsState& s, const Constants& k) {
  con.ClearScreen();
  con.Line();
  if (s.SubCode == 6) {
    con.Line("                    ВЫЧИТАНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ");
  } else if (s.SubCode == 5) {
    con.Line("                    СЛОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ");
  } else if (s.SubCode == 3) {
    con.Line("                     УМНОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ");
  } else if (s.SubCode == 4) {
    con.Line("                     ДЕЛЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ");
  }
  FirstNumber(con, s, k);
  SecondNumber(con, s, k);
  if (!TwoNumberResult(s)) {
    con.Line(kBadData);
    return false;
  }
  return true;
}

// The two texts are one output statement: the second does not fit after the
// first, so the line-fitting rule puts it on a row of its own.
float ContinuePrompt(Console& con) {
  con.BlankLines(3);
  con.PrintText(
      "           Для пpодолжения работы с программой Операции с комплексными",
      false);
  con.PrintText("           числами нажмите клавишу ВВОД !", true);
  con.Line();
  con.Line(
      "           Для прекращения работы - нажмите любую цифровую клавишу, кроме 0 !");
  con.Line();
  return con.InputReal("                         КОД = ");
}

}  // namespace

void ExponentialToAlgebraic(ComplexOpsState& s, const Constants& k) {
  s.ATyped = s.A;
  s.A = Store(Ext(ReduceDegrees(s.A)) * k.DEG);
  s.Polar.RectRe = Store(Cos(s.A) * s.Z);
  s.Polar.RectIm = Store(Sin(s.A) * s.Z);
}

void ExponentialInput(float modulus, float degrees, const Constants& k, float& x,
                      float& y) {
  const Ext radians = Ext(ReduceDegrees(degrees)) * k.DEG;
  x = Store(Cos(radians) * modulus);
  y = Store(Sin(radians) * modulus);
}

bool TwoNumberResult(ComplexOpsState& s) {
  PolarState& r = s.Polar;
  if (s.SubCode > 4) {
    if (s.SubCode == 6) {
      r.RectRe = Store(Ext(s.X1) - s.X2);
      r.RectIm = Store(Ext(s.Y1) - s.Y2);
    } else {
      r.RectRe = Store(Ext(s.X1) + s.X2);
      r.RectIm = Store(Ext(s.Y1) + s.Y2);
    }
  } else if (s.SubCode == 4) {
    // Only 0 + j0 is refused: any other divisor divides (arith.h).
    s.DivDen = DivisorSquare(s.X2, s.Y2);
    if (s.DivDen == 0) return false;
    r.RectRe = Store(Div(Ext(s.X1) * s.X2 + Ext(s.Y1) * s.Y2, s.DivDen));
    r.RectIm = Store(Div(Ext(s.Y1) * s.X2 - Ext(s.X1) * s.Y2, s.DivDen));
  } else {
    r.RectRe = Store(Ext(s.X1) * s.X2 - Ext(s.Y1) * s.Y2);
    r.RectIm = Store(Ext(s.Y1) * s.X2 + Ext(s.X1) * s.Y2);
  }
  return true;
}

// Loops on its first screen until the continue prompt gets a non-zero
// answer; a zero divisor comes back to the first screen without clearing, so
// the inputs and the message stay above it.
void ComplexOpsDialog(Console& con, const Constants& k) {
  ComplexOpsState s;
  bool clear = true;
  for (;;) {
    if (clear) con.ClearScreen();
    clear = true;
    s.SubCode = FirstScreen(con);
    if (s.SubCode == 0 || s.SubCode > 6) continue;
    if (s.SubCode <= 1) {
      ToAlgebraicForm(con, s, k);
    } else if (s.SubCode <= 2) {
      ToExponentialForm(con, s);
    } else if (!TwoNumbers(con, s, k)) {
      clear = false;
      continue;
    }
    const ResultRecord f = ShowComplexResult(con, s.Polar, k);
    HandComplexOpsResults(con, s, f);
    if (con.StepsWanted()) con.Steps(ComplexOpsSteps(s, k));
    s.ContCode = ContinuePrompt(con);
    if (std::fabs(s.ContCode) != 0) FinishRun(con);
  }
}

}  // namespace toecalc
