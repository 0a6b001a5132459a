// Operation 3 as the user sees it, in stream mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linsys/linsys_operations.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunDialogWithInput;
using testing::RunResult;

// Whole rows are compared with these texts, so leading blanks and the spacing between letters
// count. A change to a dialog text has to be repeated here exactly.
const std::string kFormRefused = "                         Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
const std::string kCountRefused =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ N > 0 !";
// For a positive count that is not whole, such as 0.5 or 2.5; zero and -1 get the message above.
const std::string kCountNotWhole =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ - ЦЕЛОЕ N > 0 !";
const std::string kUnsolvable = "РЕШЕНИЕ  Н Е В О З М О Ж Н О! Некорректные исходные данные !";
// Both prompts end in "? ", so a test gets the echoed row by appending the typed answer.
const std::string kFormPrompt = "                УКАЖИТЕ КОД фоpмы записи  =  ? ";
const std::string kCountPrompt = "                        ЧИСЛО УРАВНЕНИЙ n = ? ";
// The two sample headings differ in indent and inner spacing as well as in meaning for the test:
// finding one of them as a whole row tells which form the dialog chose.
const std::string kAlgebraicSample = "               О Б Р А З Е Ц  ФОРМЫ ЗАПИСИ СИСТЕМЫ УРАВНЕНИЙ";
const std::string kExponentialSample =
    "                    О Б Р А З Е Ц  ФОРМЫ  ЗАПИСИ СИСТЕМЫ УРАВНЕНИЙ";
// FinishRun's prompt of 37 blanks, as the row shows it.
const std::string kFinishPrompt = "                                     ?";
const std::string kResultTitle = "                    Р Е З У Л Ь Т А Т   РЕШЕНИЯ СИСТЕМЫ УРАВНЕНИЙ";

// Every answer gets its own line end, so an empty string at the end of a list is a bare Enter,
// which answers the finish prompt.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Answers go in the order the dialog asks: form code, number of equations, then for each equation
// its left coefficients followed by its right side, and a last Enter. One answer too many or too
// few shifts all that follow.
RunResult RunOp3(const std::vector<std::string>& lines) {
  return RunDialogWithInput(Lines(lines), ComplexSystemDialog);
}

// Matches the whole row, unlike RowsContaining, and returns the first match at or after from, or
// -1 if there is none.
int IndexOf(const RunResult& r, const std::string& row, int from = 0) {
  for (int i = from; i < static_cast<int>(r.rows.size()); ++i)
    if (r.rows[i] == row) return i;
  return -1;
}

// The rows from the result heading to the end of the result screen.
std::vector<std::string> ResultRows(const RunResult& r) {
  int at = IndexOf(r, kResultTitle);
  std::vector<std::string> out;
  // Without a heading the result is empty, so a comparison fails with a readable difference
  // instead of indexing from -1.
  if (at < 0) return out;
  // A row holding just a form feed marks where a screen was cleared or ended. The heading and that
  // mark are both left out.
  for (int i = at + 1; i < static_cast<int>(r.rows.size()) && r.rows[i] != "\f"; ++i)
    out.push_back(r.rows[i]);
  return out;
}

TEST(ComplexSystemDialog, FormCodes) {
  struct Case {
    const char* code;
    const std::string* sample;
  };
  // Codes need not be whole: -1 and 1.5 both lead to the algebraic form.
  for (const Case c : {Case{"1", &kAlgebraicSample}, Case{"-1", &kAlgebraicSample},
                       Case{"1.5", &kAlgebraicSample}, Case{"2", &kExponentialSample}}) {
    SCOPED_TRACE(c.code);
    // Compares addresses, not texts, which works because each case points at one of the two
    // constants.
    const bool exp = c.sample == &kExponentialSample;
    // Algebraic: A, B, C, D; exponential: Z, its argument, E, its argument.
    RunResult r = RunOp3({c.code, "1", "1", "0", "1", "0", ""});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(RowsContaining(r, kFormRefused).size(), 0u);
    EXPECT_GE(IndexOf(r, *c.sample), 0);
    // The first coefficient's prompt is worded differently in each form, so this shows that the
    // input screens match the sample. The same answers fit both forms because the moduli are not
    // zero.
    EXPECT_EQ(RowsContaining(r, exp ? "Модуль комплекса : Z( 1  1 ) = ? 1" : "A( 1  1 )=? 1").size(),
              1u);
  }
}

