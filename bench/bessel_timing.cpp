// The time of one evaluation of operation 5's value: J_0 at |z| = 1, 20
// and 60 (real axis and 45 degrees), and the longest series, near the
// imaginary axis at |z| = 1000 (the value overflows) and on the real axis at
// 9999 (beyond its digits). Each is paired in the same run with the C++
// library's real Bessel function in double precision at the same modulus
// (std::cyl_bessel_j), so that the figure is also a ratio against something
// every machine has.
//   bessel_timing [repetitions]      (default 2000)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numbers/fault.h"
#include "shell/constants.h"
#include "special/bessel.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
double MicrosecondsPerCall(int repetitions, F&& f) {
  const auto start = Clock::now();
  for (int i = 0; i < repetitions; ++i) f();
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  return spent.count() / repetitions;
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (repetitions <= 0) return 2;
  const toecalc::Constants k = toecalc::MenuConstants();
  struct Case {
    float Z, A;
  } cases[] = {{1, 0}, {1, 45}, {20, 0}, {20, 45}, {60, 0}, {60, 45}, {1000, 89.99f}, {9999, 0}};
  volatile double sink = 0;
  std::printf("  %-16s %6s %14s %16s %7s\n", "argument", "terms", "J0 us/call",
              "cyl_bessel_j us", "ratio");
  for (const Case c : cases) {
    int terms = 0;
    bool overflow = false;
    const double ours = MicrosecondsPerCall(repetitions, [&] {
      try {
        toecalc::BesselState r;
        r.n = 0;
        r.Z = c.Z;
        r.A = r.AInput = c.A;
        toecalc::ComputeBessel(r, k);
        sink = sink + r.JRe;
        terms = r.terms;
      } catch (const toecalc::Fault&) {
        overflow = true;
      }
    });
    const double library = MicrosecondsPerCall(repetitions, [&] {
      sink = sink + std::cyl_bessel_j(0.0, static_cast<double>(c.Z) + sink * 0);
    });
    char argument[48];
    std::snprintf(argument, sizeof argument, "%g e^j%g%s", c.Z, c.A, overflow ? " (fault)" : "");
    std::printf("  %-16s %6d %14.2f %16.3f %7.1f\n", argument, terms, ours, library,
                ours / library);
  }
  return 0;
}
