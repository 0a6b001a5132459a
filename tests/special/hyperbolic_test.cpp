// Operation 4 through its screens: the three result rows for the edge cases,
// the form codes and the fault stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "special/special_operations.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunDialogWithInput;
using testing::RunResult;

const std::string kModPrompt = "                     Введите модуль аpгумента  Z = ";
const std::string kReXPrompt = "           Введите вещественную часть аpгумента  RE(X) = ";
const std::string kBadCode = "                         Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
// As the transcript shows it: trailing blanks removed.
const std::string kResultsTitle = "                       Р Е З У Л Ь Т А Т Ы   ВЫЧИСЛЕНИЙ";

RunResult RunOp4(const std::string& input) { return RunDialogWithInput(input, HyperbolicDialog); }

// The result rows in order of appearance.
std::vector<std::string> ResultRows(const RunResult& r) {
  std::vector<std::string> rows;
  for (const auto& row : r.rows) {
    if (row.rfind("         Sh(X) = ", 0) == 0 || row.rfind("         Ch(X) = ", 0) == 0 ||
        row.rfind("         Th(X) = ", 0) == 0) {
      rows.push_back(row);
    }
  }
  return rows;
}

struct ResultCase {
  const char* name;
  std::string input;  // form code and the two numbers
  std::vector<std::string> rows;
};

// sh(1+j) = 0.63496387 + j1.2984575, ch(1+j) = 0.83372998 + j0.98889762,
// th(1+j) = 1.0839233 + j0.27175263; the sign of the imaginary part picks
// the form, and the sh row has its own joiners and a narrower angle.
const ResultCase kResultCases[] = {
    {"zero",
     "2\n0\n0\n",
     {"         Sh(X) =  0.00000E+00 + j  0.00000E+00 =  0.00000E+00e ^ j   90.00",
      "         Ch(X) =  1.00000E+00 + j  0.00000E+00 =  1.00000E+00 e ^ j    0.00",
      "         Th(X) =  0.00000E+00 + j  0.00000E+00 =  0.00000E+00 e ^ j   90.00"}},
    {"one_plus_j",
     "2\n1\n1\n",
     {"         Sh(X) =  6.34964E-01 + j  1.29846E+00 =  1.44540E+00e ^ j   63.94",
      "         Ch(X) =  8.33730E-01 + j  9.88898E-01 =  1.29345E+00 e ^ j   49.87",
      "         Th(X) =  1.08392E+00 + j  2.71753E-01 =  1.11747E+00 e ^ j   14.07"}},
    {"one_minus_j",
     "2\n1\n-1\n",
     {"         Sh(X) =  6.34964E-01 - j  1.29846E+00 =  1.44540E+00 e ^  -63.94j",
      "         Ch(X) =  8.33730E-01 - j  9.88898E-01 =  1.29345E+00e ^   -49.87j",
      "         Th(X) =  1.08392E+00 - j  2.71753E-01 =  1.11747E+00e ^   -14.07j"}},
    {"minus_one_minus_j",
     "2\n-1\n-1\n",
     {"         Sh(X) = -6.34964E-01 - j  1.29846E+00 =  1.44540E+00 e ^  243.94j",
      "         Ch(X) =  8.33730E-01 + j  9.88898E-01 =  1.29345E+00 e ^ j   49.87",
      "         Th(X) = -1.08392E+00 - j  2.71753E-01 =  1.11747E+00e ^   194.07j"}},
    {"minus_one",
     "2\n-1\n0\n",
     {"         Sh(X) = -1.17520E+00 + j  0.00000E+00 =  1.17520E+00e ^ j  180.00",
      "         Ch(X) =  1.54308E+00 + j  0.00000E+00 =  1.54308E+00 e ^ j    0.00",
      "         Th(X) = -7.61594E-01 + j  0.00000E+00 =  7.61594E-01 e ^ j  180.00"}},
    // Z = 2 at 90 degrees: with P = 3.14159 the real part is a = 2.5351817E-06,
    // not 0; its small parts are right to their digits.
    {"exponential_z2_90",
     "1\n2\n90\n",
     {"         Sh(X) = -1.05501E-06 + j  9.09297E-01 =  9.09297E-01e ^ j   90.00",
      "         Ch(X) = -4.16147E-01 + j  2.30523E-06 =  4.16147E-01 e ^ j  180.00",
      "         Th(X) =  1.46392E-05 - j  2.18504E+00 =  2.18504E+00e ^   -90.00j"}},
    // 1.5707963 at 90 degrees: next to a pole of th (a about 2E-6).
    {"exponential_near_pole",
     "1\n1.5707963\n90\n",
     {"         Sh(X) =  1.50326E-13 + j  1.00000E+00 =  1.00000E+00e ^ j   90.00",
      "         Ch(X) =  7.54979E-08 + j  1.99113E-06 =  1.99256E-06 e ^ j   87.83",
      "         Th(X) =  5.01507E+05 + j  1.90157E+04 =  5.01868E+05 e ^ j    2.17"}},
    // sh and ch next to the negative imaginary axis: each angle on the side
    // of its value, -90 right of the axis and 270 left of it.
    {"right_of_minus_j",
     "2\n1\n-1.5707960\n",
     {"         Sh(X) =  3.68915E-07 - j  1.54308E+00 =  1.54308E+00 e ^  -90.00j",
      "         Ch(X) =  4.84398E-07 - j  1.17520E+00 =  1.17520E+00e ^   -90.00j",
      "         Th(X) =  1.31304E+00 - j  2.27295E-07 =  1.31304E+00e ^    -0.00j"}},
    {"left_of_minus_j",
     "2\n1\n-1.5707964\n",
     {"         Sh(X) = -5.13697E-08 - j  1.54308E+00 =  1.54308E+00 e ^  270.00j",
      "         Ch(X) = -6.74502E-08 - j  1.17520E+00 =  1.17520E+00e ^   270.00j",
      "         Th(X) =  1.31304E+00 + j  3.16497E-08 =  1.31304E+00 e ^ j    0.00"}},
    // 1E+09 degrees is 280 degrees.
    {"exponential_many_turns",
     "1\n1\n1e9\n",
     {"         Sh(X) =  9.65125E-02 - j  8.45759E-01 =  8.51248E-01 e ^  -83.49j",
      "         Ch(X) =  5.61381E-01 - j  1.45403E-01 =  5.79906E-01e ^   -14.52j",
      "         Th(X) =  5.26794E-01 - j  1.37012E+00 =  1.46791E+00e ^   -68.97j"}},
};

class HyperbolicResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(HyperbolicResults, ShowsTheThreeRows) {
  const ResultCase& c = GetParam();
  const RunResult r = RunOp4(c.input + "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ResultRows(r), c.rows);
  EXPECT_EQ(RowsContaining(r, kResultsTitle).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, HyperbolicResults, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HyperbolicDialog, ResultScreenLayout) {
  const RunResult r = RunOp4("2\n1\n1\n\n");
  // Three empty rows, the title, two empty rows, then a space row before
  // each result row; three empty rows before the last prompt.
  const std::vector<std::string> expected = {
      "", "", "", kResultsTitle, "", "",
      "", "         Sh(X) =  6.34964E-01 + j  1.29846E+00 =  1.44540E+00e ^ j   63.94",
      "", "         Ch(X) =  8.33730E-01 + j  9.88898E-01 =  1.29345E+00 e ^ j   49.87",
      "", "         Th(X) =  1.08392E+00 + j  2.71753E-01 =  1.11747E+00 e ^ j   14.07",
      "", "", ""};
  auto title = std::find(r.rows.begin(), r.rows.end(), kResultsTitle);
  ASSERT_NE(title, r.rows.end());
  std::vector<std::string> got(title - 3, title - 3 + expected.size());
  EXPECT_EQ(got, expected);
}

TEST(HyperbolicDialog, FormCodes) {
  struct Case {
    const char* code;
    const std::string* prompt;  // the prompt that follows the code
  } cases[] = {{"1", &kModPrompt}, {"2", &kReXPrompt}, {"-3", &kReXPrompt}, {"1.5", &kReXPrompt}};
  for (const auto& c : cases) {
    const RunResult r = RunOp4(std::string(c.code) + "\n1\n1\n\n");
    EXPECT_EQ(r.status, 0) << c.code;
    EXPECT_EQ(RowsContaining(r, *c.prompt).size(), 1u) << c.code;
    EXPECT_TRUE(RowsContaining(r, kBadCode).empty()) << c.code;
  }
  // 0 and 3 are refused below the prompt and the code is asked again on the
  // same screen.
  for (const char* bad : {"0", "3"}) {
    const RunResult r = RunOp4(std::string(bad) + "\n2\n1\n1\n\n");
    EXPECT_EQ(r.status, 0) << bad;
    EXPECT_EQ(RowsContaining(r, kBadCode).size(), 1u) << bad;
    EXPECT_EQ(RowsContaining(r, "         КОД = ? ").size(), 2u) << bad;
    EXPECT_EQ(ResultRows(r).size(), 3u) << bad;
  }
}

TEST(HyperbolicDialog, FaultStops) {
  struct Case {
    const char* name;
    std::string input;
    const char* message;
    std::size_t rows_shown;  // result rows on the screen before the stop
  } cases[] = {
      // sh and ch beyond the single range stop before the screen; th never
      // overflows.
      {"a_89_5", "2\n89.5\n0\n", "Overflow in module", 0},
      {"a_minus_89_5", "2\n-89.5\n0\n", "Overflow in module", 0},
      {"a_minus_104", "2\n-104\n0\n", "Overflow in module", 0},
      {"b_3e9", "2\n0\n3e9\n", "Illegal function call in module", 0},
  };
  for (const auto& c : cases) {
    const RunResult r = RunOp4(c.input);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.fault.rfind(c.message, 0), 0u) << c.name << ": " << r.fault;
    std::size_t shown = 0;
    for (const auto& row : r.screen) {
      if (row.find("h(X) = ") != std::string::npos) ++shown;
    }
    EXPECT_EQ(shown, c.rows_shown) << c.name;
  }
}

}  // namespace
}  // namespace toecalc
