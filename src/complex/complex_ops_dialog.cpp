/*
 * Runs the console dialog for converting one complex number or combining two. A sub-operation code
 * picks the inputs, the arithmetic leaves its result in s.Polar.RectRe and RectIm, and
 * ShowComplexResult then shows that result in both forms. One ComplexOpsState carries the typed
 * values, the intermediate values and the result from step to step. The result records and the
 * worked solution read that state, so they come after the result screen and before the next pass
 * overwrites it.
 */
#include <cmath>

#include "complex/complex_ops.h"
#include "complex/complex_texts.h"
#include "complex/complex_steps.h"
#include "complex/show_complex_result.h"
#include "numbers/arith.h"
#include "shell/finish_run.h"
#include "complex/complex_operations.h"

namespace toecalc {

namespace {

namespace t = complex_texts;

// Returns the typed code unchecked; ComplexOpsDialog tests its range.
float FirstScreen(Console& con) {
  con.BlankLines(2);
  con.Line(t::kTitle1);
  con.Line(t::kTitle2);
  con.BlankLines(2);
  con.Line(t::kToAlgebraicCode);
  con.Line();
  con.Line(t::kToExponentialCode);
  con.Line();
  con.Line(t::kProductCode);
  con.Line();
  con.Line(t::kQuotientCode);
  con.Line();
  con.Line(t::kSumCode);
  con.Line();
  con.Line(t::kDifferenceCode);
  con.BlankLines(2);
  return con.InputReal(t::kSubCodePrompt);
}

void ToAlgebraicForm(Console& con, ComplexOpsState& s, const Constants& k) {
  con.ClearScreen();
  con.BlankLines(5);
  con.Line(t::kToAlgebraicTitle);
  con.BlankLines(2);
  s.Z = con.InputReal(t::kModulusPrompt);
  con.Line();
  s.A = con.InputReal(
      t::kArgumentPrompt);
  con.Line();
  // Must follow both inputs, since it replaces the degrees in s.A with radians.
  ExponentialToAlgebraic(s, k);
}

// Does no arithmetic: the typed parts go straight into s.Polar as the result, and the polar form
// is worked out later by ShowComplexResult.
void ToExponentialForm(Console& con, ComplexOpsState& s) {
  con.ClearScreen();
  con.BlankLines(2);
  con.Line(t::kToExponentialTitle);
  con.Line();
  s.Polar.RectRe = con.InputReal(
      t::kRePrompt);
  con.Line();
  s.Polar.RectIm = con.InputReal(
      t::kImPrompt);
}

// A form code of 0 or above 2 is refused; 2 is exponential, anything else
// (negative and fractional codes below 2 too) algebraic.
bool BadFormCode(float code) { return code == 0 || code > 2; }

void FirstNumber(Console& con, ComplexOpsState& s, const Constants& k) {
  for (;;) {
    con.BlankLines(2);
    con.Line(t::kFirstFormTitle);
    con.Line();
    con.Line(t::kFormLegend);
    s.FormCode1 = con.InputReal(t::kFirstFormPrompt);
    if (!BadFormCode(s.FormCode1)) break;
    con.Line(t::kBadCode);
  }
  // The test is exact, so a code such as 1.5 passes BadFormCode and is read as algebraic.
  if (s.FormCode1 == 2) {
    con.SpaceLine();
    // M1 and A1 stay as typed, A1 in degrees, because the operand record and the worked solution
    // show them; TwoNumberResult uses only X1 and Y1.
    s.M1 = con.InputReal(t::kFirstModulusPrompt);
    s.A1 = con.InputReal(t::kFirstArgumentPrompt);
    const RectParts z = PolarToRect(s.M1, TypedRadians(s.A1, k));
    s.X1 = z.re;
    s.Y1 = z.im;
    con.Line();
  } else {
    con.Line();
    s.X1 = con.InputReal(t::kFirstRePrompt);
    con.Line();
    s.Y1 = con.InputReal(t::kFirstImPrompt);
  }
}

void SecondNumber(Console& con, ComplexOpsState& s, const Constants& k) {
  for (;;) {
    con.BlankLines(2);
    con.Line(t::kSecondFormTitle);
    con.Line();
    con.Line(t::kFormLegend);
    con.Line();
    s.FormCode2 = con.InputReal(
        t::kSecondFormPrompt);
    if (!BadFormCode(s.FormCode2)) break;
    con.Line(t::kBadCode);
  }
  if (s.FormCode2 == 2) {
    con.SpaceLine();
    s.M2 = con.InputReal(t::kSecondModulusPrompt);
    s.A2 = con.InputReal(t::kSecondArgumentPrompt);
    const RectParts z = PolarToRect(s.M2, TypedRadians(s.A2, k));
    s.X2 = z.re;
    s.Y2 = z.im;
  } else {
    con.Line();
    s.X2 = con.InputReal(t::kSecondRePrompt);
    con.Line();
    s.Y2 = con.InputReal(t::kSecondImPrompt);
  }
}

// Codes above 2. Returns false after the message for a zero divisor.
bool TwoNumbers(Console& con, ComplexOpsState& s, const Constants& k) {
  con.ClearScreen();
  con.Line();
  // A fractional code matches no heading, yet TwoNumberResult still picks an operation for it: 3.5
  // multiplies and 4.5 adds.
  if (s.SubCode == 6) {
    con.Line(t::kDifferenceTitle);
  } else if (s.SubCode == 5) {
    con.Line(t::kSumTitle);
  } else if (s.SubCode == 3) {
    con.Line(t::kProductTitle);
  } else if (s.SubCode == 4) {
    con.Line(t::kQuotientTitle);
  }
  FirstNumber(con, s, k);
  SecondNumber(con, s, k);
  if (!TwoNumberResult(s)) {
    con.Line(t::kBadData);
    return false;
  }
  return true;
}

// The two texts are one output statement: the second does not fit after the
// first, so the line-fitting rule puts it on a row of its own.
float ContinuePrompt(Console& con) {
  con.BlankLines(3);
  con.PrintText(
      t::kContinue1,
      false);
  con.PrintText(t::kContinue2, true);
  con.Line();
  con.Line(
      t::kStop);
  con.Line();
  return con.InputReal(t::kContinuePrompt);
}

}  // namespace

// Saves the typed degrees in ATyped before A becomes radians, because the worked solution needs
// both. Z = 2 and A = 60 give ATyped = 60, A about 1.0472, and parts of about 1 and 1.732. Call it
// once per input: a second call would take the radians for degrees.
void ExponentialToAlgebraic(ComplexOpsState& s, const Constants& k) {
  s.ATyped = s.A;
  s.A = Store(TypedRadians(s.A, k));
  const RectParts z = PolarToRect(s.Z, s.A);
  s.Polar.RectRe = z.re;
  s.Polar.RectIm = z.im;
}

// Needs both operands in algebraic form already. On false, RectRe and RectIm keep their earlier
// values, so the caller must not show them.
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
    // For (1 + j2) / (3 + j4), DivDen is 25, the real part (3 + 8) / 25 = 0.44 and the imaginary
    // part (6 - 4) / 25 = 0.08.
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
  // Shared by all passes, so M1 or A1 may be left over from an earlier one; readers must check the
  // form code before using them.
  ComplexOpsState s;
  bool clear = true;
  for (;;) {
    if (clear) con.ClearScreen();
    // Skipping the clear lasts for one pass only.
    clear = true;
    s.SubCode = FirstScreen(con);
    if (s.SubCode == 0 || s.SubCode > 6) continue;
    // Negative and fractional codes below 1 also land here, as only 0 and codes above 6 were
    // turned away.
    if (s.SubCode <= 1) {
      ToAlgebraicForm(con, s, k);
    } else if (s.SubCode <= 2) {
      ToExponentialForm(con, s);
    } else if (!TwoNumbers(con, s, k)) {
      clear = false;
      continue;
    }
    // Has to run before the two calls below, which read the polar fields it fills in s.Polar.
    const ResultRecord f = ShowComplexResult(con, s.Polar, k);
    HandComplexOpsResults(con, s, f);
    if (con.StepsWanted()) con.Steps(ComplexOpsSteps(s, k));
    s.ContCode = ContinuePrompt(con);
    // The loop has no exit of its own: the dialog ends only through FinishRun, and an answer of 0
    // starts the next pass.
    if (std::fabs(s.ContCode) != 0) FinishRun(con);
  }
}

}  // namespace toecalc
