// Operation 6: the example transformations with their full result rows (the
// four kinds of row differ in their blanks), the prompts of each direction
// and form, and the fault stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "circuits/circuits_operations.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunDialogWithInput;
using testing::RunResult;

const std::string kAnswer = "                             О Т В Е Т";  // trailing blank trimmed

RunResult RunOp6(const std::string& input) { return RunDialogWithInput(input, DeltaStarDialog); }

// Result rows ("        Z(...") of the transcript, in order.
std::vector<std::string> ResultRows(const std::vector<std::string>& rows) {
  std::vector<std::string> found;
  for (const auto& row : rows) {
    if (row.rfind("        Z(", 0) == 0) found.push_back(row);
  }
  return found;
}

struct TransformCase {
  const char* name;
  std::string input;  // direction code, form code, six values
  std::vector<std::string> rows;
};

const TransformCase kTransforms[] = {
    {"delta_all_3",
     "1\n1\n3\n0\n3\n0\n3\n0\n",
     {"        Z( 1 ) =    1.000 e ^j    0.00   =     1.000 + j    0.000",
      "        Z( 2 ) =    1.000 e ^j    0.00   =     1.000 + j    0.000",
      "        Z( 3 ) =    1.000 e ^j    0.00   =     1.000 + j    0.000"}},
    {"delta_all_3_j4",
     "0\n0\n3\n4\n3\n4\n3\n4\n",
     {"        Z( 1 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333",
      "        Z( 2 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333",
      "        Z( 3 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333"}},
    // Z1 lies on the imaginary axis (89.99999 degrees printed as 90.00), Z3
    // below it: the star row of a negative imaginary part.
    {"delta_reactive",
     "-4\n-1\n0\n10\n0\n-10\n10\n0\n",
     {"        Z( 1 ) =   10.000 e ^j   90.00   =     0.000 + j   10.000",
      "        Z( 2 ) =   10.000 e ^j    0.00   =    10.000 + j    0.000",
      "        Z( 3 ) =   10.000 e ^j  -90.00   =    0.000 - j   10.000"}},
    {"delta_exponential",
     "1\n2\n5\n53.130102\n5\n53.130102\n5\n53.130102\n",
     {"        Z( 1 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333",
      "        Z( 2 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333",
      "        Z( 3 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333"}},
    {"star_all_3_j4",
     "2\n1\n3\n4\n3\n4\n3\n4\n",
     {"        Z( 1  2 ) =   15.000 e ^j   53.13  =    9.000 + j   12.000",
      "        Z( 2  3 ) =   15.000 e ^j   53.13  =    9.000 + j   12.000",
      "        Z( 3  1 ) =   15.000 e ^j   53.13  =    9.000 + j   12.000"}},
    // The sides' imaginary parts are minus zero: not negative, no sign.
    {"star_all_1",
     "3\n1\n1\n0\n1\n0\n1\n0\n",
     {"        Z( 1  2 ) =    3.000 e ^j    0.00  =    3.000 + j    0.000",
      "        Z( 2  3 ) =    3.000 e ^j    0.00  =    3.000 + j    0.000",
      "        Z( 3  1 ) =    3.000 e ^j    0.00  =    3.000 + j    0.000"}},
    // The delta row of a negative imaginary part, and a negative real part.
    {"star_mixed",
     "1.5\n1\n1\n1\n2\n-1\n0\n3\n",
     {"        Z( 1  2 ) =    3.480 e ^j  -16.70   =    3.333 - j    1.000",
      "        Z( 2  3 ) =    7.382 e ^j   28.30  =    6.500 + j    3.500",
      "        Z( 3  1 ) =    4.669 e ^j   99.87  =   -0.800 + j    4.600"}},
    // Squared moduli beyond the single range divide in extended precision:
    // 1E+19 / 3 each, and 1E+25 between the rays 1 and 1.
    {"delta_1e19",
     "1\n1\n1e19\n0\n1e19\n0\n1e19\n0\n",
     {"        Z( 1 ) = % 333.333E+16 e ^j    0.00   =  % 333.333E+16 + j    0.000",
      "        Z( 2 ) = % 333.333E+16 e ^j    0.00   =  % 333.333E+16 + j    0.000",
      "        Z( 3 ) = % 333.333E+16 e ^j    0.00   =  % 333.333E+16 + j    0.000"}},
    {"star_1e_minus_25",
     "2\n1\n1e-25\n0\n1\n0\n1\n0\n",
     {"        Z( 1  2 ) =    1.000 e ^j    0.00  =    1.000 + j    0.000",
      "        Z( 2  3 ) = % 100.000E+23 e ^j    0.00  = % 100.000E+23 + j    0.000",
      "        Z( 3  1 ) =    1.000 e ^j    0.00  =    1.000 + j    0.000"}},
    // Products and sums beyond the single range, or below it, are kept in
    // extended precision for the one result: 1E+20 / 3 each (the product
    // 1E+40 once stopped with Overflow), 2E+38 / 3 (the sum 6E+38 too), rays
    // of 1E-20 (admittance products of 1E+40), and sides of 1E-23 whose
    // product 1E-46 was stored as 0 (shown at the angle of zero, 90).
    {"delta_1e20",
     "1\n1\n1e20\n0\n1e20\n0\n1e20\n0\n",
     {"        Z( 1 ) = % 333.333E+17 e ^j    0.00   =  % 333.333E+17 + j    0.000",
      "        Z( 2 ) = % 333.333E+17 e ^j    0.00   =  % 333.333E+17 + j    0.000",
      "        Z( 3 ) = % 333.333E+17 e ^j    0.00   =  % 333.333E+17 + j    0.000"}},
    {"delta_2e38",
     "1\n1\n2e38\n0\n2e38\n0\n2e38\n0\n",
     {"        Z( 1 ) = % 666.667E+35 e ^j    0.00   =  % 666.667E+35 + j    0.000",
      "        Z( 2 ) = % 666.667E+35 e ^j    0.00   =  % 666.667E+35 + j    0.000",
      "        Z( 3 ) = % 666.667E+35 e ^j    0.00   =  % 666.667E+35 + j    0.000"}},
    {"star_1e_minus_20",
     "2\n1\n1e-20\n0\n1e-20\n0\n1e-20\n0\n",
     {"        Z( 1  2 ) =    0.000 e ^j    0.00  =    0.000 + j    0.000",
      "        Z( 2  3 ) =    0.000 e ^j    0.00  =    0.000 + j    0.000",
      "        Z( 3  1 ) =    0.000 e ^j    0.00  =    0.000 + j    0.000"}},
    {"delta_1e_minus_23",
     "1\n1\n1e-23\n0\n1e-23\n0\n1e-23\n0\n",
     {"        Z( 1 ) =    0.000 e ^j    0.00   =     0.000 + j    0.000",
      "        Z( 2 ) =    0.000 e ^j    0.00   =     0.000 + j    0.000",
      "        Z( 3 ) =    0.000 e ^j    0.00   =     0.000 + j    0.000"}},
    // Rays of 1E-7 - j1 lie right of the negative imaginary axis, at
    // -90.00006 degrees (P is not pi); rays of -1E-7 - j1 left of it, at
    // 270.00003.
    {"delta_right_of_minus_90",
     "1\n1\n3e-7\n-3\n3e-7\n-3\n3e-7\n-3\n",
     {"        Z( 1 ) =    1.000 e ^j  -90.00   =    0.000 - j    1.000",
      "        Z( 2 ) =    1.000 e ^j  -90.00   =    0.000 - j    1.000",
      "        Z( 3 ) =    1.000 e ^j  -90.00   =    0.000 - j    1.000"}},
    {"delta_left_of_minus_90",
     "1\n1\n-3e-7\n-3\n-3e-7\n-3\n-3e-7\n-3\n",
     {"        Z( 1 ) =    1.000 e ^j  270.00   =   -0.000 - j    1.000",
      "        Z( 2 ) =    1.000 e ^j  270.00   =   -0.000 - j    1.000",
      "        Z( 3 ) =    1.000 e ^j  270.00   =   -0.000 - j    1.000"}},
    // Angles of a turn and more act as their remainder modulo 360.
    {"delta_exponential_turns",
     "1\n2\n5\n413.130102\n5\n53.130102\n5\n-306.869898\n",
     {"        Z( 1 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333",
      "        Z( 2 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333",
      "        Z( 3 ) =    1.667 e ^j   53.13   =     1.000 + j    1.333"}},
    {"star_exponential",
     "2\n7\n5\n53.130102\n5\n53.130102\n5\n53.130102\n",
     {"        Z( 1  2 ) =   15.000 e ^j   53.13  =    9.000 + j   12.000",
      "        Z( 2  3 ) =   15.000 e ^j   53.13  =    9.000 + j   12.000",
      "        Z( 3  1 ) =   15.000 e ^j   53.13  =    9.000 + j   12.000"}},
};

class DeltaStarTransforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(DeltaStarTransforms, PrintsTheThreeResultRows) {
  const TransformCase& c = GetParam();
  const RunResult r = RunOp6(c.input + "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ResultRows(r.rows), c.rows);
  // The answer header, then a space row before each result row.
  std::vector<std::string> expected = {"", "", kAnswer};
  for (const auto& row : c.rows) {
    expected.push_back("");
    expected.push_back(row);
  }
  auto header = std::find(r.rows.begin(), r.rows.end(), kAnswer);
  ASSERT_NE(header, r.rows.end());
  ASSERT_GE(header - r.rows.begin(), 2);
  ASSERT_GE(r.rows.end() - header, 7);
  EXPECT_EQ(std::vector<std::string>(header - 2, header + 7), expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, DeltaStarTransforms, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

// The choice screens and the six prompts of each direction and form, exactly
// as typed over: the first prompt starts in column 2.
TEST(DeltaStarDialog, PromptsOfEachDirectionAndForm) {
  const std::vector<std::string> kDeltaAlg = {
      "                         Активное R12 = ", "                         Реактивное X12 = ",
      "                         Активное R23 = ", "                         Реактивное X23 = ",
      "                         Активное R31 = ", "                         Реактивное X31 = "};
  const std::vector<std::string> kDeltaExp = {
      "                         Модуль Z12 = ",
      "                         Аpгумент (в гpад.) A12 =",
      "                         Модуль Z23 = ",
      "                         Аpгумент (в гpад.)  A23 = ",
      "                         Модуль Z31 = ",
      "                         Аpгумент (в гpад.)  A31 = "};
  const std::vector<std::string> kStarAlg = {
      "                         Активное R1 = ", "                         Реактивное X1 = ",
      "                         Активное R2 = ", "                         Реактивное X2 = ",
      "                         Активное R3 = ", "                         Реактивное X3 = "};
  const std::vector<std::string> kStarExp = {
      "                         Модуль Z1 = ", "                         Аpгумент (в гpад.) A1 = ",
      "                         Модуль Z2 = ", "                         Аpгумент (в гpад.) A2 = ",
      "                         Модуль Z3 = ", "                         Аpгумент (в гpад.) ф3 = "};
  const std::vector<std::string> kDeltaChoice = {
      "          Если сопpотивления тpеугольника заданы в АЛГЕБРАИЧЕСКОЙ",
      "          фоpме, введите  КОД = 1;", "          если в ПОКАЗАТЕЛЬНОЙ - КОД = 2."};
  const std::vector<std::string> kStarChoice = {
      "           Введите сопpотивления лучей звезды. Если их комплексы даны",
      "           в АЛГЕБРАИЧЕСКОЙ фоpме, введите  КОД = 1,",
      "           в ПОКАЗАТЕЛЬНОЙ - КОД = 2."};
  struct Case {
    const char* direction;
    const char* form;
    const std::vector<std::string>* prompts;
    const std::vector<std::string>* choice;
    const char* form_prompt;
  } cases[] = {
      {"1", "1", &kDeltaAlg, &kDeltaChoice, "                               КОД = ? "},
      {"0", "-1", &kDeltaAlg, &kDeltaChoice, "                               КОД = ? "},
      {"-4", "2", &kDeltaExp, &kDeltaChoice, "                               КОД = ? "},
      {"2", "0", &kStarAlg, &kStarChoice, "                                  КОД = ? "},
      {"3", "7", &kStarExp, &kStarChoice, "                                  КОД = ? "},
      {"1.5", "1.5", &kStarExp, &kStarChoice, "                                  КОД = ? "},
  };
  const char* values[6] = {"3", "4", "3", "4", "3", "4"};
  for (const auto& c : cases) {
    std::string input = std::string(c.direction) + "\n" + c.form + "\n";
    for (const char* v : values) input += std::string(v) + "\n";
    const RunResult r = RunOp6(input + "\n");
    const std::string label = std::string(c.direction) + "/" + c.form;
    EXPECT_EQ(r.status, 0) << label;
    auto at = std::find(r.rows.begin(), r.rows.end(), (*c.choice)[0]);
    ASSERT_NE(at, r.rows.end()) << label;
    ASSERT_GE(r.rows.end() - at, 4) << label;
    EXPECT_EQ(std::vector<std::string>(at, at + 3), *c.choice) << label;
    EXPECT_EQ(*(at + 3), c.form_prompt + std::string(c.form)) << label;
    auto first = std::find(r.rows.begin(), r.rows.end(),
                           " " + (*c.prompts)[0] + "? " + values[0]);
    ASSERT_NE(first, r.rows.end()) << label;
    ASSERT_GE(r.rows.end() - first, 6) << label;
    for (int n = 1; n < 6; ++n) {
      EXPECT_EQ(*(first + n), (*c.prompts)[n] + "? " + values[n]) << label << " prompt " << n;
    }
  }
}

TEST(DeltaStarDialog, FaultStops) {
  struct Case {
    const char* name;
    std::string input;
  } cases[] = {
      // Sides adding up to zero: Q = 0 in the first result.
      {"delta_sum_zero", "1\n1\n1\n0\n1\n0\n-2\n0\n"},
      // A ray of 0 + j0 cannot be inverted.
      {"star_zero_ray", "2\n1\n1\n1\n0\n0\n1\n1\n"},
      // Sides 1E+38, -2E+38 + j1, 1E+38 adding up to about j1: the first ray
      // (about 1E+76) is beyond the single range, as a result still stops.
      {"delta_result_beyond_range", "1\n1\n1e38\n0\n-2e38\n1\n1e38\n0\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunOp6(c.input);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.fault.rfind("Overflow in module QUNDRAL  at address ", 0), 0u)
        << c.name << ": " << r.fault;
    EXPECT_EQ(std::count(r.screen.begin(), r.screen.end(), kAnswer), 1) << c.name;
    EXPECT_TRUE(ResultRows(r.screen).empty()) << c.name;
  }
}

}  // namespace
}  // namespace toecalc