TEST(ComplexSystemDialog, RefusedFormCodeIsAskedAgainOnTheSameScreen) {
  for (const char* code : {"0", "3"}) {
    SCOPED_TRACE(code);
    // After the refused code come a valid 1 and the equation 2·X = 4, so the run can finish
    // normally.
    RunResult r = RunOp3({code, "1", "1", "2", "0", "4", "0", ""});
    EXPECT_EQ(r.status, 0);
    const int first = IndexOf(r, kFormPrompt + code);
    const int again = IndexOf(r, kFormPrompt + "1");
    ASSERT_GE(first, 0);
    // An assertion that stops the test, since the rows between first and again are walked below.
    ASSERT_GT(again, first);
    // Typed line, space line, message, then three blank lines and the heading.
    const std::vector<std::string> want = {
        kFormPrompt + code, "", kFormRefused, "", "", "",
        "              РЕШЕНИЕ СИСТЕМЫ УРАВНЕНИЙ С КОМПЛЕКСНЫМИ КОЭФФИЦИЕНТАМИ :"};
    // Guards the indexing in the loop: a shorter output must fail here and not read past the end.
    ASSERT_GE(r.rows.size(), first + want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r.rows[first + i], want[i]) << i;
    // A form feed between the two prompts would mean that the screen was cleared and the refusal
    // lost from view.
    for (int i = first; i < again; ++i) EXPECT_NE(r.rows[i], "\f") << "cleared at row " << i;
  }
}

TEST(ComplexSystemDialog, CountMustBePositiveAndWhole) {
  const struct {
    const char* count;
    const std::string& message;
  } kCases[] = {{"0", kCountRefused}, {"-1", kCountRefused},
                {"2.5", kCountNotWhole}, {"0.5", kCountNotWhole}, {"1.4", kCountNotWhole}};
  for (const auto& [count, message] : kCases) {
    SCOPED_TRACE(count);
    // The refused count is followed by 1 and by A = 2, B = 0, C = 4, D = 0, so the solution is 4 /
    // 2 = 2.
    RunResult r = RunOp3({"1", count, "1", "2", "0", "4", "0", ""});
    EXPECT_EQ(r.status, 0);
    const int first = IndexOf(r, kCountPrompt + count);
    ASSERT_GE(first, 0);
    const std::vector<std::string> want = {kCountPrompt + count,
                                           "",
                                           message,
                                           "",
                                           "",
                                           "                      ВВЕДИТЕ ИСХОДНЫЕ ДАННЫЕ :",
                                           "",
                                           "",
                                           kCountPrompt + "1"};
    ASSERT_GE(r.rows.size(), first + want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r.rows[first + i], want[i]) << i;
    // A prompt for a second column would show that 2.5 had been taken as a count of two or more.
    EXPECT_EQ(RowsContaining(r, "A( 1  2 )").size(), 0u);
    // Comparing the whole result screen also proves that there is one unknown and no further row.
    EXPECT_EQ(ResultRows(r), (std::vector<std::string>{
                                 "", "", "",
                                 "              X( 1 ) =  2.00000E+00 + j 0.00000E+00 =  "
                                 "2.00000E+00 e^j   0.000",
                                 "", "", "", "", "", "", "", kFinishPrompt}));
  }
}

TEST(ComplexSystemDialog, TooManyEquationsStopBeforeAnyCoefficient) {
  // The ones after 128 are there to answer coefficient prompts, should any appear; the checks
  // below require that none does.
  RunResult r = RunOp3({"1", "128", "1", "1", "1", "1", ""});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.fault.rfind("Subscript out of range in module QUNDRAL  at address ", 0), 0u)
      << r.fault;
  // Neither a coefficient prompt nor a heading of the input screens may come before the fault.
  EXPECT_EQ(RowsContaining(r, "A(").size(), 0u);
  EXPECT_EQ(RowsContaining(r, "КОМПЛЕКСЫ").size(), 0u);
}

