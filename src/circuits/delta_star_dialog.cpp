// Operation 6: three complex impedances from delta to star or from star to
// delta. Each result line is printed as soon as it is formed, so a fault in
// a later result leaves the earlier lines on the screen.
#include <cmath>
#include <string_view>

#include "circuits/circuit_steps.h"
#include "circuits/delta_star.h"
#include "complex/rect_to_polar.h"
#include "circuits/circuits_texts.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"
#include "shell/finish_run.h"
#include "circuits/circuits_operations.h"

namespace toecalc {
namespace {

namespace delta_star = circuits_texts::delta_star;

// StarToDelta, the direction asked for, is in delta_star.h (the steps read it too).
bool Exponential(const DeltaStarState& s) { return s.FormCode > 1; }

void ChoiceScreen(Console& con, DeltaStarState& s) {
  con.ClearScreen();
  con.BlankLines(3);
  con.Line(delta_star::kTitle);
  con.BlankLines(2);
  con.Line(delta_star::kDeltaToStarCode);
  con.Line(delta_star::kStarToDeltaCode);
  con.BlankLines(1);
  s.DirectionCode = con.InputReal(delta_star::kCodePrompt);
  s.ResultIndex = 0;
  con.BlankLines(2);
}

void FormChoice(Console& con, DeltaStarState& s) {
  if (StarToDelta(s)) {
    con.Line(delta_star::kStarForm1);
    con.Line(delta_star::kStarForm2);
    con.Line(delta_star::kStarForm3);
    s.FormCode = con.InputReal(delta_star::kCodePrompt);
  } else {
    // The second text does not fit on the row of the first one, so the
    // line-fitting rule starts it on the next row.
    con.PrintText(delta_star::kDeltaForm1, false);
    con.PrintText(delta_star::kDeltaForm2, true);
    con.Line(delta_star::kDeltaForm3);
    s.FormCode = con.InputReal(delta_star::kDeltaFormPrompt);
  }
}

void DataInput(Console& con, DeltaStarState& s) {
  con.ClearScreen();
  con.MoveCursor(8, 2);
  const std::string_view* prompts =
      StarToDelta(s) ? (Exponential(s) ? delta_star::kStarExponential : delta_star::kStarAlgebraic)
                     : (Exponential(s) ? delta_star::kDeltaExponential : delta_star::kDeltaAlgebraic);
  if (Exponential(s)) {
    float* targets[6] = {&s.ExpMod1, &s.ExpArg1, &s.ExpMod2,
                         &s.ExpArg2, &s.ExpMod3, &s.ExpArg3};
    for (int n = 0; n < 6; ++n) *targets[n] = con.InputReal(prompts[n]);
  } else {
    float* targets[6] = {&s.Imp1.Re, &s.Imp1.Im, &s.Imp2.Re,
                         &s.Imp2.Im, &s.Imp3.Re, &s.Imp3.Im};
    for (int n = 0; n < 6; ++n) *targets[n] = con.InputReal(prompts[n]);
  }
}

void PolarInputsToRect(DeltaStarState& s, const Constants& k) {
  auto fill = [&k](Slot& slot, float mod, float arg) {
    const RectParts z = PolarToRect(mod, TypedRadians(arg, k));
    slot.Re = z.re;
    slot.Im = z.im;
  };
  fill(s.Imp1, s.ExpMod1, s.ExpArg1);
  fill(s.Imp2, s.ExpMod2, s.ExpArg2);
  fill(s.Imp3, s.ExpMod3, s.ExpArg3);
}

// a b / (a + b + c) into RectRe, RectIm through the conjugate of the sum;
// work values kept as WorkValue says, so only a result beyond range stops.
void ProductOverSum(DeltaStarState& s, const Slot& a, const Slot& b, const Slot& c) {
  ProductOverSumWork& w = s.Work;
  w = {a, b, c};
  w.ProdRe = WorkValue(Ext(a.Re) * b.Re - Ext(a.Im) * b.Im);
  w.ProdIm = WorkValue(Ext(a.Im) * b.Re + Ext(a.Re) * b.Im);
  w.TotRe = WorkValue(Ext(a.Re) + b.Re + c.Re);
  w.TotIm = WorkValue(Ext(a.Im) + b.Im + c.Im);
  w.Q = DivisorSquare(w.TotRe, w.TotIm);
  s.Polar.RectRe = Store(Div(Ext(w.ProdRe) * w.TotRe + Ext(w.ProdIm) * w.TotIm, w.Q));
  s.Polar.RectIm = Store(Div(Ext(w.ProdIm) * w.TotRe - Ext(w.ProdRe) * w.TotIm, w.Q));
}

void InvertSlots(DeltaStarState& s) {
  s.Rays = {s.Imp1, s.Imp2, s.Imp3};
  s.D1 = DivisorSquare(s.Imp1.Re, s.Imp1.Im);
  s.D2 = DivisorSquare(s.Imp2.Re, s.Imp2.Im);
  s.D3 = DivisorSquare(s.Imp3.Re, s.Imp3.Im);
  s.Imp1.Re = Store(Div(s.Imp1.Re, s.D1));
  s.Imp1.Im = Store(Div(-Ext(s.Imp1.Im), s.D1));
  s.Imp2.Re = Store(Div(s.Imp2.Re, s.D2));
  s.Imp2.Im = Store(Div(-Ext(s.Imp2.Im), s.D2));
  s.Imp3.Re = Store(Div(s.Imp3.Re, s.D3));
  s.Imp3.Im = Store(Div(-Ext(s.Imp3.Im), s.D3));
}

// One result line. An imaginary part of exactly 0 (also minus zero) counts
// as not negative. The blanks before the real part differ between the four
// kinds of line; they are part of the screen.
void ShowResultLine(Console& con, const DeltaStarState& s, bool delta_side) {
  const PolarState& p = s.Polar;
  const bool negative = p.RectIm < 0;
  ResultRow row;
  row.Label(delta_star::kLabel).Free(RowPart::kLabel, s.ResultIndex);
  if (delta_side) row.Free(RowPart::kLabel, s.PairIndex);
  row.Label(") = ")
      .Picture(RowPart::kExponential, picture::kFixed4_3, p.PolarMod)
      .Text(RowPart::kExponential, " e ^j ")
      .Picture(RowPart::kExponential, picture::kFixed4_2, p.PolarArgDeg)
      .Layout(negative ? "   = " : (delta_side ? "  = " : "   =  "))
      .Picture(RowPart::kAlgebraic, picture::kFixed4_3, p.RectRe)
      .Text(RowPart::kAlgebraic, negative ? " - j " : " + j ")
      .Picture(RowPart::kAlgebraic, picture::kFixed4_3, negative ? std::fabs(p.RectIm) : p.RectIm);
  PrintAndHand(con, row, ComplexResult(6, p.RectRe, p.RectIm, p.PolarMod, p.PolarArgDeg));
}

void PrintStarResult(Console& con, DeltaStarState& s, const Constants& k) {
  RectToPolar(s.Polar, k);
  con.SpaceLine();
  s.ResultIndex = Store(Ext(s.ResultIndex) + 1);
  ShowResultLine(con, s, false);
  if (con.StepsWanted()) con.Steps(DeltaStarSteps(s, k));
}

void PrintDeltaResult(Console& con, DeltaStarState& s, const Constants& k) {
  PolarState& p = s.Polar;
  // The admittance becomes the impedance again.
  s.Admittance = {p.RectRe, p.RectIm};
  s.D = DivisorSquare(p.RectRe, p.RectIm);
  p.RectRe = Store(Div(p.RectRe, s.D));
  p.RectIm = Store(Div(-Ext(p.RectIm), s.D));
  RectToPolar(p, k);
  con.SpaceLine();
  s.ResultIndex = Store(Ext(s.ResultIndex) + 1);
  s.PairIndex = Store(Ext(s.ResultIndex) + 1);
  if (s.PairIndex > 3) s.PairIndex = 1;
  ShowResultLine(con, s, true);
  if (con.StepsWanted()) con.Steps(DeltaStarSteps(s, k));
}

}  // namespace

void DeltaStarDialog(Console& con, const Constants& k) {
  DeltaStarState s;
  ChoiceScreen(con, s);
  FormChoice(con, s);
  DataInput(con, s);

  con.BlankLines(2);
  con.Line(delta_star::kAnswerTitle);

  if (Exponential(s)) PolarInputsToRect(s, k);

  if (StarToDelta(s)) {
    InvertSlots(s);  // the slots now hold the admittances Y1, Y2, Y3
    ProductOverSum(s, s.Imp1, s.Imp2, s.Imp3);
    PrintDeltaResult(con, s, k);
    ProductOverSum(s, s.Imp2, s.Imp3, s.Imp1);
    PrintDeltaResult(con, s, k);
    ProductOverSum(s, s.Imp3, s.Imp1, s.Imp2);
    PrintDeltaResult(con, s, k);
  } else {
    ProductOverSum(s, s.Imp3, s.Imp1, s.Imp2);
    PrintStarResult(con, s, k);
    ProductOverSum(s, s.Imp1, s.Imp2, s.Imp3);
    PrintStarResult(con, s, k);
    ProductOverSum(s, s.Imp2, s.Imp3, s.Imp1);
    PrintStarResult(con, s, k);
  }
  FinishRun(con);
}

}  // namespace toecalc
