// Operation 7: N parallel branches with EMF sources, current sources and
// complex impedances reduced to one equivalent branch, behind the access code.
#include <array>
#include <cmath>
#include <string>

#include "circuits/access_lock.h"
#include "access/access_setting.h"
#include "circuits/equivalent_branch.h"
#include "circuits/circuit_steps.h"
#include "circuits/equivalent_branch_state.h"
#include "complex/rect_to_polar.h"
#include "circuits/circuits_texts.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"
#include "shell/finish_run.h"
#include "circuits/circuits_operations.h"

namespace toecalc {
namespace {

namespace equivalent_branch = circuits_texts::equivalent_branch;

void Heading(Console& con) {
  con.ClearScreen();
  con.MoveCursor(8, 2);
  con.Line(equivalent_branch::kTitle1);
  con.Line(equivalent_branch::kTitle2);
  con.Line(equivalent_branch::kTitle3);
  con.Line();
}

// Later loops run up to the count accepted here, so this comes before any table is filled. The
// count stays a real number: 2.5 passes and gives branches 1 and 2, 10.9 gives ten, and 0.5 is
// asked again.
void NumberOfBranches(Console& con, EquivalentBranchState& s) {
  con.Line(equivalent_branch::kEnterData);
  con.Line();
  // The tables hold 10 branches, and no branch at all would leave a total
  // admittance of zero: both are refused here.
  for (;;) {
    s.BranchCount = con.InputReal(equivalent_branch::kCountPrompt);
    if (s.BranchCount >= 1 && s.BranchCount < kBranchTableSize) break;
    con.Line(equivalent_branch::kBadCount);
    con.Line();
  }
  con.Line();
  con.Line(equivalent_branch::kEmfHeading);
  con.Line(equivalent_branch::kEmfSign1);
  con.Line(equivalent_branch::kEmfSign2);
  con.Line(equivalent_branch::kEmfSign3);
  con.BlankLines(2);
}

// Fills EmfMod and EmfPhase for each branch. The phase is asked only for a modulus other than 0;
// otherwise it keeps the 0 the state started with, and Compute then gets a zero EMF from that
// branch.
void InputEmfs(Console& con, EquivalentBranchState& s, const Constants& k) {
  ForEachBranch(s, [&](float i, int n) {
    con.PrintText(equivalent_branch::kEmfModulus, false);
    con.PrintFree(i, false);
    con.PrintText(equivalent_branch::kOfBranch, false);
    con.PrintText(equivalent_branch::kEmfLabel, false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.EmfMod[n] = con.InputReal("");
    if (s.EmfMod[n] != 0) {
      con.Line();
      con.PrintText(equivalent_branch::kEmfPhase, false);
      con.PrintFree(i, false);
      con.PrintText(equivalent_branch::kOfBranch, false);
      con.PrintText(equivalent_branch::kEmfPhaseLabel, false);
      con.PrintFree(i, false);
      con.PrintText(") = ", false);
      s.EmfPhase[n] = con.InputReal("");
      // The typed degrees are replaced by radians, the unit Compute hands to PolarToRect. The
      // product is formed in Ext, so it is rounded only once, at Store.
      s.EmfPhase[n] = Store(Ext(ReduceDegrees(s.EmfPhase[n])) * k.DEG);
      con.Line();
    }
  });
  con.BlankLines(2);
}

void InputCurrentSources(Console& con, EquivalentBranchState& s, const Constants& k) {
  ForEachBranch(s, [&](float i, int n) {
    con.PrintText(equivalent_branch::kSourceModulus, false);
    con.PrintFree(i, false);
    con.PrintText(equivalent_branch::kOfBranch, false);
    con.PrintText(equivalent_branch::kSourceLabel, false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.SrcMod[n] = con.InputReal("");
    // A branch without a current source skips the phase question; its modulus of 0 then adds
    // nothing to the sums of J, whatever the phase.
    if (s.SrcMod[n] != 0) {
      con.Line();
      con.PrintText(equivalent_branch::kSourcePhase, false);
      con.PrintFree(i, false);
      con.PrintText(equivalent_branch::kOfBranch, true);
      con.PrintText(equivalent_branch::kSourcePhaseLabel, false);
      con.PrintFree(i, false);
      con.PrintText(") = ", false);
      s.SrcPhase[n] = con.InputReal("");
      s.SrcPhase[n] = Store(Ext(ReduceDegrees(s.SrcPhase[n])) * k.DEG);
    }
  });
  con.BlankLines(2);
}

// Takes R and X as typed, with X signed: a negative X gives a positive susceptance in Compute. A
// zero pair is accepted here and shows up only when Compute divides by it.
void InputImpedances(Console& con, EquivalentBranchState& s) {
  ForEachBranch(s, [&](float i, int n) {
    con.PrintText(equivalent_branch::kResistance, false);
    con.PrintFree(i, false);
    con.PrintText(equivalent_branch::kOfBranchR, false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.BranchR[n] = con.InputReal("");
    con.PrintText(equivalent_branch::kReactance, false);
    con.PrintFree(i, false);
    con.PrintText(equivalent_branch::kOfBranchX, false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.BranchX[n] = con.InputReal("");
    con.Line();
  });
  con.Line();
}

// Eэ = (sum of E Y + sum of J) / sum of Y, Zэ = 1 / sum of Y. A branch with
// Z = 0 or a total admittance of zero stops the program with its fault.
void Compute(EquivalentBranchState& s, const Constants& k) {
  s.SumEYRe = 0;
  s.SumEYIm = 0;
  ForEachBranch(s, [&](float, int n) {
    // The modulus comes first because both divisions below use its square. R = 3, X = 4 give Z =
    // 5, G = 3/25 = 0.12 and B = -4/25 = -0.16.
    s.BranchZ[n] = Store(Sqrt(Ext(s.BranchR[n]) * s.BranchR[n] + Ext(s.BranchX[n]) * s.BranchX[n]));
    s.BranchG[n] = Store(Div(s.BranchR[n], Pow(s.BranchZ[n], 2)));
    s.BranchB[n] = Store(Div(-Ext(s.BranchX[n]), Pow(s.BranchZ[n], 2)));
    const RectParts emf = PolarToRect(s.EmfMod[n], s.EmfPhase[n]);
    s.EmfRe[n] = emf.re;
    s.EmfIm[n] = emf.im;
    // Real and imaginary parts of E Y added to the running sums. With E = 10 at 0 degrees and the
    // branch above, they grow by 1.2 and -1.6. Regrouping the additions may change the last
    // digits.
    s.SumEYRe = WorkValue((Ext(s.EmfRe[n]) * s.BranchG[n] - Ext(s.EmfIm[n]) * s.BranchB[n]) + s.SumEYRe);
    s.SumEYIm = WorkValue((Ext(s.EmfRe[n]) * s.BranchB[n] + s.SumEYIm) + Ext(s.EmfIm[n]) * s.BranchG[n]);
  });
  s.SumJRe = 0;
  s.SumJIm = 0;
  ForEachBranch(s, [&](float, int n) {
    // Source currents enter with a plus sign and do not depend on the impedance of their branch.
    // Each partial sum is rounded by Store, so the order of the branches can affect the last
    // digits.
    s.SumJRe = Store(Ext(s.SrcMod[n]) * Cos(s.SrcPhase[n]) + s.SumJRe);
    s.SumJIm = Store(Ext(s.SrcMod[n]) * Sin(s.SrcPhase[n]) + s.SumJIm);
  });
  // From here SumEYRe and SumEYIm hold the whole numerator, E Y plus J, while SumJRe and SumJIm
  // still hold the currents alone.
  s.SumEYRe = WorkValue(Ext(s.SumEYRe) + s.SumJRe);
  s.SumEYIm = WorkValue(Ext(s.SumEYIm) + s.SumJIm);
  s.SumG = 0;
  s.SumB = 0;
  ForEachBranch(s, [&](float, int n) {
    s.SumG = Store(Ext(s.BranchG[n]) + s.SumG);
    s.SumB = Store(Ext(s.BranchB[n]) + s.SumB);
  });
  // Squared modulus of the total admittance, the divisor of the four results below. For the single
  // branch above it is 0.0144 + 0.0256 = 0.04, so EqR = 0.12/0.04 = 3 and EqX = 0.16/0.04 = 4.
  s.EqDen = DivisorSquare(s.SumG, s.SumB);
  s.EqR = Store(Div(s.SumG, s.EqDen));
  s.EqX = Store(Div(-Ext(s.SumB), s.EqDen));
  // Complex division by way of the conjugate of the total admittance. The example returns its own
  // EMF: (1.2 * 0.12 + 1.6 * 0.16)/0.04 = 10, with an imaginary part of 0.
  s.EqEmfRe = Store(Div(Ext(s.SumEYRe) * s.SumG + Ext(s.SumEYIm) * s.SumB, s.EqDen));
  s.EqEmfIm = Store(Div(Ext(s.SumEYIm) * s.SumG - Ext(s.SumEYRe) * s.SumB, s.EqDen));
  s.EqEmfMod = Store(Sqrt(Ext(s.EqEmfRe) * s.EqEmfRe + Ext(s.EqEmfIm) * s.EqEmfIm));
  // RectToPolar works on the rectangular parts placed in Polar. The answer screen takes only the
  // angle from there; the modulus it shows is EqEmfMod.
  s.Polar.RectRe = s.EqEmfRe;
  s.Polar.RectIm = s.EqEmfIm;
  RectToPolar(s.Polar, k);
}

void AnswerScreen(Console& con, const EquivalentBranchState& s, const Constants& k) {
  con.ClearScreen();
  con.MoveCursor(8, 2);
  con.Line(equivalent_branch::kAnswerTitle);
  con.Line();
  con.Line(equivalent_branch::kEmfAnswerHeading);
  // The record writes Eэ as modulus and angle, which the screen shows on two
  // rows; Zэ as Rэ + j Xэ, which it shows as Rэ and Xэ.
  ResultRow emf;
  emf.Label(equivalent_branch::kEmfAnswer)
      .Picture(RowPart::kExponential, picture::kFixed4_3, s.EqEmfMod)
      .Layout(equivalent_branch::kVolt)
      .LineEnd()
      .Text(RowPart::kExponential, " e^j")
      .InRecordOnly()
      .Layout(equivalent_branch::kAngleAnswer)
      .Picture(RowPart::kExponential, picture::kFixed4_2, s.Polar.PolarArgDeg)
      .Layout(equivalent_branch::kDegree);
  PrintAndHand(con, emf,
               ComplexResult(7, s.EqEmfRe, s.EqEmfIm, s.EqEmfMod, s.Polar.PolarArgDeg));
  if (con.StepsWanted()) con.Steps(EquivalentEmfSteps(s, k));
  con.Line();
  con.Line(equivalent_branch::kEmfDirection);
  con.BlankLines(2);
  // The record carries the sign in its " - j " text and so needs the absolute value, while the
  // screen row prints EqX with its own sign. Minus zero, which a purely resistive circuit can
  // produce, counts as not negative.
  const bool negative = s.EqX < 0;
  ResultRow impedance;
  impedance.Label(equivalent_branch::kImpedanceName)
      .InRecordOnly()
      .Layout(equivalent_branch::kResistanceAnswer)
      .Picture(RowPart::kAlgebraic, picture::kFixed5_3, s.EqR)
      .Layout(equivalent_branch::kOhmComma)
      .LineEnd()
      .Text(RowPart::kAlgebraic, negative ? " - j " : " + j ")
      .InRecordOnly()
      .Layout(equivalent_branch::kReactanceAnswer)
      .Picture(RowPart::kLayout, picture::kFixed5_3, s.EqX)
      .Picture(RowPart::kAlgebraic, picture::kFixed5_3, negative ? std::fabs(s.EqX) : s.EqX)
      .InRecordOnly()
      .Layout(equivalent_branch::kOhmStop);
  PrintAndHand(con, impedance, PartsResult(7, s.EqR, s.EqX));
  if (con.StepsWanted()) con.Steps(EquivalentImpedanceSteps(s));
  con.BlankLines(2);
}

}  // namespace

void EquivalentBranchDialogWith(Console& con, const Constants& k,
                                const AccessSetting& access_code,
                                const std::string& shipped_config) {
  const AccessSetting setting = ReadAccessSetting(access_code, shipped_config);
  // Shown before the setting is judged, so a refusal also appears under the operation's title.
  Heading(con);
  // Without a usable code the operation says so and the run ends here.
  if (setting.kind == AccessSettingKind::kMissing || setting.kind == AccessSettingKind::kInvalid) {
    con.Line(setting.kind == AccessSettingKind::kMissing ? equivalent_branch::kNoCode : equivalent_branch::kBadCode);
    // A broken file is named, so that the student or the administrator
    // knows what to mend.
    if (!setting.problem.empty()) con.Line(std::string(equivalent_branch::kBadCodeWhere) + setting.problem);
    // This block has no return: it relies on FinishRun not coming back, or control would go on to
    // the lock with an unusable setting.
    FinishRun(con);
  }
  // Stands before the first data prompt, so no branch data is asked for until it returns.
  AccessLock(con, setting);

  // A fresh, zeroed state for each run; the skipped phase questions depend on those zeros.
  EquivalentBranchState s;
  NumberOfBranches(con, s);
  InputEmfs(con, s, k);
  InputCurrentSources(con, s, k);
  InputImpedances(con, s);
  Compute(s, k);
  AnswerScreen(con, s, k);
  FinishRun(con);
}

// Only supplies the path, so changes to the dialog belong in the function above.
void EquivalentBranchDialog(Console& con, const Constants& k, const AccessSetting& access_code) {
  EquivalentBranchDialogWith(con, k, access_code, ShippedConfigPath());
}

}  // namespace toecalc
