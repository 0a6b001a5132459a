#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "complex/complex_ops.h"
#include "numbers/arith.h"
#include "complex/complex_operations.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RunDialogWithInput;
using testing::RunResult;

RunResult RunOps(const std::string& input) { return RunDialogWithInput(input, ComplexOpsDialog); }

int CountRows(const RunResult& r, const std::string& row) {
  return static_cast<int>(std::count(r.rows.begin(), r.rows.end(), row));
}

// Index of the first transcript row equal to `row`, or -1.
int IndexOf(const RunResult& r, const std::string& row, int from = 0) {
  for (int i = from; i < static_cast<int>(r.rows.size()); ++i)
    if (r.rows[i] == row) return i;
  return -1;
}

const std::string kMenuTitle = "                    ОПЕРАЦИИ С КОМПЛЕКСНЫМИ ЧИСЛАМИ ДЛЯ РАСЧЕТА";
const std::string kFormRequest1 = "                УКАЖИТЕ ФОРМУ ЗАПИСИ 1-го КОМПЛЕКСНОГО ЧИСЛА !";
const std::string kFormRequest2 = "                УКАЖИТЕ ФОРМУ ЗАПИСИ 2-го КОМПЛЕКСНОГО ЧИСЛА !";
const std::string kBadCode = "                       Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
const std::string kBadData =
    "                       Н Е К О Р Р Е К Т Н Ы Й  ВВОД ИСХОДНЫХ ДАННЫХ !";
const std::string kContinue1 =
    "           Для пpодолжения работы с программой Операции с комплексными";
const std::string kContinue2 = "           числами нажмите клавишу ВВОД !";
// Stop at the continue prompt, then the Enter that FinishRun waits for.
const std::string kStop = "1\n\n";

TEST(ComplexOpsDialog, TwoSubOperationsAndTheContinueLoop) {
  // Code 2 with 3 + j4; Enter at the continue prompt starts again; code 3
  // multiplies 1 + j1 by 1 - j1; 1 ends the run.
  const RunResult r = RunOps("2\n3\n4\n\n3\n1\n1\n1\n1\n1\n-1\n" + kStop);
  ASSERT_EQ(r.status, 0) << r.transcript;
  const std::vector<std::string> result_screen = {
      "\f",
      "",
      "",
      "",
      "                           Р Е З У Л Ь Т А Т  В Ы Ч И С Л Е Н И Й",
      "",
      "               F =  3.00000E+00 + j  4.00000E+00  =   5.00000E+00 e^j  53.130",
      "",
      "",
      "",
      kContinue1,  // the second piece did not fit after the first
      kContinue2,
      "",
      "           Для прекращения работы - нажмите любую цифровую клавишу, кроме 0 !",
      "",
      "                         КОД = ?",
      "\f",
      "",
      "",
      kMenuTitle,  // started again on a cleared screen
  };
  const int at = IndexOf(r, "                      ПЕРЕВОД В ПОКАЗАТЕЛЬНУЮ ФОРМУ:");
  ASSERT_GE(at, 0) << r.transcript;
  const int from = IndexOf(r, "\f", at);
  ASSERT_GE(from, 0);
  ASSERT_LE(from + result_screen.size(), r.rows.size());
  EXPECT_EQ(std::vector<std::string>(r.rows.begin() + from,
                                     r.rows.begin() + from + result_screen.size()),
            result_screen);
  // 2 + j0: a positive real takes the minus form.
  EXPECT_EQ(CountRows(r, "               F =  2.00000E+00 - j  0.00000E+00  =   "
                         "2.00000E+00 e^j   0.000"),
            1)
      << r.transcript;
  EXPECT_EQ(CountRows(r, "                     УМНОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ"), 1);
  EXPECT_EQ(CountRows(r, kContinue2), 2);
}

struct DialogCase {
  const char* name;
  std::string input;   // up to the continue prompt
  std::string title;   // a row the operation screen shows ("" none)
  std::string result;  // the result line
};

const std::string kNoTitle;
const std::string kToAlgebraic = "                    ПЕРЕВОД В АЛГЕБРАИЧЕСКУЮ ФОРМУ:";
const std::string kToExponential = "                      ПЕРЕВОД В ПОКАЗАТЕЛЬНУЮ ФОРМУ:";

