// Operation 2 through its screens (stream mode, in process) and its solver on
// a table directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/fault.h"
#include "linsys/real_system.h"
#include "linsys/linsys_steps.h"
#include "linsys/linsys_operations.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunDialogWithInput;
using testing::RunResult;

const std::string kAskN = "                          ВВЕДИТЕ ЧИСЛО УРАВНЕНИЙ N=";
const std::string kBadN = "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ N > 0 !";
const std::string kNotWholeN =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ - ЦЕЛОЕ N > 0 !";
const std::string kLabelA = "                                 A(";
const std::string kLabelX = "                           X(";

struct System {
  std::vector<std::vector<std::string>> a;  // coefficients, row by row
  std::vector<std::string> b;
};

// N, then each equation's coefficients and right-hand side, then the Enter of
// FinishRun.
std::string InputFor(const System& s) {
  std::ostringstream in;
  in << s.b.size() << "\n";
  for (std::size_t i = 0; i < s.b.size(); ++i) {
    for (const auto& v : s.a[i]) in << v << "\n";
    in << s.b[i] << "\n";
  }
  in << "\n";
  return in.str();
}

RunResult RunOp2(const std::string& input) { return RunDialogWithInput(input, RealSystemDialog); }

// The printed values of the result rows, in order.
std::vector<std::string> ResultValues(const RunResult& r) {
  std::vector<std::string> values;
  int expect = 1;
  for (const auto& row : RowsContaining(r, kLabelX)) {
    std::string label = kLabelX + " " + std::to_string(expect) + " )  =  ";
    EXPECT_EQ(row.substr(0, label.size()), label) << row;
    values.push_back(row.substr(label.size()));
    ++expect;
  }
  return values;
}

struct SolveCase {
  const char* name;
  System system;
  std::vector<std::string> x;  // as printed under "##.#####^^^^"
};

