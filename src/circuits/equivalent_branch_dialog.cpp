// Operation 7: N parallel branches with EMF sources, current sources and
// complex impedances reduced to one equivalent branch, behind the access code.
#include <array>
#include <cmath>

#include "circuits/access_lock.h"
#include "access/access_setting.h"
#include "circuits/equivalent_branch.h"
#include "circuits/circuit_steps.h"
#include "circuits/equivalent_branch_state.h"
#include "complex/rect_to_polar.h"
#include "console/result_row.h"
#include "numbers/arith.h"
#include "shell/finish_run.h"
#include "circuits/circuits_operations.h"

namespace toecalc {
namespace {

void Heading(Console& con) {
  con.ClearScreen();
  con.MoveCursor(8, 2);
  con.Line("     ПРЕОБРАЗОВАНИЕ СХЕМЫ С ПАРАЛЛЕЛЬНЫМ СОЕДИНЕНИЕМ  N  ВЕТВЕЙ С ИСТОЧНИКАМИ");
  con.Line("      СИНУСОИДАЛЬНЫХ ЭДС И ТОКА И КОМПЛЕКСНЫМИ СОПРОТИВЛЕНИЯМИ В ЭКВИВАЛЕНТНУЮ");
  con.Line("                            СХЕМУ С ОДНОЙ ВЕТВЬЮ");
  con.Line();
}

void NumberOfBranches(Console& con, EquivalentBranchState& s) {
  con.Line("                      Введите исходные данные:");
  con.Line();
  // The tables hold 10 branches, and no branch at all would leave a total
  // admittance of zero: both are refused here.
  for (;;) {
    s.BranchCount = con.InputReal("                  ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ:  N = ");
    if (s.BranchCount >= 1 && s.BranchCount < BRANCH_TABLE_SIZE) break;
    con.Line("           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО ВЕТВЕЙ  1 - 10 !");
    con.Line();
  }
  con.Line();
  con.Line("                  Комплексы действующих значений ЭДС ветвей:");
  con.Line("     [модуль комплекса ввести со знаком <плюс>, если ЭДС напpавлена от");
  con.Line("      узла <b> (нижний узел) к узлу <a> (верхний узел) ветви, cо знаком");
  con.Line("      <минус> - от узла <a> к узлу <b>]");
  con.BlankLines(2);
}

void InputEmfs(Console& con, EquivalentBranchState& s, const Constants& k) {
  ForEachBranch(s, [&](float i, int n) {
    con.PrintText("                Модуль ЭДС  ", false);
    con.PrintFree(i, false);
    con.PrintText(" -й ветви :", false);
    con.PrintText(" E(", false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.EmfMod[n] = con.InputReal("");
    if (s.EmfMod[n] != 0) {
      con.Line();
      con.PrintText("    Аpгумент (начальную фазу) в Гpад. ЭДС  ", false);
      con.PrintFree(i, false);
      con.PrintText(" -й ветви :", false);
      con.PrintText(" Фe(", false);
      con.PrintFree(i, false);
      con.PrintText(") = ", false);
      s.EmfPhase[n] = con.InputReal("");
      s.EmfPhase[n] = Store(Ext(ReduceDegrees(s.EmfPhase[n])) * k.DEG);
      con.Line();
    }
  });
  con.BlankLines(2);
}

void InputCurrentSources(Console& con, EquivalentBranchState& s, const Constants& k) {
  ForEachBranch(s, [&](float i, int n) {
    con.PrintText("      Модуль тока ИСТОЧНИКА ТОКА  ", false);
    con.PrintFree(i, false);
    con.PrintText(" -й ветви :", false);
    con.PrintText("      J(", false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.SrcMod[n] = con.InputReal("");
    if (s.SrcMod[n] != 0) {
      con.Line();
      con.PrintText("      Аpгумент (начальную фазу) в Гpад. тока ИСТОЧНИКА ТОКА ", false);
      con.PrintFree(i, false);
      con.PrintText(" -й ветви :", true);
      con.PrintText("      Фj(", false);
      con.PrintFree(i, false);
      con.PrintText(") = ", false);
      s.SrcPhase[n] = con.InputReal("");
      s.SrcPhase[n] = Store(Ext(ReduceDegrees(s.SrcPhase[n])) * k.DEG);
    }
  });
  con.BlankLines(2);
}

void InputImpedances(Console& con, EquivalentBranchState& s) {
  ForEachBranch(s, [&](float i, int n) {
    con.PrintText("           Активное сопpотивление  ", false);
    con.PrintFree(i, false);
    con.PrintText(" -й ветви :  R(", false);
    con.PrintFree(i, false);
    con.PrintText(") = ", false);
    s.BranchR[n] = con.InputReal("");
    con.PrintText("   Реактивное сопpотивление (с учетом знака) ", false);
    con.PrintFree(i, false);
    con.PrintText(" -й ветви :  X(", false);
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
    s.BranchZ[n] = Store(Sqrt(Ext(s.BranchR[n]) * s.BranchR[n] + Ext(s.BranchX[n]) * s.BranchX[n]));
    s.BranchG[n] = Store(Div(s.BranchR[n], Pow(s.BranchZ[n], 2)));
    s.BranchB[n] = Store(Div(-Ext(s.BranchX[n]), Pow(s.BranchZ[n], 2)));
    s.EmfRe[n] = Store(Ext(s.EmfMod[n]) * Cos(s.EmfPhase[n]));
    s.EmfIm[n] = Store(Ext(s.EmfMod[n]) * Sin(s.EmfPhase[n]));
    s.SumEYRe = WorkValue((Ext(s.EmfRe[n]) * s.BranchG[n] - Ext(s.EmfIm[n]) * s.BranchB[n]) + s.SumEYRe);
    s.SumEYIm = WorkValue((Ext(s.EmfRe[n]) * s.BranchB[n] + s.SumEYIm) + Ext(s.EmfIm[n]) * s.BranchG[n]);
  });
  s.SumJRe = 0;
  s.SumJIm = 0;
  ForEachBranch(s, [&](float, int n) {
    s.SumJRe = Store(Ext(s.SrcMod[n]) * Cos(s.SrcPhase[n]) + s.SumJRe);
    s.SumJIm = Store(Ext(s.SrcMod[n]) * Sin(s.SrcPhase[n]) + s.SumJIm);
  });
  s.SumEYRe = WorkValue(Ext(s.SumEYRe) + s.SumJRe);
  s.SumEYIm = WorkValue(Ext(s.SumEYIm) + s.SumJIm);
  s.SumG = 0;
  s.SumB = 0;
  ForEachBranch(s, [&](float, int n) {
    s.SumG = Store(Ext(s.BranchG[n]) + s.SumG);
    s.SumB = Store(Ext(s.BranchB[n]) + s.SumB);
  });
  s.EqDen = DivisorSquare(s.SumG, s.SumB);
  s.EqR = Store(Div(s.SumG, s.EqDen));
  s.EqX = Store(Div(-Ext(s.SumB), s.EqDen));
  s.EqEmfRe = Store(Div(Ext(s.SumEYRe) * s.SumG + Ext(s.SumEYIm) * s.SumB, s.EqDen));
  s.EqEmfIm = Store(Div(Ext(s.SumEYIm) * s.SumG - Ext(s.SumEYRe) * s.SumB, s.EqDen));
  s.EqEmfMod = Store(Sqrt(Ext(s.EqEmfRe) * s.EqEmfRe + Ext(s.EqEmfIm) * s.EqEmfIm));
  s.Polar.RectRe = s.EqEmfRe;
  s.Polar.RectIm = s.EqEmfIm;
  RectToPolar(s.Polar, k);
}

void AnswerScreen(Console& con, const EquivalentBranchState& s, const Constants& k) {
  con.ClearScreen();
  con.MoveCursor(8, 2);
  con.Line("                               О Т В Е Т ");
  con.Line();
  con.Line("   МОДУЛЬ КОМПЛЕКСА ЭКВИВАЛЕНТНОЙ ЭДС (НАПРЯЖЕНИЕ МЕЖДУ УЗЛАМИ <a> и <b>):");
  // The record writes Eэ as modulus and angle, which the screen shows on two
  // rows; Zэ as Rэ + j Xэ, which it shows as Rэ and Xэ.
  ResultRow emf;
  emf.Label("                             Eэ = ")
      .Picture(RowPart::Exponential, "####.###", s.EqEmfMod)
      .Layout(" Вольт,")
      .LineEnd()
      .Text(RowPart::Exponential, " e^j")
      .InRecordOnly()
      .Layout("                 АРГУМЕНТ КОМПЛЕКСА ЭКВИВАЛЕНТНОЙ ЭДС: Aэ = ")
      .Picture(RowPart::Exponential, "####.##", s.Polar.PolarArgDeg)
      .Layout(" Град.");
  PrintAndHand(con, emf,
               ComplexResult(7, s.EqEmfRe, s.EqEmfIm, s.EqEmfMod, s.Polar.PolarArgDeg));
  if (con.StepsWanted()) con.Steps(EquivalentEmfSteps(s, k));
  con.Line();
  con.Line("                 (эдс Eэ направлена от узла <b>  к  узлу <a>)");
  con.BlankLines(2);
  const bool negative = s.EqX < 0;
  ResultRow impedance;
  impedance.Label("Zэ")
      .InRecordOnly()
      .Layout("                ЭКВИВАЛЕНТНОЕ АКТИВНОЕ СОПРОТИВЛЕНИЕ:  Rэ = ")
      .Picture(RowPart::Algebraic, "#####.###", s.EqR)
      .Layout(" Ом,")
      .LineEnd()
      .Text(RowPart::Algebraic, negative ? " - j " : " + j ")
      .InRecordOnly()
      .Layout("               ЭКВИВАЛЕНТНОЕ РЕАКТИВНОЕ СОПРОТИВЛЕНИЕ: Xэ = ")
      .Picture(RowPart::Layout, "#####.###", s.EqX)
      .Picture(RowPart::Algebraic, "#####.###", negative ? std::fabs(s.EqX) : s.EqX)
      .InRecordOnly()
      .Layout(" Ом.");
  PrintAndHand(con, impedance, PartsResult(7, s.EqR, s.EqX));
  if (con.StepsWanted()) con.Steps(EquivalentImpedanceSteps(s));
  con.BlankLines(2);
}

}  // namespace

void EquivalentBranchDialogWith(Console& con, const Constants& k,
                                const AccessSetting& access_code,
                                const std::string& shipped_config) {
  const AccessSetting setting = ReadAccessSetting(access_code, shipped_config);
  Heading(con);
  switch (setting.kind) {
    case AccessSettingKind::Missing:
      con.Line("           Код доступа не задан: операция недоступна.");
      FinishRun(con);
    case AccessSettingKind::Invalid:
      con.Line("           Код доступа задан неверно: операция недоступна.");
      FinishRun(con);
    case AccessSettingKind::Code:
    case AccessSettingKind::Hash:
      AccessLock(con, setting);
      break;
  }

  EquivalentBranchState s;
  NumberOfBranches(con, s);
  InputEmfs(con, s, k);
  InputCurrentSources(con, s, k);
  InputImpedances(con, s);
  Compute(s, k);
  AnswerScreen(con, s, k);
  FinishRun(con);
}

void EquivalentBranchDialog(Console& con, const Constants& k, const AccessSetting& access_code) {
  EquivalentBranchDialogWith(con, k, access_code, ShippedConfigPath());
}

}  // namespace toecalc
