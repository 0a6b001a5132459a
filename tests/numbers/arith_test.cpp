// The checked operations raise exactly the faults of the fault table, and
// only where a value is stored is the float range enforced.
#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>

#include "numbers/arith.h"

namespace toecalc {
namespace {

std::optional<FaultKind> FaultOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const Fault& f) {
    return f.kind;
  }
  return std::nullopt;
}

struct FaultCase {
  const char* name;
  std::function<void()> step;
  std::optional<FaultKind> want;
};

TEST(ArithTest, FaultTable) {
  using K = FaultKind;
  const FaultCase cases[] = {
      {"1/0", [] { Div(1, 0); }, K::kDivisionByZero},
      {"-1/0", [] { Div(-1, 0); }, K::kDivisionByZero},
      {"0/0", [] { Div(0, 0); }, K::kOverflow},
      {"0/-0", [] { Div(0, -0.0L); }, K::kOverflow},
      {"store 3.5e38", [] { Store(3.5e38L); }, K::kOverflow},
      {"store -1e39", [] { Store(-1e39L); }, K::kOverflow},
      {"store FLT_MAX", [] { Store(FLT_MAX); }, std::nullopt},
      {"store 1e-50 underflows silently", [] { Store(1e-50L); }, std::nullopt},
      {"sqrt(-1)", [] { Sqrt(-1); }, K::kIllegalFunctionCall},
      {"sqrt(-0)", [] { Sqrt(-0.0L); }, std::nullopt},
      {"(-8)^(1/3)", [] { Pow(-8, 1.0L / 3); }, K::kIllegalFunctionCall},
      {"(-2)^3", [] { Pow(-2, 3); }, std::nullopt},
      {"0^-1", [] { Pow(0, -1); }, K::kIllegalFunctionCall},
      {"0^0", [] { Pow(0, 0); }, std::nullopt},
      {"10^50 unstored", [] { Pow(10, 50); }, std::nullopt},
      {"store 10^50", [] { Store(Pow(10, 50)); }, K::kOverflow},
      {"store e^89", [] { Store(Exp(89)); }, K::kOverflow},
      {"cos(2^31)", [] { Cos(2147483648.0L); }, std::nullopt},
      {"cos(2^31+256)", [] { Cos(2147483904.0L); }, K::kIllegalFunctionCall},
      {"sin(-3e9)", [] { Sin(-3e9L); }, K::kIllegalFunctionCall},
      {"whole 32767.4", [] { ToWhole(32767.4L); }, std::nullopt},
      {"whole 32767.5", [] { ToWhole(32767.5L); }, K::kOverflow},
      {"whole -32768.5", [] { ToWhole(-32768.5L); }, std::nullopt},
      {"whole -32769", [] { ToWhole(-32769); }, K::kOverflow},
      {"array 0..127 squared", [] { CheckArray(0, 127, 2, 4); }, std::nullopt},
      {"array 0..128 squared", [] { CheckArray(0, 128, 2, 4); }, K::kSubscriptOutOfRange},
      {"array 0..-1", [] { CheckArray(0, -1, 1, 4); }, K::kSubscriptOutOfRange},
  };
  for (const FaultCase& c : cases) {
    EXPECT_EQ(FaultOf(c.step), c.want) << c.name;
  }
}

TEST(ArithTest, WholeNumberConversionRoundsHalfToEven) {
  const struct {
    long double in;
    int want;
  } cases[] = {{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {2.4999L, 2}, {127.5L, 128}, {-32768.5L, -32768}};
  for (const auto& c : cases) EXPECT_EQ(ToWhole(c.in), c.want) << double(c.in);
}

TEST(ArithTest, StoreRoundsToNearestFloat) {
  EXPECT_EQ(Store(0.1L), 0.1f);
  EXPECT_EQ(Store(Ext(1) + Ext(1) / (1 << 24)), 1.0f);  // tie goes to even
  EXPECT_EQ(Store(-0.0L), 0.0f);
  EXPECT_TRUE(std::signbit(Store(-0.0L)));
}

TEST(ArithTest, FaultAddressIsFourHexDigitsColonFourHexDigits) {
  try {
    Div(1, 0);
    FAIL();
  } catch (const Fault& f) {
    const std::string addr = FaultAddress(f);
    ASSERT_EQ(addr.size(), 9u);
    EXPECT_EQ(addr[4], ':');
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_TRUE(std::isxdigit(addr[i]) && !std::islower(addr[i])) << addr;
  }
}

// The address comes from the source file's name relative to the source
// tree, so a build from any checkout, in any folder, shows the same one.
TEST(ArithTest, FaultAddressDoesNotDependOnTheCheckout) {
  EXPECT_STREQ(Where::current().file_name(), "tests/numbers/arith_test.cpp");
  try {
    Div(1, 0);
    FAIL();
  } catch (const Fault& f) {
    EXPECT_EQ(FaultAddress(f).substr(0, 5), "CB85:");  // this file, relative
  }
}

// A typed angle from 360 degrees on in magnitude is its exact remainder
// modulo 360 (the remainders of these singles, by Python's math.fmod);
// a smaller one is kept to the bit.
TEST(ArithTest, ReduceDegrees) {
  const struct {
    float typed, used;
  } cases[] = {{0, 0},           {359.9f, 359.9f},       {-359.9f, -359.9f},
               {360, 0},         {720, 0},               {-725, -5},
               {3600.5f, 0.5f},  {1E9f, 280},            {1E5f, 280},
               {-1E5f, -280},    {1E8f, 280},            {3E38f, 152},
               {-2.5E12f, -352}, {1e-30f, 1e-30f}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReduceDegrees(c.typed), c.used) << c.typed;
  }
  EXPECT_TRUE(std::signbit(ReduceDegrees(-360)));
}

// The stored single where it holds the squared modulus, else the extended
// value; 0 only for 0 + j0.
TEST(ArithTest, DivisorSquare) {
  const struct {
    float re, im;
    bool stored;
  } cases[] = {{1, 1, true},        {3, -4, true},      {1.09E-19f, 0, true},
               {1E-19f, 0, false},  {0, 1E-24f, false}, {1E-45f, 0, false},
               {2E19f, 0, false},   {1E19f, 1E19f, true}, {1.5E19f, 1.5E19f, false}, {-3E38f, 1E38f, false}};
  for (const auto& c : cases) {
    const Ext exact = Ext(c.re) * c.re + Ext(c.im) * c.im;
    const Ext want = c.stored ? Ext(static_cast<float>(exact)) : exact;
    EXPECT_EQ(DivisorSquare(c.re, c.im), want) << c.re << " + j" << c.im;
  }
  EXPECT_EQ(DivisorSquare(0, 0), 0);
}

}  // namespace
}  // namespace toecalc
