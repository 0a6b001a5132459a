// Operation 3: a system of N linear equations with complex coefficients,
// typed in algebraic or exponential form, solved by Gaussian elimination and
// listed in both forms.
#include <cmath>

#include "complex/rect_to_polar.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"
#include "linsys/linsys_steps.h"  // and complex_system.h
#include "linsys/equation_count.h"
#include "linsys/linsys_texts.h"
#include "shell/finish_run.h"
#include "linsys/linsys_operations.h"

namespace toecalc {

namespace {

namespace complex_system = linsys_texts::complex_system;

// The form code, re-asked (without clearing) while it is 0 or above 2.
float AskFormCode(Console& con) {
  // The screen is cleared once, before the loop, so a refusal message stays visible above the
  // repeated question.
  con.ClearScreen();
  con.BlankLines(1);
  for (;;) {
    con.BlankLines(3);
    con.Line(complex_system::kFormTitle);
    con.Line();
    con.Line(complex_system::kFormIf);
    con.Line(complex_system::kFormAlgebraic);
    con.Line(complex_system::kFormExponential);
    con.Line();
    const float code = con.InputReal(complex_system::kFormPrompt);
    con.SpaceLine();
    if (code == 0 || code > 2) {
      con.Line(complex_system::kFormRefused);
      continue;
    }
    return code;
  }
}

// Shows how the equations look in the chosen form. AskCount does not clear the screen, so its
// question follows below this sample.
void ShowSampleForm(Console& con, bool exponential) {
  con.ClearScreen();
  con.BlankLines(4);
  if (exponential) {
    con.Line(complex_system::kSampleExpTitle);
    con.Line();
    con.Line(complex_system::kSampleExp1);
    con.Line(complex_system::kSampleExp2);
    con.Line(complex_system::kSampleExpDots);
    con.Line(complex_system::kSampleExpN);
    con.Line();
  } else {
    con.Line(complex_system::kSampleAlgTitle);
    con.Line();
    con.Line(complex_system::kSampleAlg1);
    con.Line(complex_system::kSampleAlg2);
    con.Line(complex_system::kSampleAlgDots);
    con.Line(complex_system::kSampleAlgN);
    con.SpaceLine();
  }
}

// Repeats the question until CountRefusal returns an empty text: 2.5 is refused as not whole, 0
// and -3 as not positive. The upper limit is not tested here; a count such as 128 passes and is
// stopped by AllocateComplexSystem.
float AskCount(Console& con) {
  con.BlankLines(1);
  for (;;) {
    con.BlankLines(2);
    con.Line(complex_system::kEnterData);
    con.BlankLines(2);
    const float n = con.InputReal(complex_system::kCountPrompt);
    con.Line();
    const std::string_view refusal = CountRefusal(n);
    if (refusal.empty()) return n;
    con.Line(refusal);
  }
}

// "<text>" i k ")=" or similar: a prompt naming an element by its subscripts.
void Subscripted(Console& con, std::string_view head, int i, int k, std::string_view tail) {
  con.PrintText(head, false);
  con.PrintFree(static_cast<float>(i), false);
  con.PrintFree(static_cast<float>(k), false);
  con.PrintText(tail, false);
}

// The flag true goes to whichever part is printed last: the number when the tail is empty,
// otherwise the tail.
void Heading(Console& con, std::string_view text, int i, std::string_view tail) {
  con.PrintText(text, false);
  con.PrintFree(static_cast<float>(i), tail.empty());
  if (!tail.empty()) con.PrintText(tail, true);
}

// Fills A, B, C and D directly, equation by equation, with subscripts from 1. The arrays for typed
// moduli and arguments keep the zeros of the allocation.
void ReadAlgebraic(Console& con, ComplexSystem& s) {
  const int n = s.R;
  for (int i = 1; i <= n; ++i) {
    Heading(con, complex_system::kAlgLeftHeading, i, complex_system::kColon);
    con.Line();
    for (int k = 1; k <= n; ++k) {
      Subscripted(con, complex_system::kPromptA, i, k, complex_system::kCloseEq);
      s.a(i, k) = con.InputReal("");
      Subscripted(con, complex_system::kPromptB, i, k, complex_system::kCloseEq);
      s.b(i, k) = con.InputReal("");
    }
    con.Line();
    Heading(con, complex_system::kAlgRightHeading, i, complex_system::kColon);
    con.Line();
    // A right-hand side has one subscript in C and D, but its prompt prints the equation number
    // twice.
    Subscripted(con, complex_system::kPromptC, i, i, complex_system::kCloseEq);
    s.C[i] = con.InputReal("");
    Subscripted(con, complex_system::kPromptD, i, i, complex_system::kCloseEq);
    s.D[i] = con.InputReal("");
  }
}

// Modulus and argument in degrees; a zero modulus leaves the element zero
// and does not ask for an argument.
void ReadExponential(Console& con, ComplexSystem& s, const Constants& constants) {
  const int n = s.R;
  for (int i = 1; i <= n; ++i) {
    Heading(con, complex_system::kExpLeftHeading, i, {});
    con.Line();
    for (int k = 1; k <= n; ++k) {
      const std::size_t cell = s.Cell(i, k);
      Subscripted(con, complex_system::kPromptZ, i, k, complex_system::kCloseSpacedEq);
      s.Z[cell] = con.InputReal("");
      con.Line();
      // A and B are not written for a zero modulus: they are already 0 because
      // AllocateComplexSystem zero-fills them. This loop therefore relies on a freshly allocated
      // system.
      if (s.Z[cell] == 0) {
        s.CoefArg[cell] = 0;
        continue;
      }
      Subscripted(con, complex_system::kPromptArg, i, k, complex_system::kCloseSpacedEq);
      s.CoefArg[cell] = con.InputReal("");
      // The elimination works on rectangular parts only, so the typed pair is converted at once; Z
      // and CoefArg just keep what was typed.
      const RectParts z = PolarToRect(s.Z[cell], TypedRadians(s.CoefArg[cell], constants));
      s.A[cell] = z.re;
      s.B[cell] = z.im;
    }
    con.SpaceLine();
    Heading(con, complex_system::kExpRightHeading, i, complex_system::kColon);
    Subscripted(con, complex_system::kPromptE, i, i, complex_system::kCloseSpacedEq);
    s.E[i] = con.InputReal("");
    // As for the coefficients, C and D keep their allocated 0 and the loop goes on to the next
    // equation.
    if (s.E[i] == 0) {
      s.RhsArg[i] = 0;
      continue;
    }
    Subscripted(con, complex_system::kPromptArg, i, i, complex_system::kCloseSpacedEq);
    s.RhsArg[i] = con.InputReal("");
    const RectParts e = PolarToRect(s.E[i], TypedRadians(s.RhsArg[i], constants));
    s.C[i] = e.re;
    s.D[i] = e.im;
  }
}

// Starts the row of one unknown with its label and number; the callers append the algebraic and
// the exponential part.
ResultRow Unknown(std::string_view label, int i) {
  ResultRow row;
  row.Label(label).Free(RowPart::kLabel, static_cast<float>(i)).Label(complex_system::kCloseSpacedEq);
  return row;
}

// X(i) on the imaginary axis: the angle is written as text.
void ShowAxisSolution(Console& con, const ComplexSystem& s, int i) {
  // The sign is carried by the text, so the pictures get the absolute value and the modulus. X(i)
  // = 0 also comes here: its imaginary part counts as non-negative, so it is written with the
  // angle 90.
  const float im = s.D[i];
  const float mod = s.SolMod[i];
  ResultRow row = Unknown(complex_system::kLabelNarrow, i);
  row.Joined(RowPart::kAlgebraic, im >= 0 ? complex_system::kJ : complex_system::kMinusJNarrow)
      .Picture(RowPart::kAlgebraic, picture::kScientific, std::fabs(im))
      .Layout(complex_system::kEquals)
      .Picture(RowPart::kExponential, picture::kScientific, mod)
      .Text(RowPart::kExponential, im >= 0 ? complex_system::kPolar90 : complex_system::kPolarMinus90);
  con.SpaceLine();
  PrintAndHand(con, row, ComplexResult(3, s.C[i], im, mod, im >= 0 ? 90.0f : -90.0f));
}

// Two rows per unknown; the layout depends on the quadrant of X(i).
void ShowSolution(Console& con, ComplexSystem& s, int i, const Constants& constants) {
  const float re = s.C[i];
  const float im = s.D[i];
  const float mod = s.SolMod[i];
  // Has to come before the angle is computed, because im / re would divide by zero.
  if (re == 0) {
    ShowAxisSolution(con, s, i);
    return;
  }
  // Both fields start as the reference angle between 0 and about 90 degrees. SolRefDeg keeps it
  // for the worked solution, while SolArgDeg is adjusted by quadrant: for a reference of 45 it
  // ends as 225 for re < 0 and im < 0, and as 135 for re < 0 and im > 0. In the fourth quadrant it
  // stays a positive magnitude and the text supplies the minus.
  s.SolRefDeg = s.SolArgDeg = Store(Div(Atan(std::fabs(Div(im, re))), constants.DEG));
  std::string_view label;
  std::string_view before_angle;
  if (re > 0 && im < 0) {
    con.Line();
    label = complex_system::kLabelNarrow;
    before_angle = complex_system::kPolarMinusJ;
  } else if (re > 0) {
    con.SpaceLine();
    label = complex_system::kLabelWide;
    before_angle = complex_system::kPolarJ;
  } else if (im < 0) {
    con.SpaceLine();
    label = complex_system::kLabelWide;
    s.SolArgDeg = Store(Ext(s.SolArgDeg) + 180);
    before_angle = complex_system::kPolarJSpaced;
  } else {
    // A negative real number lands here too: its reference angle is 0, so the angle becomes 180.
    con.SpaceLine();
    label = complex_system::kLabelNarrow;
    s.SolArgDeg = Store(180 - Ext(s.SolArgDeg));
    before_angle = complex_system::kPolarJ;
  }
  ResultRow row = Unknown(label, i);
  row.Picture(RowPart::kAlgebraic, picture::kScientific, re)
      .Text(RowPart::kAlgebraic, im < 0 ? complex_system::kMinusJ : complex_system::kPlusJ)
      .Picture(RowPart::kAlgebraic, picture::kScientific, std::fabs(im))
      .Layout(complex_system::kEquals)
      .Picture(RowPart::kExponential, picture::kScientific, mod)
      .Text(RowPart::kExponential, before_angle)
      .Picture(RowPart::kExponential, picture::kFixed4_3, s.SolArgDeg);
  // "e ^-j" and the magnitude mean the signed angle, which the record holds.
  const float signed_angle = before_angle == complex_system::kPolarMinusJ ? -s.SolArgDeg : s.SolArgDeg;
  PrintAndHand(con, row, ComplexResult(3, re, im, mod, signed_angle));
}

}  // namespace

// Runs the whole operation in one pass: form, count, coefficients, solution, listing. Both ways
// out go through FinishRun, which does not return.
void ComplexSystemDialog(Console& con, const Constants& k) {
  const float form_code = AskFormCode(con);
  // Only exactly 2 selects the exponential form; every other accepted code takes the algebraic
  // one.
  const bool exponential = form_code == 2;
  ShowSampleForm(con, exponential);

  ComplexSystem s;
  AllocateComplexSystem(s, AskCount(con));
  if (exponential)
    ReadExponential(con, s, k);
  else
    ReadAlgebraic(con, s);

  con.ClearScreen();
  con.BlankLines(3);
  con.Line(complex_system::kResultTitle);
  con.BlankLines(2);
  // Built after the input and before the solution, because it records the typed system and the
  // elimination then overwrites that system in place.
  ComplexSystemSteps steps(s, con.StepsWanted());
  // The system holds a plain pointer and does not own the recorder, so steps must stay alive until
  // the elimination is over.
  if (steps.wanted()) s.Recorder = &steps;
  // The callback runs after each of the first N - 1 columns, when the rows below the pivot have
  // been updated; with N = 1 it is not called.
  const bool solved = SolveComplexSystem(s, [&] {
    con.Busy();
    steps.ColumnDone(s);
  });
  // No X exists in this case: C and D still hold partly eliminated right-hand sides, so the
  // listing below must not be reached.
  if (!solved) {
    con.ClearScreen();
    con.Line(linsys_texts::kUnsolvable);
    if (steps.wanted()) con.Steps(steps.ForUnsolvable(s));
    FinishRun(con);
  }
  for (int i = 1; i <= s.R; ++i) {
    // Must precede ForUnknown, which reads the SolRefDeg and SolArgDeg that this call stores for
    // the same i.
    ShowSolution(con, s, i, k);
    if (steps.wanted()) con.Steps(steps.ForUnknown(s, i, k));
  }
  con.BlankLines(3);
  FinishRun(con);
}

}  // namespace toecalc