// Each system was built from its whole-number X; the rows are what single
// precision makes of it (checked by an emulation in exact arithmetic rounded to
// single at every store), so a slip in a store or an order shows here.
const SolveCase kSolveCases[] = {
    {"single", {{{"4"}}, {"8"}}, {" 2.00000E+00"}},
    {"single_fraction", {{{"3"}}, {"-1"}}, {"-3.33333E-01"}},
    // Zero in the upper left corner: the rotation swaps the rows by itself.
    {"zero_corner", {{{"0", "1"}, {"1", "0"}}, {"2", "3"}}, {" 3.00000E+00", " 2.00000E+00"}},
    {"three", {{{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}, {"8", "-11", "-3"}},
     {" 2.00000E+00", " 3.00000E+00", "-9.99999E-01"}},
    {"three_zero_diagonal", {{{"0", "2", "1"}, {"1", "0", "3"}, {"2", "1", "0"}}, {"7", "10", "4"}},
     {" 1.00000E+00", " 2.00000E+00", " 3.00000E+00"}},
    {"four",
     {{{"4", "-1", "0", "1"}, {"1", "5", "2", "0"}, {"0", "2", "6", "-1"}, {"1", "0", "-1", "3"}},
      {"6.5", "-3", "13.5", "-.5"}},
     {" 1.00000E+00", "-2.00000E+00", " 3.00000E+00", " 5.00000E-01"}},
    // Equations 1E+6 apart in scale: the rotations leave the second one
    // unsatisfied by 1.2E-5 of its size (X(2) = 1.99980), and the
    // elimination's X, which satisfies every equation, is shown instead.
    {"four_scaled",
     {{{"1E3", "2", "0", "0"}, {"0", "1E-3", "0", "1E-3"}, {"3", "0", "-2", "0"}, {"0", "0", "1", "7"}},
      {"1004", ".0085", "4", "45"}},
     {" 1.00000E+00", " 2.00000E+00", "-5.00000E-01", " 6.50000E+00"}},
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class RealSystemSolves : public ::testing::TestWithParam<SolveCase> {};

TEST_P(RealSystemSolves, PrintsTheKnownSolution) {
  const SolveCase& c = GetParam();
  RunResult r = RunOp2(InputFor(c.system));
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(ResultValues(r), c.x) << r.transcript;
}

INSTANTIATE_TEST_SUITE_P(Systems, RealSystemSolves, ::testing::ValuesIn(kSolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  std::string input;
  const char* message;
  bool asks_coefficients;
};

const FaultCase kFaultCases[] = {
    {"table_too_large", "128\n", "Subscript out of range", false},
    {"count_beyond_whole_range", "32768\n", "Overflow", false},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RealSystemFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RealSystemFaults, StopsWithTheFault) {
  const FaultCase& c = GetParam();
  RunResult r = RunOp2(c.input);
  EXPECT_EQ(r.status, 1) << r.transcript;
  EXPECT_EQ(r.fault.rfind(std::string(c.message) + " in module", 0), 0u) << r.fault;
  EXPECT_EQ(RowsContaining(r, kLabelA).empty(), !c.asks_coefficients);
  EXPECT_TRUE(RowsContaining(r, kLabelX).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RealSystemFaults, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A singular system, consistent or not, gets the message of the complex
// system on a cleared screen and the end of the run: no numbers, and no
// fault of the division by its zero.
TEST(RealSystemDialogTest, SingularSystemsAreToldSo) {
  const std::string kUnsolvable = "РЕШЕНИЕ  Н Е В О З М О Ж Н О! Некорректные исходные данные !";
  const struct {
    const char* name;
    std::string input;
  } kCases[] = {
      {"0 X = 5", "1\n0\n5\n"},
      {"0 X = 0", "1\n0\n0\n"},
      {"second row twice the first", "2\n1\n2\n3\n2\n4\n6\n"},
      {"inconsistent", "2\n1\n2\n3\n2\n4\n7\n"},
      // Rank 2 without a solution: the rotations leave a tiny diagonal
      // element and X(1) would be about -1.006E+06.
      {"rank 2", "3\n1\n2\n3\n1\n4\n5\n6\n1\n7\n8\n9\n2\n"},
      {"zero column at 2^-40", "2\n9.094947e-13\n0\n1\n1\n0\n1\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RunResult r = RunOp2(c.input + "\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_TRUE(r.fault.empty()) << r.fault;
    const auto at = std::find(r.rows.begin(), r.rows.end(), kUnsolvable);
    ASSERT_NE(at, r.rows.end()) << r.transcript;
    ASSERT_NE(at, r.rows.begin());
    EXPECT_EQ(*(at - 1), "\f");
    EXPECT_TRUE(RowsContaining(r, kLabelX).empty());
    EXPECT_EQ(r.rows.back(), "\f");
  }
}

// A count that is not positive, and one that is not whole, gets its message
// and the first screen again; the count typed next is served as usual.
TEST(RealSystemDialogTest, RefusesCountsThatAreNotPositiveWholeNumbers) {
  const struct {
    const char* bad;
    const std::string& message;
  } kCases[] = {{"0", kBadN},        {"-3", kBadN},        {"2.5", kNotWholeN},
                {".4", kNotWholeN},  {"1.5", kNotWholeN},  {"-1.5", kNotWholeN}};
  for (const auto& [bad, message] : kCases) {
    SCOPED_TRACE(bad);
    RunResult r = RunOp2(std::string(bad) + "\n1\n4\n8\n\n");
    EXPECT_EQ(r.status, 0) << r.transcript;
    auto asks = RowsContaining(r, kAskN + "?");
    ASSERT_EQ(asks.size(), 2u) << r.transcript;
    EXPECT_EQ(asks[0], kAskN + "? " + bad);
    EXPECT_EQ(asks[1], kAskN + "? 1");
    EXPECT_EQ(RowsContaining(r, "Н Е К О Р Р Е К Т Н Ы Й").size(), 1u);
    EXPECT_EQ(RowsContaining(r, message).size(), 1u);
    EXPECT_EQ(RowsContaining(r, kLabelA).size(), 1u);  // only for N = 1
    EXPECT_EQ(ResultValues(r), std::vector<std::string>{" 2.00000E+00"});
  }
}

// The first screen and the input of a 2 by 2 system, row by row.
TEST(RealSystemDialogTest, FirstScreenAndInputLayout) {
  RunResult r = RunOp2("2\n0\n1\n2\n1\n0\n3\n\n");
  ASSERT_EQ(r.status, 0) << r.transcript;
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      "                     РЕШЕНИЕ СИСТЕМЫ  N  ЛИНЕЙНЫХ УРАВНЕНИЙ",
      "                         С ВЕЩЕСТВЕННЫМИ КОЭФФИЦИЕНТАМИ ",
      "",
      "",
      "             О Б Р А З Е Ц  ФОРМЫ ЗАПИСИ СИСТЕМЫ  У Р А В Н Е Н И Й",
      "",
      "               A11 * X1 + A12 * X2 + A13 * X3 + ... + A1N * XN = B1",
      "               A21 * X1 + A22 * X2 + A23 * X3 + ... + A2N * XN = B2",
      "               A31 * X1 + A23 * X2 + A33 * X3 + ... + A3N * XN = B3",
      "               .   .   .   .   .   .   .   .   .   .   .   .   .  .",
      "               AN1 * X1 + AN2 * X2 + AN3 * X3 + ... + ANN * XN = BN",
      "",
      "",
      "",
      kAskN + "? 2",
      "",
      "",
      "                ВВЕДИТЕ КОЭФФИЦИЕНТЫ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  1 :",
      kLabelA + " 1  1 )=? 0",
      kLabelA + " 1  2 )=? 1",
      "",
      "                ВВЕДИТЕ КОФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ  1 :",
      "                                 B( 1 )=? 2",
      "                ВВЕДИТЕ КОЭФФИЦИЕНТЫ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ  2 :",
      kLabelA + " 2  1 )=? 1",
      kLabelA + " 2  2 )=? 0",
      "",
      "                ВВЕДИТЕ КОФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ  2 :",
      "                                 B( 2 )=? 3",
  };
  std::vector<std::string> expected_trimmed;
  for (std::string row : expected) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
    expected_trimmed.push_back(row);
  }
  ASSERT_GE(r.rows.size(), expected.size());
  std::vector<std::string> got(r.rows.begin(), r.rows.begin() + expected.size());
  EXPECT_EQ(got, expected_trimmed) << r.transcript;

  // The result screen: its heading on row 4, X(1) on row 6, X(2) on row 8.
  auto heading = RowsContaining(r, "                 Р Е З У Л Ь Т А Т  РЕШЕНИЯ СИСТЕМЫ УРАВНЕНИЙ :");
  ASSERT_EQ(heading.size(), 1u);
  std::size_t h = 0;
  while (r.rows[h] != heading[0]) ++h;
  ASSERT_GE(h, 4u);
  EXPECT_EQ(r.rows[h - 4], "\f");
  ASSERT_LT(h + 4, r.rows.size());
  EXPECT_EQ(r.rows[h + 2], kLabelX + " 1 )  =   3.00000E+00");
  EXPECT_EQ(r.rows[h + 3], "");
  EXPECT_EQ(r.rows[h + 4], kLabelX + " 2 )  =   2.00000E+00");
}

// The largest table: 127 equations in, 127 results out (the list scrolls).
TEST(RealSystemDialogTest, ServesTheLargestSystem) {
  const int n = 127;
  std::ostringstream in;
  in << n << "\n";
  for (int i = 1; i <= n; ++i) {
    int sum = 0;
    for (int j = 1; j <= n; ++j) {
      int a = i == j ? 4 : (j == i + 1 || j == i - 1 ? 1 : 0);
      sum += a * j;  // X(j) = j
      in << a << "\n";
    }
    in << sum << "\n";
  }
  in << "\n";
  RunResult r = RunOp2(in.str());
  ASSERT_EQ(r.status, 0);
  std::vector<std::string> values = ResultValues(r);
  ASSERT_EQ(values.size(), static_cast<std::size_t>(n));
  for (int j = 1; j <= n; ++j) {
    float printed = std::stof(values[j - 1]);
    EXPECT_NEAR(printed, j, j * 1e-5) << "X(" << j << ") " << values[j - 1];
  }
}

// The solver on a table: random well-conditioned systems against a double
// precision elimination with partial pivoting.
TEST(RealSystemSolverTest, AgreesWithAnIndependentElimination) {
  std::mt19937 gen(12345);
  std::uniform_real_distribution<float> coef(-1.0f, 1.0f);
  for (int n : {3, 4, 7, 20}) {
    SCOPED_TRACE(n);
    RealSystemState s;
    s.N = static_cast<float>(n);
    CreateRealTable(s);
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1));
    for (int i = 1; i <= n; ++i) {
      for (int j = 0; j <= n; ++j) {
        float v = coef(gen) + (i == j ? static_cast<float>(n) : 0.0f);
        s.At(i, j) = v;
        m[i - 1][j == 0 ? n : j - 1] = v;
      }
    }
    TriangulariseByRotations(s);
    for (int i = 2; i <= n; ++i)
      for (int j = 1; j < i; ++j) EXPECT_NEAR(s.At(i, j), 0.0f, 1e-5f);
    BackSubstitute(s);

    for (int c = 0; c < n; ++c) {
      int p = c;
      for (int i = c + 1; i < n; ++i)
        if (std::fabs(m[i][c]) > std::fabs(m[p][c])) p = i;
      std::swap(m[c], m[p]);
      for (int i = c + 1; i < n; ++i) {
        double f = m[i][c] / m[c][c];
        for (int j = c; j <= n; ++j) m[i][j] -= f * m[c][j];
      }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
      double t = m[i][n];
      for (int j = i + 1; j < n; ++j) t -= m[i][j] * x[j];
      x[i] = t / m[i][i];
    }
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(s.At(0, j), x[j - 1], 1e-5) << "X(" << j << ")";
  }
}

// What the solver tells its recorder: for a singular system only the pivot
// at which the check before the rotations found it (nothing rotated), for a
// regular one the rotations and the unknowns and no singular pivot.
class TellingRecorder : public RealSystemRecorder {
 public:
  void Rotation(const RealSystemState&, int, int, bool) override { ++rotations; }
  void Unknown(const RealSystemState&, int) override { ++unknowns; }
  void SingularPivot(const ComplexSystem& s, int c, Ext m, Ext t, Ext b) override {
    ++singular;
    column = c;
    n = s.R;
    modulus = m;
    combined = t;
    bound = b;
  }
  int rotations = 0, unknowns = 0, singular = 0, column = 0, n = 0;
  Ext modulus = -1, combined = 0, bound = 0;
};

TEST(RealSystemSolverTest, TellsTheRecorderThePivotFoundSingular) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> rows;  // B, then the coefficients
    int column;                            // 0: solvable
  };
  const std::vector<Case> cases = {
      {"equal rows, scaled", {{3, 1, 2}, {6, 2, 4}}, 2},
      {"rank 2 (the pivot is noise, not 0)", {{1, 1, 2, 3}, {1, 4, 5, 6}, {2, 7, 8, 9}}, 3},
      {"0 * X = 5", {{5, 0}}, 1},
      {"a zero column first", {{1, 0, 1}, {2, 0, 3}}, 1},
      {"regular", {{1, 2, 1}, {3, 1, 4}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RealSystemState s;
    s.N = static_cast<float>(c.rows.size());
    CreateRealTable(s);
    for (int i = 1; i <= s.R; ++i)
      for (int j = 0; j <= s.R; ++j) s.At(i, j) = c.rows[i - 1][j];
    TellingRecorder told;
    s.Recorder = &told;
    const bool solved = SolveRealSystem(s);
    EXPECT_EQ(solved, c.column == 0);
    if (c.column == 0) {
      EXPECT_EQ(told.singular, 0);
      EXPECT_EQ(told.unknowns, s.R);
      continue;
    }
    EXPECT_EQ(told.singular, 1);
    EXPECT_EQ(told.column, c.column);
    EXPECT_EQ(told.n, s.R);
    EXPECT_EQ(told.rotations + told.unknowns, 0) << "the rotations ran for a singular system";
    EXPECT_GE(told.modulus, 0);
    EXPECT_LE(told.modulus, told.bound);
    EXPECT_EQ(told.bound, 4 * Ext(s.R) * 0x1p-24L * told.combined);
  }
}

// From 10 equations on, two subscripts run together unless they are parted:
// a_{1010} would read as a_{1,010} or a_{101,0} as well as a_{10,10}.
TEST(RealSystemStepsTest, SubscriptsFromTenOnArePartedByAComma) {
  RealSystemState s;
  s.N = 11;
  CreateRealTable(s);
  for (int i = 1; i <= s.R; ++i) {
    s.At(i, i) = 2;
    s.At(i, 0) = static_cast<float>(i);
  }
  RealSystemSteps steps(s, true);
  s.Recorder = &steps;
  ASSERT_TRUE(SolveRealSystem(s));
  std::vector<std::string> formulas;
  for (const Step& step : steps.ForUnknown(s, 1).steps) formulas.push_back(step.formula);
  EXPECT_NE(std::find(formulas.begin(), formulas.end(), "a_{99}"), formulas.end());
  EXPECT_NE(std::find(formulas.begin(), formulas.end(), "a_{10,10}"), formulas.end());
  EXPECT_EQ(std::find(formulas.begin(), formulas.end(), "a_{1010}"), formulas.end());
}

TEST(RealSystemSolverTest, TableHoldsSubscriptsZeroToN) {
  RealSystemState s;
  s.N = 127;
  CreateRealTable(s);
  EXPECT_EQ(s.R, 127);
  EXPECT_EQ(s.A.size(), 128u * 128u);
  for (float v : s.A) ASSERT_EQ(v, 0.0f);

  RealSystemState big;
  big.N = 128;
  try {
    CreateRealTable(big);
    ADD_FAILURE() << "no fault";
  } catch (const Fault& f) {
    EXPECT_EQ(f.kind, FaultKind::kSubscriptOutOfRange);
  }
}

}  // namespace
}  // namespace toecalc