const DialogCase kCases[] = {
    // The display keeps its own range: 300 degrees shows as -60.
    {"code1_300_degrees", "1\n1\n300\n", kToAlgebraic,
     "               F =  4.99997E-01 - j  8.66027E-01  =   1.00000E+00 e^j -60.000"},
    {"negative_code_is_1", "-5\n2\n30\n", kToAlgebraic,
     "               F =  1.73205E+00 + j  9.99999E-01  =   2.00000E+00 e^j  30.000"},
    {"half_is_code_1", "0.5\n2\n30\n", kToAlgebraic,
     "               F =  1.73205E+00 + j  9.99999E-01  =   2.00000E+00 e^j  30.000"},
    {"one_and_a_half_is_code_2", "1.5\n3\n4\n", kToExponential,
     "               F =  3.00000E+00 + j  4.00000E+00  =   5.00000E+00 e^j  53.130"},
    // Fractions between 2 and 4 multiply, above 4 add; no title line.
    {"2.5_multiplies", "2.5\n1\n1\n2\n1\n3\n4\n", kNoTitle,
     "               F = -5.00000E+00 + j  1.00000E+01  =   1.11803E+01 e^j 116.565"},
    {"3.5_multiplies", "3.5\n1\n1\n2\n1\n3\n4\n", kNoTitle,
     "               F = -5.00000E+00 + j  1.00000E+01  =   1.11803E+01 e^j 116.565"},
    {"4.5_adds", "4.5\n1\n1\n2\n1\n3\n4\n", kNoTitle,
     "               F =  4.00000E+00 + j  6.00000E+00  =   7.21110E+00 e^j  56.310"},
    {"5.5_adds", "5.5\n1\n1\n2\n1\n3\n4\n", kNoTitle,
     "               F =  4.00000E+00 + j  6.00000E+00  =   7.21110E+00 e^j  56.310"},
    {"division_to_negative_imaginary_axis", "4\n1\n1\n0\n1\n0\n1\n",
     "                     ДЕЛЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ",
     "               F = - j  1.00000E+00  =   1.00000E+00  e^-j 90"},
    {"subtraction_to_zero", "6\n1\n5\n0\n1\n5\n0\n",
     "                    ВЫЧИТАНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ",
     "               F = j  0.00000E+00 =  0.00000E+00 e^j0"},
    // Exponential form for both numbers: 2 e^j30 + 1 e^j60 and 2 e^j30 * 1 e^j60.
    // The product's tiny real part shows that the radian values were not
    // stored (stored ones would give 2.45434E-06).
    {"addition_exponential_input", "5\n2\n2\n30\n2\n1\n60\n",
     "                    СЛОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ",
     "               F =  2.23205E+00 + j  1.86602E+00  =   2.90931E+00 e^j  39.896"},
    {"multiplication_exponential_input", "3\n2\n2\n30\n2\n1\n60\n",
     "                     УМНОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ",
     "               F =  2.29948E-06 + j  2.00000E+00  =   2.00000E+00 e^j  90.000"},
};

TEST(ComplexOpsDialog, SubOperationCases) {
  for (const DialogCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const RunResult r = RunOps(c.input + kStop);
    ASSERT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(CountRows(r, c.result), 1) << r.transcript;
    if (!c.title.empty()) {
      EXPECT_EQ(CountRows(r, c.title), 1);
    }
    // No stray title line between the cleared screen and the form request.
    if (c.title.empty()) {
      const int request = IndexOf(r, kFormRequest1);
      ASSERT_GE(request, 4);
      EXPECT_EQ(r.rows[request - 3], "");
      EXPECT_EQ(r.rows[request - 4], "\f");
    }
  }
}

TEST(ComplexOpsDialog, CodesOutsideOneToSixShowTheClearedFirstScreen) {
  const RunResult r = RunOps("0\n7\n1.5\n3\n4\n" + kStop);
  ASSERT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(CountRows(r, kMenuTitle), 3);
  // Each repetition starts on a cleared screen, with no message.
  const int first = IndexOf(r, kMenuTitle);
  const int second = IndexOf(r, kMenuTitle, first + 1);
  const int third = IndexOf(r, kMenuTitle, second + 1);
  EXPECT_EQ(r.rows[second - 3], "\f");
  EXPECT_EQ(r.rows[third - 3], "\f");
  EXPECT_EQ(r.rows[second - 4], "                    КОД опеpации  = ? 0");
}

TEST(ComplexOpsDialog, BadFormCodeAsksForTheSameFormAgain) {
  // Form code 3 for the first number, then algebraic; -1 for the second is
  // algebraic.
  const RunResult r = RunOps("3\n3\n1\n1\n1\n-1\n1\n-1\n" + kStop);
  ASSERT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(CountRows(r, kBadCode), 1);
  EXPECT_EQ(CountRows(r, kFormRequest1), 2);
  EXPECT_EQ(CountRows(r, kFormRequest2), 1);
  const int bad = IndexOf(r, kBadCode);
  EXPECT_EQ(r.rows[bad - 1], "                KОД  = ? 3");
  EXPECT_EQ(r.rows[bad + 3], kFormRequest1);  // below the message, not cleared
  EXPECT_EQ(CountRows(r, "               F =  2.00000E+00 - j  0.00000E+00  =   "
                         "2.00000E+00 e^j   0.000"),
            1)
      << r.transcript;
}

