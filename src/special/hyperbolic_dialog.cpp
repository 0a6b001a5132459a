// Operation 4: sh, ch and th of a complex argument.
#include <cmath>

#include "complex/rect_to_polar.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "numbers/formats.h"
#include "shell/finish_run.h"
#include "special/special_operations.h"
#include "special/hyperbolic.h"
#include "special/special_texts.h"
#include "special/hyperbolic_state.h"
#include "special/special_steps.h"

namespace toecalc {
namespace {

namespace hyperbolic = special_texts::hyperbolic;

// The layout of one result line. The sh line was laid out differently from
// ch and th (narrower angle, other joiners); users know the screen as it is.
struct LineLayout {
  std::string_view label;
  std::string_view plus_joiner;   // between modulus and angle, imaginary part >= 0
  std::string_view minus_joiner;  // the same, imaginary part < 0
  std::string_view angle_picture;
};

constexpr LineLayout kShLine{hyperbolic::kShLabel, "e ^ j ", " e ^ ", picture::kFixed4_2};
constexpr LineLayout kChLine{hyperbolic::kChLabel, " e ^ j", "e ^ ", picture::kFixed5_2};
constexpr LineLayout kThLine{hyperbolic::kThLabel, " e ^ j", "e ^ ", picture::kFixed5_2};

// The row of one value after RectToPolar.
void ShowResultLine(Console& con, const LineLayout& layout, const PolarState& p) {
  const bool plus = p.RectIm >= 0;
  ResultRow row;
  row.Label(layout.label)
      .Picture(RowPart::kAlgebraic, picture::kScientific, p.RectRe)
      .Text(RowPart::kAlgebraic, plus ? " + j " : " - j ")
      .Picture(RowPart::kAlgebraic, picture::kScientific, std::fabs(p.RectIm))
      .Layout(" = ")
      .Picture(RowPart::kExponential, picture::kScientific, p.PolarMod)
      .Text(RowPart::kExponential, plus ? layout.plus_joiner : layout.minus_joiner)
      .Picture(RowPart::kExponential, layout.angle_picture, p.PolarArgDeg);
  if (!plus) row.Text(RowPart::kExponential, "j");
  con.SpaceLine();
  PrintAndHand(con, row, ComplexResult(4, p.RectRe, p.RectIm, p.PolarMod, p.PolarArgDeg));
}

void ReadArgument(Console& con, HyperbolicState& s, const Constants& k) {
  con.ClearScreen();
  con.Line();
  for (;;) {
    con.BlankLines(2);
    con.Line(hyperbolic::kTitle);
    con.BlankLines(2);
    con.Line(hyperbolic::kCodeHint1);
    con.Line(hyperbolic::kCodeHint2);
    s.ArgFormCode = con.InputReal(hyperbolic::kCodePrompt);
    if (s.ArgFormCode == 0 || s.ArgFormCode > 2) {
      con.Line(hyperbolic::kBadCode);
      continue;
    }
    break;
  }
  if (s.ArgFormCode == 1) {
    s.ArgMod = con.InputReal(hyperbolic::kModPrompt);
    s.ArgPhiDeg = con.InputReal(hyperbolic::kPhiPrompt);
    // Degrees to radians with P / 180 formed on the spot, not with DEG.
    const Ext phi = Ext(ReduceDegrees(s.ArgPhiDeg)) * k.P / 180;
    const RectParts z = PolarToRect(s.ArgMod, phi);
    s.ArgRe = z.re;
    s.ArgIm = z.im;
  } else {
    con.BlankLines(2);
    s.ArgRe = con.InputReal(hyperbolic::kRePrompt);
    s.ArgIm = con.InputReal(hyperbolic::kImPrompt);
  }
}

}  // namespace

void HyperbolicDialog(Console& con, const Constants& k) {
  HyperbolicState s;
  ReadArgument(con, s, k);

  // Every value before the screen: sh or ch beyond the single range stops
  // the program here.
  s.values = Hyperbolic(s.ArgRe, s.ArgIm);

  PolarState& p = s.polar;
  p.RectRe = s.values.ShRe;
  p.RectIm = s.values.ShIm;
  RectToPolar(p, k);

  con.ClearScreen();
  con.BlankLines(3);
  con.Line(hyperbolic::kResultsTitle);
  con.BlankLines(2);
  ShowResultLine(con, kShLine, p);
  if (con.StepsWanted()) con.Steps(HyperbolicSteps(s, HyperbolicLine::kSh, k));

  p.RectRe = s.values.ChRe;
  p.RectIm = s.values.ChIm;
  RectToPolar(p, k);
  ShowResultLine(con, kChLine, p);
  if (con.StepsWanted()) con.Steps(HyperbolicSteps(s, HyperbolicLine::kCh, k));

  p.RectRe = s.values.ThRe;
  p.RectIm = s.values.ThIm;
  RectToPolar(p, k);
  ShowResultLine(con, kThLine, p);
  if (con.StepsWanted()) con.Steps(HyperbolicSteps(s, HyperbolicLine::kTh, k));

  con.BlankLines(3);
  FinishRun(con);
}

}  // namespace toecalc