TEST(ComplexSystemDialog, AlgebraicInputScreens) {
  // Equation 1 is 1, 1 and 3, equation 2 is 1, -1 and 1, each number followed by a zero imaginary
  // part.
  RunResult r = RunOp3({"1", "2", "1", "0", "1", "0", "3", "0",  //
                     "1", "0", "-1", "0", "1", "0", ""});
  EXPECT_EQ(r.status, 0);
  const int at = IndexOf(r, "               КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  1 :");
  ASSERT_GE(at, 0);
  const std::vector<std::string> want = {
      "               КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  1 :",
      "",
      "                              A( 1  1 )=? 1",
      "                              B( 1  1 )=? 0",
      "                              A( 1  2 )=? 1",
      "                              B( 1  2 )=? 0",
      "",
      "               КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ  1 :",
      "",
      "                              C( 1  1 )=? 3",
      "                              D( 1  1 )=? 0",
      "               КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  2 :",
  };
  ASSERT_GE(r.rows.size(), at + want.size());
  // The heading of equation 2 follows the last answer without an empty row, unlike the right
  // side's heading, which has one above it.
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r.rows[at + i], want[i]) << i;
  // x + y = 3, x - y = 1
  EXPECT_EQ(RowsContaining(r, "X( 1 ) =  2.00000E+00 + j 0.00000E+00").size(), 1u);
  // Check: 2 + 1 = 3 and 2 - 1 = 1.
  EXPECT_EQ(RowsContaining(r, "X( 2 ) =  1.00000E+00 + j 0.00000E+00").size(), 1u);
}

TEST(ComplexSystemDialog, ExponentialInputSkipsTheArgumentOfAZeroModulus) {
  // 2 e^j0 · X1 = 4 e^j0, 1 e^j180 · X2 = 0
  RunResult r = RunOp3({"2", "2", "2", "0", "0", "0", "0", "1", "180", "4", "0", ""});
  EXPECT_EQ(r.status, 0);
  const int at = IndexOf(r, "              КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  1");
  ASSERT_GE(at, 0);
  const std::vector<std::string> want = {
      "              КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  1",
      "",
      "                 Модуль комплекса : Z( 1  1 ) = ? 2",
      "",
      "                 Аpгумент (в Гpад.) комплекса : A( 1  1 ) = ? 0",
      "                 Модуль комплекса : Z( 1  2 ) = ? 0",
      "",
      "",
      "              КОМПЛЕКСНЫЙ КОЭФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ  1 :",
      "                 Модуль комплекса :  E( 1  1 ) = ? 0",
      "              КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  2",
      "",
      "                 Модуль комплекса : Z( 2  1 ) = ? 0",
      "",
      "                 Модуль комплекса : Z( 2  2 ) = ? 1",
      "",
      "                 Аpгумент (в Гpад.) комплекса : A( 2  2 ) = ? 180",
      "",
      "              КОМПЛЕКСНЫЙ КОЭФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ  2 :",
      "                 Модуль комплекса :  E( 2  2 ) = ? 4",
      "                 Аpгумент (в Гpад.) комплекса : A( 2  2 ) = ? 0",
  };
  ASSERT_GE(r.rows.size(), at + want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r.rows[at + i], want[i]) << i;
  // The first right side is zero, so X1 = 0; X2 = 4 / (-1 + j·small).
  EXPECT_EQ(RowsContaining(r, "           X( 1 ) = j 0.00000E+00 =  0.00000E+00 e^j90").size(), 1u);
  // The imaginary part is left out of the pattern, because the sine of 180° need not come out as
  // exactly zero in floating point.
  EXPECT_EQ(RowsContaining(r, "X( 2 ) = -4.00000E+00").size(), 1u);
}