TEST(ComplexOpsDialog, DivisionByZeroReentersWithoutClearing) {
  const RunResult r = RunOps("4\n1\n1\n2\n1\n0\n0\n2\n3\n4\n" + kStop);
  ASSERT_EQ(r.status, 0) << r.transcript;
  const int bad = IndexOf(r, kBadData);
  ASSERT_GE(bad, 0) << r.transcript;
  EXPECT_EQ(r.rows[bad - 1], "                ВВЕДИТЕ МНИМУЮ ЧАСТЬ  2-го ЧИСЛА  ImZ2 = ? 0");
  // The first screen follows right below the message.
  EXPECT_EQ(r.rows[bad + 1], "");
  EXPECT_EQ(r.rows[bad + 2], "");
  EXPECT_EQ(r.rows[bad + 3], kMenuTitle);
  EXPECT_EQ(CountRows(r, "               F =  3.00000E+00 + j  4.00000E+00  =   "
                         "5.00000E+00 e^j  53.130"),
            1);
}

TEST(ComplexOpsDialog, ContinueAnswers) {
  // Any non-zero answer, also a negative one, ends the run through FinishRun.
  const RunResult stop = RunOps("2\n3\n4\n-1\n\n");
  EXPECT_EQ(stop.status, 0);
  EXPECT_EQ(CountRows(stop, kMenuTitle), 1);
  // Enter alone reads as 0 and starts again; then the input runs out.
  const RunResult again = RunOps("2\n3\n4\n\n");
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(CountRows(again, kMenuTitle), 2);
}

struct FaultCase {
  const char* name;
  std::string input;
  std::string message;
};

const FaultCase kFaults[] = {
    // A quotient beyond the single range (its divisor divides).
    {"quotient_overflow", "4\n1\n1e30\n0\n1\n1e-30\n0\n", "Overflow"},
    {"product_overflow", "3\n1\n1e30\n0\n1\n1e30\n0\n", "Overflow"},
};

TEST(ComplexOpsDialog, FaultsEndThroughTheFaultStop) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    const RunResult r = RunOps(c.input + kStop);
    EXPECT_EQ(r.status, 1) << r.transcript;
    EXPECT_EQ(r.fault.rfind(c.message + " in module QUNDRAL  at address ", 0), 0u) << r.fault;
    EXPECT_EQ(CountRows(r, "                           Р Е З У Л Ь Т А Т  В Ы Ч И С Л Е Н И Й"),
              0);
  }
}

// The stores: code 1 rounds the radian value to single before cos and sin,
// the exponential input of the two-number operations does not.
TEST(ComplexOpsArithmetic, RadianStoreOnlyInCode1) {
  const Constants k = MenuConstants();
  ComplexOpsState s;
  s.Z = 2;
  s.A = 30;
  ExponentialToAlgebraic(s, k);
  EXPECT_EQ(s.A, 0.52359837f);
  EXPECT_EQ(s.Polar.RectRe, 1.7320513f);
  EXPECT_EQ(s.Polar.RectIm, 0.99999928f);

  const RectParts z = PolarToRect(2, TypedRadians(30, k));
  EXPECT_EQ(z.re, 1.7320513f);
  EXPECT_EQ(z.im, 0.99999934f);
}

TEST(ComplexOpsArithmetic, DivisionUsesTheStoredSquaredModulus) {
  ComplexOpsState s;
  s.SubCode = 4;
  s.X1 = 1;
  s.Y1 = 0;
  s.X2 = 0;
  s.Y2 = 1;
  ASSERT_TRUE(TwoNumberResult(s));
  EXPECT_EQ(s.DivDen, 1);
  EXPECT_EQ(s.Polar.RectRe, 0);
  EXPECT_EQ(s.Polar.RectIm, -1);
  // Only 0 + j0 is a zero divisor.
  s.X2 = 0;
  s.Y2 = 0;
  s.Polar = {};
  EXPECT_FALSE(TwoNumberResult(s));
  EXPECT_EQ(s.DivDen, 0);
  EXPECT_EQ(s.Polar.RectRe, 0);
}

// (1 + j1) / d for a small real d. Below the normal single range the stored
// squared modulus has lost digits, and the quotient comes from the extended
// one; from the normal range up the stored one divides, as for every divisor.
TEST(ComplexOpsArithmetic, DivisionBySmallDivisors) {
  struct Case {
    float d;
    bool subnormal;
  };
  for (const Case c : {Case{1E-22f, true}, Case{3E-23f, true}, Case{1.08E-19f, true},
                       Case{1.09E-19f, false}, Case{1E-18f, false}}) {
    SCOPED_TRACE(c.d);
    ComplexOpsState s;
    s.SubCode = 4;
    s.X1 = 1;
    s.Y1 = 1;
    s.X2 = c.d;
    s.Y2 = 0;
    ASSERT_TRUE(TwoNumberResult(s));
    ASSERT_EQ(s.DivDen < std::numeric_limits<float>::min(), c.subnormal);
    const long double exact = 1.0L / c.d;
    EXPECT_NEAR(s.Polar.RectRe, exact, 1E-7L * exact);
    EXPECT_EQ(s.Polar.RectIm, s.Polar.RectRe);
    if (!c.subnormal) {
      EXPECT_EQ(s.Polar.RectRe, Store(Ext(c.d) / s.DivDen));
    }
  }
}

}  // namespace
}  // namespace toecalc
