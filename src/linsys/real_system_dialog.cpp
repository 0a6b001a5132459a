// Operation 2: a system of N linear equations with real coefficients, read
// equation by equation, solved by plane rotations and back substitution.
#include <cmath>
#include <optional>

#include "console/result_row.h"
#include "numbers/arith.h"
#include "linsys/equation_count.h"
#include "linsys/real_system.h"
#include "linsys/linsys_steps.h"
#include "shell/finish_run.h"
#include "linsys/linsys_operations.h"

namespace toecalc {

namespace {

constexpr const char* kHeading1 = "                     РЕШЕНИЕ СИСТЕМЫ  N  ЛИНЕЙНЫХ УРАВНЕНИЙ";
constexpr const char* kHeading2 = "                         С ВЕЩЕСТВЕННЫМИ КОЭФФИЦИЕНТАМИ ";
constexpr const char* kSampleHeading = "             О Б Р А З Е Ц  ФОРМЫ ЗАПИСИ СИСТЕМЫ  У Р А В Н Е Н И Й";
constexpr const char* kSample[] = {
    "               A11 * X1 + A12 * X2 + A13 * X3 + ... + A1N * XN = B1",
    "               A21 * X1 + A22 * X2 + A23 * X3 + ... + A2N * XN = B2",
    "               A31 * X1 + A23 * X2 + A33 * X3 + ... + A3N * XN = B3",
    "               .   .   .   .   .   .   .   .   .   .   .   .   .  .",
    "               AN1 * X1 + AN2 * X2 + AN3 * X3 + ... + ANN * XN = BN",
};
constexpr const char* kAskN = "                          ВВЕДИТЕ ЧИСЛО УРАВНЕНИЙ N=";
constexpr const char* kLeftHeading = "                ВВЕДИТЕ КОЭФФИЦИЕНТЫ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ ";
constexpr const char* kLabelA = "                                 A(";
constexpr const char* kRightHeading = "                ВВЕДИТЕ КОФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ ";
constexpr const char* kLabelB = "                                 B(";
constexpr const char* kResultHeading = "                 Р Е З У Л Ь Т А Т  РЕШЕНИЯ СИСТЕМЫ УРАВНЕНИЙ :";
constexpr const char* kLabelX = "                           X(";

constexpr const char* kResultPicture = "##.#####^^^^";

void AskCount(Console& con, RealSystemState& s) {
  for (;;) {
    con.ClearScreen();
    con.BlankLines(3);
    con.Line(kHeading1);
    con.Line(kHeading2);
    con.BlankLines(2);
    con.Line(kSampleHeading);
    con.Line();
    for (const char* line : kSample) con.Line(line);
    con.BlankLines(3);
    s.N = con.InputReal(kAskN);
    con.BlankLines(2);
    const std::string_view refusal = CountRefusal(s.N);
    if (refusal.empty()) return;
    con.Line(refusal);
  }
}

void ReadSystem(Console& con, RealSystemState& s) {
  const int n = s.R;
  for (int i = 1; i <= n; ++i) {
    con.PrintText(kLeftHeading, false);
    con.PrintFree(static_cast<float>(i), false);
    con.PrintText(":", true);
    for (int j = 1; j <= n; ++j) {
      con.PrintText(kLabelA, false);
      con.PrintFree(static_cast<float>(i), false);
      con.PrintFree(static_cast<float>(j), false);
      con.PrintText(")=", false);
      s.At(i, j) = con.InputReal("");
      if (j == n) {
        con.Line();
        con.PrintText(kRightHeading, false);
        con.PrintFree(static_cast<float>(i), false);
        con.PrintText(":", true);
        con.PrintText(kLabelB, false);
        con.PrintFree(static_cast<float>(i), false);
        con.PrintText(")=", false);
        s.At(i, 0) = con.InputReal("");
      }
    }
  }
  con.Line();
}

void ShowResults(Console& con, const RealSystemState& s, const RealSystemSteps* steps) {
  con.ClearScreen();
  con.BlankLines(3);
  con.Line(kResultHeading);
  con.Line();
  for (int i = 1; i <= s.R; ++i) {
    const float x = s.At(0, i);
    ResultRow row;
    row.Label(kLabelX)
        .Free(RowPart::Label, static_cast<float>(i))
        .Label(")  =  ")
        .Picture(RowPart::Algebraic, kResultPicture, x);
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

void RealSystemDialog(Console& con, const Constants&) {
  RealSystemState s;
  AskCount(con, s);
  CreateRealTable(s);
  ReadSystem(con, s);
  std::optional<RealSystemSteps> steps;
  if (con.StepsWanted()) steps.emplace(s);
  RealSystemSteps* recorder = steps ? &*steps : nullptr;
  TriangulariseByRotations(s, [&] { con.Busy(); }, recorder);
  BackSubstitute(s, recorder);
  ShowResults(con, s, recorder);
  FinishRun(con);
}

}  // namespace toecalc