TEST(ComplexSystemDialog, ResultLineCases) {
  // One equation 1·X = C + jD shows X = C + jD.
  struct Case {
    // Kept as typed text, since both go straight into the input as C and D.
    const char* re;
    const char* im;
    std::string row;
  };
  // The angle depends on the quadrant. With atan(4/3) = 53.130°, 3 - j4 shows 53.130 after a minus
  // sign, -3 - j4 shows 180 + 53.130 = 233.130, and -3 + j4 shows 180 - 53.130 = 126.870. A zero
  // real part has its own short form with a fixed 90. Indent and the blanks around "e" differ
  // between the forms and are part of the check.
  const std::vector<Case> cases = {
      {"0", "0", "           X( 1 ) = j 0.00000E+00 =  0.00000E+00 e^j90"},
      {"0", "2", "           X( 1 ) = j 2.00000E+00 =  2.00000E+00 e^j90"},
      {"0", "-2", "           X( 1 ) = - j 2.00000E+00 =  2.00000E+00 e^-j90"},
      {"3", "-4", "           X( 1 ) =  3.00000E+00 - j 4.00000E+00 =  5.00000E+00e ^-j  53.130"},
      {"3", "4", "              X( 1 ) =  3.00000E+00 + j 4.00000E+00 =  5.00000E+00 e^j  53.130"},
      {"5", "0", "              X( 1 ) =  5.00000E+00 + j 0.00000E+00 =  5.00000E+00 e^j   0.000"},
      {"-3", "-4",
       "              X( 1 ) = -3.00000E+00 - j 4.00000E+00 =  5.00000E+00 e^j  233.130"},
      {"-3", "4", "           X( 1 ) = -3.00000E+00 + j 4.00000E+00 =  5.00000E+00 e^j 126.870"},
      {"-5", "0", "           X( 1 ) = -5.00000E+00 + j 0.00000E+00 =  5.00000E+00 e^j 180.000"},
      // Next to the negative imaginary axis each point keeps its own side's
      // form: right of it "e ^-j" and 90.00006 (P is not pi), left of it
      // 270.00006.
      {"1E-7", "-1",
       "           X( 1 ) =  1.00000E-07 - j 1.00000E+00 =  1.00000E+00e ^-j  90.000"},
      {"-1E-7", "-1",
       "              X( 1 ) = -1.00000E-07 - j 1.00000E+00 =  1.00000E+00 e^j  270.000"},
      {"1E-3", "-1", "           X( 1 ) =  1.00000E-03 - j 1.00000E+00 =  1.00000E+00e ^-j  89.943"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // With one equation, A = 1 and B = 0, the division changes nothing, so the right side reaches
    // the result line as typed.
    RunResult r = RunOp3({"1", "1", "1", "0", c.re, c.im, ""});
    EXPECT_EQ(r.status, 0);
    // Each result is preceded by an empty row (a blank or a space line).
    EXPECT_EQ(ResultRows(r), (std::vector<std::string>{"", "", "", c.row, "", "", "", "", "", "",
                                                       "", kFinishPrompt}));
  }
}

TEST(ComplexSystemDialog, UnsolvableSystemClearsAndEnds) {
  struct Case {
    const char* name;
    std::vector<std::string> input;
  };
  // The second case has two identical equations with tiny coefficients, whose products fall below
  // the normal range of a single. In the third, equation 2 is twice equation 1: (1+j)(4+4j) -
  // (2+2j)² = 8j - 8j = 0. That system is consistent but has no single solution, and it is refused
  // as well.
  const std::vector<Case> cases = {
      {"zero 1x1", {"1", "1", "0", "0", "1", "1", ""}},
      {"equal rows at 1E-20",
       {"1", "2", "1e-20", "0", "2e-20", "0", "1", "0", "1e-20", "0", "2e-20", "0", "1", "0", ""}},
      {"singular 2x2", {"1", "2", "1", "1", "2", "2", "1", "0", "2", "2", "4", "4", "2", "0", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = RunOp3(c.input);
    // An unsolvable system is an ordinary end of the dialog with status 0, not a fault.
    EXPECT_EQ(r.status, 0);
    const int at = IndexOf(r, kUnsolvable);
    // Greater than zero and not just found, because the row before it is read next.
    ASSERT_GT(at, 0);
    EXPECT_EQ(r.rows[at - 1], "\f");
    // The heading stood alone on the screen that was cleared for the message.
    ASSERT_GE(at, 2);
    EXPECT_EQ(r.rows[at - 2], kResultTitle);
    // No result line may appear, not even for an unknown computed before the system proved
    // unsolvable.
    EXPECT_EQ(RowsContaining(r, "X(").size(), 0u);
    EXPECT_EQ(r.rows.back(), "\f");
  }
}

TEST(ComplexSystemDialog, ExchangedRowsGiveTheSolution) {
  // X2 = 2 + j, X1 = 3 - j
  RunResult r = RunOp3({"1", "2", "0", "0", "1", "0", "2", "1", "1", "0", "0", "0", "3", "-1", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(RowsContaining(r, kUnsolvable).size(), 0u);
  // The unknowns keep their numbers despite the exchange. The modulus is √10 = 3.16228; the
  // pattern stops before the angle.
  EXPECT_EQ(RowsContaining(r, "           X( 1 ) =  3.00000E+00 - j 1.00000E+00 =  3.16228E+00e ^-j").size(), 1u);
  // The modulus here is √5 = 2.23607, in the form with the wider indent used for a positive
  // imaginary part.
  EXPECT_EQ(RowsContaining(r, "              X( 2 ) =  2.00000E+00 + j 1.00000E+00 =  2.23607E+00 e^j").size(), 1u);
}

}  // namespace
}  // namespace toecalc
