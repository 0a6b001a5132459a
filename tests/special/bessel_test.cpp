// Operation 5: the value against the true Bessel function (a table of known
// values and a sweep against an independent series), then the screens and
// the fault stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/arith.h"
#include "numbers/fault.h"
#include "shell/constants.h"
#include "special/special_operations.h"
#include "special/bessel.h"
#include "support/error_summary.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunDialogWithInput;
using testing::RunResult;
using Cx = std::complex<long double>;

// J_n at modulus Z and angle A (degrees) as the dialog computes it for an
// argument typed in exponential form.
BesselState Evaluate(float n, float Z, float A, const Constants& k) {
  BesselState s;
  s.n = n;
  s.Z = Z;
  s.A = s.AInput = A;
  ComputeBessel(s, k);
  return s;
}

// J_n(z) by its power series in long double, many terms, principal branch
// of (z/2)^n: the reference the program is measured against.
Cx TrueJ(long double n, Cx z) {
  if (n < 0 && n == std::floor(n)) {
    const Cx j = TrueJ(-n, z);
    return std::fmod(-n, 2.0L) != 0 ? -j : j;
  }
  const Cx q = -z * z / 4.0L;
  Cx term = 1.0L / std::tgamma(n + 1);
  Cx sum = term;
  for (int k = 1; k < 300; ++k) {
    term *= q / (static_cast<long double>(k) * (n + k));
    sum += term;
  }
  if (n == 0) return sum;
  if (z == Cx(0)) return 0;
  return sum * std::pow(z / 2.0L, n);
}

// The argument the program works with: the typed angle (or the angle that
// RectToPolar found) is turned to radians with P, not with pi.
Cx ProgramArgument(float Z, float ADeg, const Constants& k) {
  const float radians = Store(Ext(ADeg) * k.P / 180);
  return std::polar(static_cast<long double>(Z), static_cast<long double>(radians));
}

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();
const long double kSqrt2OverPi = std::sqrt(2 / std::numbers::pi_v<long double>);

struct ValueCase {
  const char* name;
  float n;
  bool algebraic;  // x, y are Re(Z), Im(Z); otherwise Z and A in degrees
  float x, y;
  long double known_re = kNone, known_im = kNone;  // published value at the typed argument
};

const ValueCase kValueCases[] = {
    {"J0_of_1", 0, false, 1, 0, 0.7651977L, 0},
    {"J1_of_1", 1, false, 1, 0, 0.4400506L, 0},
    {"J0_of_2", 0, false, 2, 0, 0.2238908L, 0},
    {"J0_of_j_is_I0", 0, false, 1, 90, 1.2660659L, 0},
    {"J1_of_j_is_j_I1", 1, false, 1, 90, 0, 0.5651591L},
    {"J2_of_j_is_minus_I2", 2, false, 1, 90, -0.1357477L, 0},
    {"J_half_of_1", 0.5f, false, 1, 0, kSqrt2OverPi * std::sin(1.0L), 0},
    {"J_half_of_2_5", 0.5f, false, 2.5f, 0, kSqrt2OverPi / std::sqrt(2.5L) * std::sin(2.5L), 0},
    {"J_minus_half_of_1", -0.5f, false, 1, 0, kSqrt2OverPi * std::cos(1.0L), 0},
    // Gamma(-0.5) < 0: the modulus stays positive, the angle turns by 180.
    {"J_minus_3_halves_of_1", -1.5f, false, 1, 0,
     kSqrt2OverPi * (-std::cos(1.0L) - std::sin(1.0L)), 0},
    // The principal branch: J_1/2(-1) = e^(j pi/2) J_1/2(1).
    {"J_half_of_minus_1", 0.5f, true, -1, 0, 0, kSqrt2OverPi * std::sin(1.0L)},
    {"J_minus1_of_1", -1, false, 1, 0, -0.4400506L, 0},
    {"J_minus2_of_j", -2, false, 1, 90, -0.1357477L, 0},
    {"J_minus1_of_j", -1, false, 1, 90, 0, -0.5651591L},
    {"J0_of_minus_1_algebraic", 0, true, -1, 0, 0.7651977L, 0},
    {"J1_of_1_plus_j", 1, true, 1, 1, 0.6141603L, 0.3650280L},
    {"J0_at_2_minus_45", 0, false, 2, -45, 0.7517373L, 0.9722916L},
    {"J0_at_1_30", 0, false, 1, 30, 0.8676181L, -0.2029805L},
    {"J1_at_2_30", 1, false, 2, 30},
    {"J0_at_3_120", 0, false, 3, 120},
    {"J2_at_1_5_minus_60", 2, false, 1.5f, -60},
    {"J_half_at_2_120", 0.5f, false, 2, 120},
    {"J_minus1_at_2_5_minus_60", -1, false, 2.5f, -60},
    {"J3_at_4_150", 3, false, 4, 150},
    // An angle near 90 is used as it is, not rounded to 90.
    {"J1_near_imaginary_axis", 1, true, 0.001f, 1},
    {"J_minus_half_third_quadrant", -0.5f, true, -1, -1},
};

class BesselValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(BesselValues, AgreeWithTheTrueFunction) {
  const ValueCase& c = GetParam();
  const Constants k = MenuConstants();
  float Z = c.x, A = c.y;
  if (c.algebraic) {
    const BesselArgument arg = BesselArgumentFromRect(c.x, c.y, k);
    Z = arg.Z;
    A = arg.A;
  }
  const BesselState r = Evaluate(c.n, Z, A, k);
  const Cx got(r.JRe, r.JIm);
  const Cx ref = TrueJ(c.n, ProgramArgument(Z, A, k));
  const long double tol = 1E-5L * std::max(1.0L, std::abs(ref));
  EXPECT_LE(std::abs(got - ref), tol) << "got " << got << " reference " << ref;
  if (!std::isnan(c.known_re)) {
    const Cx known(c.known_re, c.known_im);
    EXPECT_LE(std::abs(got - known), tol) << "got " << got << " known " << known;
  }
  // The exponential form shows the same number, with a modulus >= 0.
  EXPECT_GE(r.JMod, 0);
  const long double arg = r.JArgDeg * std::numbers::pi_v<long double> / 180;
  EXPECT_LE(std::abs(std::polar(static_cast<long double>(r.JMod), arg) - got), tol)
      << r.JMod << " at " << r.JArgDeg;
  // A real argument gives an exactly real value and a whole angle.
  if (!c.algebraic && c.y == 0) {
    EXPECT_EQ(r.JIm, 0);
    EXPECT_EQ(r.JArgDeg, std::nearbyint(r.JArgDeg));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BesselValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Against the independent long double series up to |z| = 5: within 1E-6
// of max(1, |J|) for whole, fractional and negative orders.
TEST(BesselValue, SweepUpToModulus5) {
  const Constants k = MenuConstants();
  for (float n : {0.0f, 1.0f, 2.0f, 3.0f, -1.0f, -2.0f, 0.5f, 1.5f, -0.5f, -1.5f}) {
    for (float Z : {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
      for (float A : {0.0f, 30.0f, 60.0f, 90.0f, 120.0f, 150.0f, 180.0f, -30.0f, -90.0f, -135.0f}) {
        const BesselState r = Evaluate(n, Z, A, k);
        const Cx ref = TrueJ(n, ProgramArgument(Z, A, k));
        EXPECT_LE(std::abs(Cx(r.JRe, r.JIm) - ref), 1E-6L * std::max(1.0L, std::abs(ref)))
            << "n=" << n << " Z=" << Z << " A=" << A;
        // The angle by whole turns to the side of the value.
        if (r.JRe >= 0) {
          EXPECT_TRUE(r.JArgDeg > -180 && r.JArgDeg <= 180) << r.JArgDeg;
        } else {
          EXPECT_TRUE(r.JArgDeg >= 0 && r.JArgDeg < 360) << r.JArgDeg;
        }
      }
    }
  }
}

// A negative modulus with an order that is not whole is the point |Z| at
// A + 180 degrees (reduced as a typed angle); a whole order keeps -|Z| at A.
TEST(BesselValue, NegativeModulusIsTheOppositePoint) {
  const Constants k = MenuConstants();
  const struct {
    float n, Z, A;
  } cases[] = {{0.5f, -2, 0},    {2.5f, -10, 30}, {-1.5f, -5, -60}, {1.3f, -3, 200},
               {0.25f, -1, -170}, {2, -3, 40},    {-1, -2, 0}};
  for (const auto& c : cases) {
    const bool whole = c.n == std::floor(c.n);
    const BesselState r = Evaluate(c.n, c.Z, c.A, k);
    const Cx ref = whole ? TrueJ(c.n, ProgramArgument(c.Z, c.A, k))
                         : TrueJ(c.n, ProgramArgument(-c.Z, ReduceDegrees(c.A + 180), k));
    EXPECT_LE(std::abs(Cx(r.JRe, r.JIm) - ref), 1E-6L * std::max(1.0L, std::abs(ref)))
        << "n=" << c.n << " Z=" << c.Z << " A=" << c.A << ": " << Cx(r.JRe, r.JIm) << " vs "
        << ref;
  }
}

// At a negative real point typed algebraically the power of the argument
// turns by a whole number of quarter turns: for a half-integer order the
// real part is exactly 0, for a whole order the imaginary part.
TEST(BesselValue, NegativeRealPointKeepsItsZeroPart) {
  const Constants k = MenuConstants();
  for (const float n : {0.5f, 1.5f, 2.5f, -0.5f, -1.5f, 1.0f, 2.0f, -3.0f}) {
    for (const float x : {-4.0f, -0.3f, -12.0f}) {
      BesselState s;
      s.n = n;
      SetBesselPoint(s, x, 0, k);
      s.AInput = s.A;
      ComputeBessel(s, k);
      const Cx ref = TrueJ(n, Cx(x, 0));
      SCOPED_TRACE(::testing::Message() << "n=" << n << " x=" << x);
      EXPECT_LE(std::abs(Cx(s.JRe, s.JIm) - ref), 1E-6L * std::max(1.0L, std::abs(ref)));
      if (n == std::floor(n)) {
        EXPECT_EQ(s.JIm, 0);
        EXPECT_TRUE(s.JArgDeg == 0 || s.JArgDeg == 180) << s.JArgDeg;
      } else {
        EXPECT_EQ(s.JRe, 0);
        EXPECT_FALSE(std::signbit(s.JRe));
        // The imaginary axis: 90 or -90 as P gives it, on its own side.
        EXPECT_NEAR(std::fabs(s.JArgDeg), 90, 1E-4) << s.JArgDeg;
        EXPECT_EQ(s.JArgDeg < 0, s.JIm < 0);
      }
    }
  }
}

// The reference itself against the library's Bessel function on the real axis.
TEST(BesselValue, ReferenceMatchesLibraryOnTheRealAxis) {
  for (double n : {0.0, 1.0, 2.5, 4.0}) {
    for (double x : {0.5, 3.0, 9.0, 20.0}) {
      EXPECT_NEAR(static_cast<double>(TrueJ(n, Cx(x)).real()), std::cyl_bessel_j(n, x), 1E-12)
          << n << " " << x;
    }
  }
}

// The table of tests/special/bessel_reference.py: J_n to 25 digits by an
// independent method (mpmath) at the argument the program uses.
enum Outcome { kValue, kOverflow, kValueOrBeyondDigits, kOverflowOrBeyondDigits };

struct ReferenceCase {
  float n;
  bool algebraic;  // x, y are Re(Z), Im(Z); otherwise Z and A in degrees
  float x, y;
  float Z, A, theta;  // the program's modulus, angle (degrees) and radians
  Outcome outcome;    // beyond |z| = 60 or |n| = 50 also "Illegal function call"
  long double re, im;
};

const ReferenceCase kReference[] = {
#include "special/bessel_reference.inc"
};

std::string Describe(const ReferenceCase& c) {
  std::ostringstream out;
  out << "J(" << c.n << ") at " << (c.algebraic ? "Re, Im " : "Z, A ") << c.x << ", " << c.y;
  return out.str();
}

// Every value within 1E-6 of max(1, |J|), its exponential form the same
// number with the angle in (-90, 270] degrees, or the fault the table names.
TEST(BesselValue, AgreesWithTheReferenceTable) {
  const Constants k = MenuConstants();
  std::vector<long double> errors;
  for (const ReferenceCase& c : kReference) {
    SCOPED_TRACE(Describe(c));
    BesselState s;
    s.n = c.n;
    s.Z = c.x;
    s.A = c.y;
    if (c.algebraic) SetBesselPoint(s, c.x, c.y, k);
    ASSERT_EQ(s.Z, c.Z);
    ASSERT_EQ(s.A, c.A);
    s.AInput = s.A;
    const bool may_refuse = c.outcome == kValueOrBeyondDigits || c.outcome == kOverflowOrBeyondDigits;
    const bool overflows = c.outcome == kOverflow || c.outcome == kOverflowOrBeyondDigits;
    try {
      ComputeBessel(s, k);
    } catch (const Fault& f) {
      if (f.kind == FaultKind::kIllegalFunctionCall && may_refuse) continue;
      EXPECT_TRUE(overflows && f.kind == FaultKind::kOverflow) << FaultMessage(f.kind);
      continue;
    }
    ASSERT_FALSE(overflows) << "no fault, J = " << s.JRe << " + j " << s.JIm;
    ASSERT_EQ(s.A, c.theta);
    const Cx ref(c.re, c.im);
    const Cx got(s.JRe, s.JIm);
    const long double tol = 1E-6L * std::max(1.0L, std::abs(ref));
    errors.push_back(std::abs(got - ref) / std::max(1.0L, std::abs(ref)));
    EXPECT_LE(std::abs(got - ref), tol) << "got " << got << " reference " << ref;
    EXPECT_GE(s.JMod, 0);
    // The angle by whole turns to the side of the value.
    if (s.JRe >= 0) {
      EXPECT_TRUE(s.JArgDeg > -180 && s.JArgDeg <= 180) << s.JArgDeg;
    } else {
      EXPECT_TRUE(s.JArgDeg >= 0 && s.JArgDeg < 360) << s.JArgDeg;
    }
    // A real argument has a real value.
    if (c.algebraic && c.y == 0 && c.n == std::floor(c.n)) {
      EXPECT_EQ(s.JIm, 0);
    }
    // Degrees through P: 180 / P exceeds 180 / pi by 8.5E-7 of the angle.
    const long double angle = s.JArgDeg * std::numbers::pi_v<long double> / 180;
    EXPECT_LE(std::abs(std::polar(static_cast<long double>(s.JMod), angle) - got),
              tol + 8.5E-7L * std::fabs(angle) * s.JMod)
        << s.JMod << " at " << s.JArgDeg;
  }
  testing::RecordErrorSpread("error_of_max_1_J", errors);
}

// Next to an axis the small part of J keeps its digits (each part within
// 1E-6 of itself; values by mpmath, 50 digits): a whole order turns by the
// exact power of the nearest axis, not by n times an angle near it.
TEST(BesselValue, SmallPartsNextToTheAxesKeepTheirDigits) {
  const Constants k = MenuConstants();
  const struct {
    float n, re, im;
    long double want_re, want_im;
  } cases[] = {
      {124, -68.67f, 5.4553e-17f, 9.69716626958e-22L, -7.97075588196e-38L},
      {66, 1e-45f, 107, -2.71418292521e+36L, 4.45585637361e-9L},
      {2, -8.2650e-18f, -2, -0.688948447699L, 7.45245475859e-18L},
      {0, -60, 1e-30f, -0.0914718040891L, 4.65983839059e-32L},
      {3, 1e-20f, -5, -1.13069245063e-19L, 10.3311501692L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "J(" << c.n << ") at " << c.re << " + j" << c.im);
    BesselState s;
    s.n = c.n;
    SetBesselPoint(s, c.re, c.im, k);
    s.AInput = s.A;
    ComputeBessel(s, k);
    EXPECT_NEAR(s.JRe, c.want_re, 1E-6L * std::fabs(c.want_re));
    EXPECT_NEAR(s.JIm, c.want_im, 1E-6L * std::fabs(c.want_im));
  }
}

// --- The screens ---------------------------------------------------------

const std::string kTitle = "           ВЫЧИСЛЕНИЕ ФУНКЦИЙ БЕССЕЛЯ ПЕРВОГО РОДА С КОМПЛЕКСНЫМ АРГУМЕНТОМ";
const std::string kHeading = "             ВВЕДИТЕ ИСХОДНЫЕ ДАННЫЕ :";
const std::string kOrderPrompt = "             ПОРЯДОК ФУНКЦИИ  БЕССЕЛЯ :  = ";
const std::string kHint1 = "       Если комплексный аpгумент задан в ПОКАЗАТЕЛЬНОЙ фоpме -";
const std::string kHint2 = "                                            введите КОД = 1,";
const std::string kHint3 = "                                  если в АЛГЕБРАИЧЕСКОЙ  -  КОД = 2.";
const std::string kCodePrompt = "                         КОД = ";
const std::string kZPrompt = "                             МОДУЛЬ АРГУМЕНТА   Z = ";
const std::string kAPrompt = "                  УГОЛ АРГУМЕНТА (В ГРАД.)   A = ";
const std::string kRePrompt = "                  ВЕЩЕСТВЕННАЯ ЧАСТЬ АРГУМЕНТА  Re(Z) = ";
const std::string kImPrompt = "                       МНИМАЯ ЧАСТЬ АРГУМЕНТА  Im(Z)  = ";
const std::string kResultTitle = "                       Р Е З У Л Ь Т А Т   В Ы Ч И С Л Е Н И Й";

RunResult RunOp5(const std::string& input) { return RunDialogWithInput(input, BesselDialog); }

TEST(BesselDialog, InputScreen) {
  const RunResult r = RunOp5("0\n1\n1\n0\n\n");
  ASSERT_EQ(r.status, 0);
  // The second hint does not fit behind the first and starts a new row.
  const std::vector<std::string> expected = {
      "", "", "", kTitle, "", "", "", kHeading, "", kOrderPrompt + "? 0", "", "",
      kHint1, kHint2, kHint3, "", kCodePrompt + "? 1", "", kZPrompt + "? 1", kAPrompt + "? 0",
      "\f"};
  ASSERT_GE(r.rows.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(r.rows.begin(), r.rows.begin() + expected.size()), expected);
}

struct ScreenCase {
  const char* name;
  std::string input;                // order, code, the two numbers
  std::vector<std::string> result;  // the rows after the three blank rows
};

// The space row before the second form, as the transcript shows it.
const std::string kSpaceRow = "";

const ScreenCase kScreenCases[] = {
    // Real argument: JIm is 0, the second form with its space row.
    {"J0_of_1", "0\n1\n1\n0\n",
     {kSpaceRow, "             J( 0 ) =  .7651977  e ^ j  0  =  .7651977  - j  0"}},
    {"J1_of_1_plus_j", "1\n2\n1\n1\n",
     {"              J( 1 ) =  .7144497  e ^j  30.72528   =  .6141604  + j  .365028"}},
    {"J0_at_1_30", "0\n1\n1\n30\n",
     {kSpaceRow, "             J( 0 ) =  .8910455  e ^ j -13.16761  =  .867618  - j  .2029804"}},
    // J2(j) = -I2(1): modulus at 180 degrees; P leaves a tiny imaginary part,
    // whose number moves to the next row by the line-fitting rule.
    {"J2_of_j", "2\n1\n1\n90\n",
     {"              J( 2 ) =  .1357477  e ^j  179.9998   = -.1357477  + j", " 3.722455E-07"}},
    // The label shows the order as typed; J-1(2) = -J1(2).
    {"J_minus1_of_2", "-1\n1\n2\n0\n",
     {kSpaceRow, "             J(-1 ) =  .5767248  e ^ j  180  = -.5767248  - j  0"}},
    {"J1_of_0", "1\n1\n0\n0\n", {kSpaceRow, "             J( 1 ) =  0  e ^ j  0  =  0  - j  0"}},
    {"J_minus2_of_0", "-2\n1\n0\n0\n", {kSpaceRow, "             J(-2 ) =  0  e ^ j  0  =  0  - j  0"}},
    // The typed point is the argument: J0(-1) is real.
    {"J0_of_minus_1_algebraic", "0\n2\n-1\n0\n",
     {kSpaceRow, "             J( 0 ) =  .7651977  e ^ j  0  =  .7651977  - j  0"}},
    // Orders from 35 and arguments from about 24 up are ordinary numbers.
    {"J0_of_30", "0\n1\n30\n0\n",
     {kSpaceRow, "             J( 0 ) =  8.636799E-02  e ^ j  180  = -8.636799E-02  - j  0"}},
    {"J40_of_30", "40\n1\n30\n0\n",
     {kSpaceRow, "             J( 40 ) =  3.612024E-04  e ^ j  0  =  3.612024E-04  - j  0"}},
    // J35(1), about 2.8E-51, is below the single range: 0.
    {"J35_of_1", "35\n1\n1\n0\n",
     {kSpaceRow, "             J( 35 ) =  0  e ^ j  0  =  0  - j  0"}},
    // The angle stays in the range of every angle shown.
    {"J10_at_1_180", "10\n1\n1\n180\n",
     {kSpaceRow,
      "             J( 10 ) =  2.630615E-10  e ^ j -1.445938E-03  =  2.630615E-10  - j",
      " 6.638716E-15"}},
    // A negative modulus with a fractional order: the point 2 at 180 degrees
    // (through P, a hair above the negative real axis), not a fault.
    {"J_half_at_minus_2", "0.5\n1\n-2\n0\n",
     {"              J( .5 ) =  .5130162  e ^j  90.00012   = -1.840743E-06  + j",
      " .5130162"}},
    // The negative real point itself, typed algebraically: a real part of
    // exactly 0 and the angle of the negative imaginary axis.
    {"J_half_at_minus_4_algebraic", "0.5\n2\n-4\n0\n",
     {kSpaceRow, "             J( .5 ) =  .3019205  e ^ j -89.99999  =  0  - j  .3019205"}},
};

class BesselScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(BesselScreens, ResultRows) {
  const ScreenCase& c = GetParam();
  const RunResult r = RunOp5(c.input + "\n");
  ASSERT_EQ(r.status, 0);
  auto title = std::find(r.rows.begin(), r.rows.end(), kResultTitle);
  ASSERT_NE(title, r.rows.end());
  ASSERT_EQ(std::vector<std::string>(title - 4, title), std::vector<std::string>(4, ""));
  std::vector<std::string> expected = {"", "", ""};
  expected.insert(expected.end(), c.result.begin(), c.result.end());
  expected.insert(expected.end(), {"", ""});
  ASSERT_GE(r.rows.end() - title, static_cast<long>(expected.size() + 1));
  EXPECT_EQ(std::vector<std::string>(title + 1, title + 1 + expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BesselScreens, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BesselDialog, FormCodesOtherThanOneAreAlgebraic) {
  for (const char* code : {"0", "2", "7", "-1"}) {
    const RunResult r = RunOp5(std::string("0\n") + code + "\n1\n1\n\n");
    EXPECT_EQ(r.status, 0) << code;
    EXPECT_EQ(RowsContaining(r, kRePrompt).size(), 1u) << code;
    EXPECT_EQ(RowsContaining(r, kImPrompt).size(), 1u) << code;
    EXPECT_TRUE(RowsContaining(r, kZPrompt).empty()) << code;
  }
}

TEST(BesselDialog, FaultStops) {
  struct Case {
    const char* name;
    std::string input;
    const char* message;
  } cases[] = {
      // J0(100 j) = I0(100), about 1.07E+42, and J-49.5(0.5), about 1E+92:
      // beyond the single range.
      {"value_beyond_singles", "0\n1\n100\n90\n", "Overflow in module"},
      {"negative_order_beyond_singles", "-49.5\n1\n0.5\n0\n", "Overflow in module"},
      // The series cannot give J0(80) to its digits (its terms reach 1E+33),
      // nor anything beyond |z| = 10000.
      {"beyond_digits_on_the_real_axis", "0\n1\n80\n0\n", "Illegal function call in module"},
      {"beyond_the_largest_modulus", "0\n1\n20000\n90\n", "Illegal function call in module"},
      {"zero_to_negative_fractional_power", "-0.5\n1\n0\n0\n", "Illegal function call in module"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunOp5(c.input);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.fault.rfind(c.message, 0), 0u) << c.name << ": " << r.fault;
    EXPECT_TRUE(RowsContaining(r, kResultTitle).empty()) << c.name;
  }
}

}  // namespace
}  // namespace toecalc
