/*
 * Turns the computed numbers of operations 6 and 7 into result records. The shared builders take
 * the name and the values, then the texts whose layout is particular to these operations are set
 * over them.
 */
#include "circuits/circuit_results.h"

#include <cmath>

namespace toecalc {

namespace {
constexpr int kEquivalentBranch = 7;
}  // namespace

ResultRecord DeltaStarResult(const PolarState& p, float index, bool delta_side, float pair) {
  ResultText name;
  name.Text("Z(").Free(index);
  if (delta_side) name.Free(pair);
  // The separator carries the sign, so a negative part is passed as its absolute value: -2.5
  // becomes " - j " and 2.5. Zero takes the plus.
  const bool negative = p.RectIm < 0;
  ResultRecord r = ComplexResult(6, name.Text(")").Name(), p.RectRe, p.RectIm, p.PolarMod,
                                 p.PolarArgDeg);
  r.algebraic = AlgebraicText("####.###", p.RectRe, negative ? " - j " : " + j ",
                              negative ? std::fabs(p.RectIm) : p.RectIm);
  r.exponential = ResultText()
                      .Picture("####.###", p.PolarMod)
                      .Text(" e ^j ")
                      .Picture("####.##", p.PolarArgDeg)
                      .Trimmed();
  return r;
}

ResultRecord EquivalentEmfResult(float re, float im, float modulus, float angle_deg) {
  ResultRecord r = ComplexResult(kEquivalentBranch, "Eэ", re, im, modulus, angle_deg);
  r.exponential = ResultText()
                      .Picture("####.###", modulus)
                      .Text(" e^j")
                      .Picture("####.##", angle_deg)
                      .Trimmed();
  return r;
}

ResultRecord EquivalentImpedanceResult(float r_eq, float x_eq) {
  const bool negative = x_eq < 0;
  // Built from the two parts alone, so only the algebraic text is set below.
  ResultRecord r = PartsResult(kEquivalentBranch, "Zэ", r_eq, x_eq);
  r.algebraic = AlgebraicText("#####.###", r_eq, negative ? " - j " : " + j ",
                              negative ? std::fabs(x_eq) : x_eq);
  return r;
}

}  // namespace toecalc
