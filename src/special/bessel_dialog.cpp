// Operation 5: the Bessel function of the first kind of a complex argument.
#include <cmath>

#include "shell/finish_run.h"
#include "special/special_operations.h"
#include "special/bessel.h"
#include "special/special_steps.h"
#include "special/special_texts.h"
#include "console/result_row.h"

namespace toecalc {
namespace {

namespace bessel = special_texts::bessel;

// J(n) in the free format; a zero imaginary part takes the minus form.
void ShowBesselResult(Console& con, const BesselState& s) {
  // The test is strict, so a real result with JIm = 0 gets " - j ", whereas operation 4 counts
  // zero as plus.
  const bool plus = s.JIm > 0;
  ResultRow row;
  if (!plus) con.SpaceLine();
  row.Label(plus ? bessel::kLabelPlus : bessel::kLabelMinus)
      .Free(RowPart::kLabel, s.n)
      .Label(") = ")
      .Free(RowPart::kExponential, s.JMod)
      .Text(RowPart::kExponential, plus ? " e ^j " : " e ^ j ")
      .Free(RowPart::kExponential, s.JArgDeg)
      .Layout(plus ? "  = " : " = ")
      .Free(RowPart::kAlgebraic, s.JRe)
      .Text(RowPart::kAlgebraic, plus ? " + j " : " - j ")
      .Free(RowPart::kAlgebraic, plus ? s.JIm : std::fabs(s.JIm));
  // The row shows |JIm| behind its joiner, but the record is given JIm with its sign.
  PrintAndHand(con, row, ComplexResult(5, s.JRe, s.JIm, s.JMod, s.JArgDeg));
}

}  // namespace

void BesselDialog(Console& con, const Constants& k) {
  BesselState s;
  con.ClearScreen();
  con.BlankLines(3);
  con.Line(bessel::kTitle);
  con.SpaceLine();
  con.BlankLines(2);
  con.Line(bessel::kDataHeading);
  con.SpaceLine();
  s.n = con.InputReal(bessel::kOrderPrompt);

  con.BlankLines(2);
  con.PrintText(bessel::kFormHint1, false);
  con.PrintText(bessel::kFormHint2, true);  // does not fit behind the first: next row
  con.Line(bessel::kFormHint3);
  con.Line();
  const float form_code = con.InputReal(bessel::kCodePrompt);

  // Only exactly 1 selects the exponential form; every other number, 0 or 3 included, goes to the
  // algebraic prompts without asking again.
  if (form_code == 1) {
    con.Line();
    s.Z = con.InputReal(bessel::kZPrompt);
    s.A = con.InputReal(bessel::kAPrompt);
  } else {
    con.BlankLines(2);
    const float re = con.InputReal(bessel::kRePrompt);
    const float im = con.InputReal(bessel::kImPrompt);
    SetBesselPoint(s, re, im, k);
  }
  // These copies must precede ComputeBessel, which overwrites s.A with radians and may turn the
  // point: n = 0.5, Z = -2, A = 30 becomes Z = 2 at 210 degrees, while ZTyped and ATyped keep -2
  // and 30 for the steps.
  s.AInput = s.A;
  s.ZTyped = s.Z;
  s.ATyped = s.A;
  // Runs before the screen is cleared, so a fault ends the operation before any result title
  // appears.
  ComputeBessel(s, k);

  con.ClearScreen();
  con.BlankLines(4);
  con.Line(bessel::kResultTitle);
  con.BlankLines(3);
  ShowBesselResult(con, s);
  if (con.StepsWanted()) con.Steps(BesselSteps(s, k));
  con.BlankLines(2);
  // Never returns, as this function's [[noreturn]] requires; nothing may follow it.
  FinishRun(con);
}

}  // namespace toecalc
