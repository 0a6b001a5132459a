// Operation 2: a system of N linear equations with real coefficients, read
// equation by equation, solved by plane rotations and back substitution.
#include <cmath>

#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"
#include "linsys/equation_count.h"
#include "linsys/linsys_texts.h"
#include "linsys/real_system.h"
#include "linsys/linsys_steps.h"
#include "shell/finish_run.h"
#include "linsys/linsys_operations.h"

namespace toecalc {

namespace {

namespace real_system = linsys_texts::real_system;

// Returns once CountRefusal has nothing to say about the typed value, so s.N is an accepted count
// by the time the table is sized from it.
void AskCount(Console& con, RealSystemState& s) {
  for (;;) {
    con.ClearScreen();
    con.BlankLines(3);
    con.Line(real_system::kHeading1);
    con.Line(real_system::kHeading2);
    con.BlankLines(2);
    con.Line(real_system::kSampleHeading);
    con.Line();
    for (std::string_view line : real_system::kSample) con.Line(line);
    con.BlankLines(3);
    s.N = con.InputReal(real_system::kCountPrompt);
    con.BlankLines(2);
    const std::string_view refusal = CountRefusal(s.N);
    if (refusal.empty()) return;
    con.Line(refusal);
  }
}

// Needs the table already sized: s.R bounds both loops and sets the row stride inside At. Row 0 is
// not asked for, because it receives the solution.
void ReadSystem(Console& con, RealSystemState& s) {
  const int n = s.R;
  for (int i = 1; i <= n; ++i) {
    con.PrintText(real_system::kLeftHeading, false);
    con.PrintFree(static_cast<float>(i), false);
    con.PrintText(real_system::kColon, true);
    for (int j = 1; j <= n; ++j) {
      con.PrintText(real_system::kPromptA, false);
      // The free format puts a blank on each side of a positive number, so subscripts 1 and 2
      // appear as " 1  2 " without a separator.
      con.PrintFree(static_cast<float>(i), false);
      con.PrintFree(static_cast<float>(j), false);
      con.PrintText(real_system::kCloseEq, false);
      s.At(i, j) = con.InputReal("");
      // The right-hand side belongs to column 0 but is asked after the row's last coefficient. For
      // n = 2 the order is A(1,1), A(1,2), B(1), A(2,1), A(2,2), B(2).
      if (j == n) {
        con.Line();
        con.PrintText(real_system::kRightHeading, false);
        con.PrintFree(static_cast<float>(i), false);
        con.PrintText(real_system::kColon, true);
        con.PrintText(real_system::kPromptB, false);
        con.PrintFree(static_cast<float>(i), false);
        con.PrintText(real_system::kCloseEq, false);
        s.At(i, 0) = con.InputReal("");
      }
    }
  }
  con.Line();
}

void ShowResults(Console& con, const RealSystemState& s, const RealSystemSteps* steps) {
  con.ClearScreen();
  con.BlankLines(3);
  con.Line(real_system::kResultTitle);
  con.Line();
  for (int i = 1; i <= s.R; ++i) {
    const float x = s.At(0, i);
    ResultRow row;
    // With kScientific, an X of 2.5 is laid out as " 2.50000E+00"; the record below carries the
    // unrounded single instead.
    row.Label(real_system::kLabelX)
        .Free(RowPart::kLabel, static_cast<float>(i))
        .Label(real_system::kCloseResult)
        .Picture(RowPart::kAlgebraic, picture::kScientific, x);
    ResultRecord numbers;  // a real result: no imaginary part
    numbers.operation = 2;
    numbers.re = x;
    PrintAndHand(con, row, numbers);
    if (steps != nullptr) con.Steps(steps->ForUnknown(s, i));
    con.Line();
  }
  con.BlankLines(2);
}

}  // namespace

// The order of the calls matters: the accepted count sizes the table, the table must exist before
// it is filled, and solving overwrites the coefficients. A fault raised on the way is not caught
// here and leaves the dialog as an exception.
void RealSystemDialog(Console& con, const Constants&) {
  RealSystemState s;
  AskCount(con, s);
  CreateRealTable(s);
  ReadSystem(con, s);
  // Built after the last input and before the rotations, while the table still holds the system as
  // typed.
  RealSystemSteps steps(s, con.StepsWanted());
  // The state merely points at this local recorder; without wanted steps the pointer stays null
  // and the solver reports nothing.
  if (steps.wanted()) s.Recorder = &steps;
  if (!SolveRealSystem(s, [&] { con.Busy(); })) {
    con.ClearScreen();
    con.Line(linsys_texts::kUnsolvable);
    if (steps.wanted()) con.Steps(steps.ForUnsolvable());
    FinishRun(con);
  }
  ShowResults(con, s, steps.wanted() ? &steps : nullptr);
  FinishRun(con);
}

}  // namespace toecalc
