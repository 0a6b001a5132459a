/*
 * Builds the worked solution of operations 6 and 7 as groups of steps: a caption, a formula in
 * TeX, the same formula with its numbers, and the value. The circuit values are read from the
 * dialog's state, not computed again here, so these functions must run after the computation.
 * Operation 6 gets one group for each result; operation 7 gets one for Eэ, which also explains the
 * sums, and a short one for Zэ that relies on them. A step with an empty caption continues the
 * captioned one above it.
 */
#include "circuits/circuit_steps.h"

#include <string>

#include "circuits/circuits_texts.h"
#include "complex/polar_steps.h"
#include "numbers/formats.h"
#include "console/result_row.h"

namespace toecalc {

namespace caption = circuits_texts::steps;

namespace {

// StarToDelta, the direction asked for, is in delta_star.h.

// The slots' names in input order, as the screens write them.
constexpr const char* kDeltaNames[3] = {"12", "23", "31"};
constexpr const char* kStarNames[3] = {"1", "2", "3"};

// Shows how each typed modulus and angle became R and X. It adds nothing when the slots were typed
// as parts.
void TypedSlots(StepGroup& g, const DeltaStarState& s, const Constants& k) {
  const char* const* names = StarToDelta(s) ? kStarNames : kDeltaNames;
  if (s.FormCode <= 1) return;  // typed as R and X: nothing to convert
  const float mods[3] = {s.ExpMod1, s.ExpMod2, s.ExpMod3};
  const float args[3] = {s.ExpArg1, s.ExpArg2, s.ExpArg3};
  // For a star the typed impedances are taken from Rays, because Imp1 to Imp3 hold the rays'
  // admittances by then, as Admittances reads them. For a delta Imp1 to Imp3 are the sides
  // themselves.
  const std::array<Slot, 3> slots =
      StarToDelta(s) ? s.Rays : std::array<Slot, 3>{s.Imp1, s.Imp2, s.Imp3};
  g.Note(caption::kDegFactor);
  AddDegFactor(g, k);
  for (int n = 0; n < 3; ++n) {
    const std::string i = names[n];
    AddPolarInput(g, caption::kSlotParts, "R_{" + i + "}", "X_{" + i + "}", "Z_{" + i + "}",
                  "A_{" + i + "}", mods[n], args[n], slots[n].Re, slots[n].Im, k);
  }
}

// Inverts each ray by Y = 1 / Z = (R - jX) / D with D = R^2 + X^2. For Z = 3 + j4, D is 25 and Y
// is 0.12 - j0.16.
void Admittances(StepGroup& g, const DeltaStarState& s) {
  g.Note(caption::kRaysToAdmittances);
  const Ext d[3] = {s.D1, s.D2, s.D3};
  const Slot y[3] = {s.Imp1, s.Imp2, s.Imp3};
  for (int n = 0; n < 3; ++n) {
    const std::string i = kStarNames[n];
    const Slot& z = s.Rays[n];
    g.Add(caption::kRayAdmittance, "D_{" + i + "} = R_{" + i + "}^{2} + X_{" + i + "}^{2}",
          OperandValue(z.Re) + "^{2} + " + OperandValue(z.Im) + "^{2}", StepValue(d[n]));
    g.Add("", "\\operatorname{Re} Y_{" + i + "} = \\frac{R_{" + i + "}}{D_{" + i + "}}",
          FracTex(StepValue(z.Re), StepValue(d[n])), StepValue(y[n].Re));
    // The formula writes the minus before the fraction and puts in X itself, while y[n].Im already
    // has its sign: X = 4 and D = 25 give -0.16.
    g.Add("", "\\operatorname{Im} Y_{" + i + "} = -\\frac{X_{" + i + "}}{D_{" + i + "}}",
          "-" + FracTex(OperandValue(z.Im), StepValue(d[n])), StepValue(y[n].Im));
  }
}

// Which slots a, b, c the result was formed from, by its number.
struct Roles {
  // The result is a b / (a + b + c): a and b are multiplied, and c enters only the sum. The names
  // are TeX, ready to be put into a formula.
  const char* result;
  const char* a;
  const char* b;
  const char* c;
};
// A ray is the product of the two sides that meet at its node over the sum of all three. With
// three sides of 30 each ray is 30 * 30 / 90 = 10. The rows follow the result number, 1 to 3.
constexpr Roles kStarRoles[3] = {{"Z_{1}", "Z_{31}", "Z_{12}", "Z_{23}"},
                                 {"Z_{2}", "Z_{12}", "Z_{23}", "Z_{31}"},
                                 {"Z_{3}", "Z_{23}", "Z_{31}", "Z_{12}"}};
// The same shape holds from star to delta once the rays are admittances: Y12 = Y1 Y2 / (Y1 + Y2 +
// Y3). So one function can explain both directions.
constexpr Roles kDeltaRoles[3] = {{"Y_{12}", "Y_{1}", "Y_{2}", "Y_{3}"},
                                  {"Y_{23}", "Y_{2}", "Y_{3}", "Y_{1}"},
                                  {"Y_{31}", "Y_{3}", "Y_{1}", "Y_{2}"}};

// Explains one result in either direction. The roles give only the names; the numbers come from
// s.Work, so the roles row and the work must belong to the same result.
void ProductOverSum(StepGroup& g, const DeltaStarState& s, const Roles& r,
                    std::string_view picture, float re, float im) {
  const ProductOverSumWork& w = s.Work;
  // Only ties the letters a, b and c to this result's slots, so it has no numbers. The steps below
  // use these letters.
  g.Add(caption::kProductOverSum,
        std::string(r.result) + " = \\frac{" + r.a + " " + r.b + "}{" + r.a + " + " + r.b +
            " + " + r.c + "}, \\quad a = " + r.a + ", b = " + r.b + ", c = " + r.c,
        "", "");
  g.Add(caption::kProduct, "P_{r} = a_{r} b_{r} - a_{i} b_{i}",
        ProductTex(w.a.Re, w.b.Re) + " - " + ProductTex(w.a.Im, w.b.Im), StepValue(w.ProdRe));
  g.Add("", "P_{i} = a_{i} b_{r} + a_{r} b_{i}",
        ProductTex(w.a.Im, w.b.Re) + " + " + ProductTex(w.a.Re, w.b.Im), StepValue(w.ProdIm));
  g.Add(caption::kSum, "S_{r} = a_{r} + b_{r} + c_{r}",
        OperandValue(w.a.Re) + " + " + OperandValue(w.b.Re) + " + " + OperandValue(w.c.Re), StepValue(w.TotRe));
  g.Add("", "S_{i} = a_{i} + b_{i} + c_{i}", OperandValue(w.a.Im) + " + " + OperandValue(w.b.Im) + " + " + OperandValue(w.c.Im),
        StepValue(w.TotIm));
  // Q is the squared modulus of the sum, the real denominator left after multiplying by the
  // conjugate of S. For P = 3 + j4 and S = 1 + j2, Q is 5 and the quotient is (3 + 8) / 5 = 2.2
  // and (4 - 6) / 5 = -0.4.
  g.Add(caption::kSumSquare, "Q = S_{r}^{2} + S_{i}^{2}",
        OperandValue(w.TotRe) + "^{2} + " + OperandValue(w.TotIm) + "^{2}", StepValue(w.Q));
  const std::string q = StepValue(w.Q);
  const std::string name = r.result;
  g.Add(caption::kQuotient, "\\operatorname{Re} " + name + " = \\frac{P_{r} S_{r} + P_{i} S_{i}}{Q}",
        FracTex(ProductTex(w.ProdRe, w.TotRe) + " + " + ProductTex(w.ProdIm, w.TotIm), q), Shown(picture, re));
  g.Add("", "\\operatorname{Im} " + name + " = \\frac{P_{i} S_{r} - P_{r} S_{i}}{Q}",
        FracTex(ProductTex(w.ProdIm, w.TotRe) + " - " + ProductTex(w.ProdRe, w.TotIm), q), Shown(picture, im));
}

}  // namespace

// Call it for each result while the state still holds that result: Work, Admittance, D and Polar
// have room for one at a time.
StepGroup DeltaStarSteps(const DeltaStarState& s, const Constants& k) {
  const bool delta_side = StarToDelta(s);
  // Named as the result's row names it: Z(1), Z(12).
  ResultRow name;
  name.Label("Z(").Free(RowPart::kLabel, s.ResultIndex);
  if (delta_side) name.Free(RowPart::kLabel, s.PairIndex);
  StepGroup g{6, name.Label(")").Quantity(), {}};
  // The index must be 1 to 3, since n picks a row of the roles tables without a check.
  const int n = static_cast<int>(s.ResultIndex) - 1;
  // The conversions are common to all three results, so they are explained once, ahead of the
  // first.
  if (n == 0) {
    TypedSlots(g, s, k);
    if (delta_side) Admittances(g, s);
  }
  const PolarState& p = s.Polar;
  if (!delta_side) {
    ProductOverSum(g, s, kStarRoles[n], picture::kFixed4_3, p.RectRe, p.RectIm);
  } else {
    const Roles& r = kDeltaRoles[n];
    // The admittance is still to be inverted, so it goes with an empty picture; a star's ray is
    // already the final impedance and has a fixed one.
    ProductOverSum(g, s, r, "", s.Admittance.Re, s.Admittance.Im);
    const std::string y = std::string(r.result);
    // Cuts the three characters "Y_{", so every result name in kDeltaRoles must begin with them.
    const std::string z = "Z_{" + y.substr(3);  // Y_{12} -> Z_{12}
    // Back to an impedance by Z = 1 / Y, the conjugate of Y over its squared modulus D. For Y =
    // 0.12 - j0.16, D is 0.04 and Z is 3 + j4.
    g.Add(caption::kSideFromAdmittance,
          "D = (\\operatorname{Re} " + y + ")^{2} + (\\operatorname{Im} " + y + ")^{2}",
          OperandValue(s.Admittance.Re) + "^{2} + " + OperandValue(s.Admittance.Im) + "^{2}", StepValue(s.D));
    g.Add("", "\\operatorname{Re} " + z + " = \\frac{\\operatorname{Re} " + y + "}{D}",
          FracTex(StepValue(s.Admittance.Re), StepValue(s.D)),
          StepPicture(picture::kFixed4_3, p.RectRe));
    g.Add("", "\\operatorname{Im} " + z + " = -\\frac{\\operatorname{Im} " + y + "}{D}",
          "-" + FracTex(OperandValue(s.Admittance.Im), StepValue(s.D)),
          StepPicture(picture::kFixed4_3, p.RectIm));
  }
  g.Note(caption::kPolar);
  AddRectToPolar(g, p, k, {"Z", picture::kFixed4_3, picture::kFixed4_3, picture::kFixed4_2});
  return g;
}

namespace {

// n is both the index into the branch arrays and the number printed, with no offset between them.
void Branch(StepGroup& g, const EquivalentBranchState& s, int n) {
  const std::string i = std::to_string(n);
  g.Note(std::string(caption::kBranch) + " " + i + ":");
  g.Add(caption::kBranchImpedance, "Z_{" + i + "} = \\sqrt{R_{" + i + "}^{2} + X_{" + i + "}^{2}}",
        "\\sqrt{" + OperandValue(s.BranchR[n]) + "^{2} + " + OperandValue(s.BranchX[n]) + "^{2}}",
        StepValue(s.BranchZ[n]));
  // Z is the modulus here, so its square is R^2 + X^2. R = 3 and X = 4 give Z = 5, G = 3 / 25 =
  // 0.12 and B = -0.16.
  g.Add(caption::kBranchAdmittance, "G_{" + i + "} = \\frac{R_{" + i + "}}{Z_{" + i + "}^{2}}",
        FracTex(StepValue(s.BranchR[n]), StepValue(s.BranchZ[n]) + "^{2}"),
        StepValue(s.BranchG[n]));
  g.Add("", "B_{" + i + "} = -\\frac{X_{" + i + "}}{Z_{" + i + "}^{2}}",
        "-" + FracTex(OperandValue(s.BranchX[n]), StepValue(s.BranchZ[n]) + "^{2}"), StepValue(s.BranchB[n]));
  // A branch without an EMF skips these two steps, though Sums still lists its terms. A negative
  // modulus passes the test, since its sign gives the direction of the EMF.
  if (s.EmfMod[n] == 0) return;
  g.Add(caption::kBranchEmf, "E'_{" + i + "} = E_{" + i + "} \\cos\\psi_{" + i + "}",
        OperandValue(s.EmfMod[n]) + " \\cdot \\cos " + OperandValue(s.EmfPhase[n]), StepValue(s.EmfRe[n]));
  g.Add("", "E''_{" + i + "} = E_{" + i + "} \\sin\\psi_{" + i + "}",
        OperandValue(s.EmfMod[n]) + " \\cdot \\sin " + OperandValue(s.EmfPhase[n]), StepValue(s.EmfIm[n]));
}

// The sums as Compute forms them, every branch's terms put in.
void Sums(StepGroup& g, const EquivalentBranchState& s) {
  std::string j_re, j_im, ey_re, ey_im, g_sum, b_sum;
  // Puts " + " before each term except the first, which finds its string empty.
  auto join = [](std::string& to, const std::string& term) {
    to += (to.empty() ? "" : " + ") + term;
  };
  ForEachBranch(s, [&](float, int n) {
    join(j_re, OperandValue(s.SrcMod[n]) + " \\cdot \\cos " + OperandValue(s.SrcPhase[n]));
    join(j_im, OperandValue(s.SrcMod[n]) + " \\cdot \\sin " + OperandValue(s.SrcPhase[n]));
    // The real and imaginary parts of E Y. The brackets keep each branch's difference together
    // once the terms are joined. E = 10 at phase 0 and Y = 0.12 - j0.16 add 1.2 and -1.6.
    join(ey_re, "(" + ProductTex(s.EmfRe[n], s.BranchG[n]) + " - " + ProductTex(s.EmfIm[n], s.BranchB[n]) + ")");
    join(ey_im, "(" + ProductTex(s.EmfRe[n], s.BranchB[n]) + " + " + ProductTex(s.EmfIm[n], s.BranchG[n]) + ")");
    join(g_sum, OperandValue(s.BranchG[n]));
    join(b_sum, OperandValue(s.BranchB[n]));
  });
  g.Add(caption::kSumEY, "\\Sigma J' = \\sum_{i} J_{i} \\cos\\psi_{Ji}", j_re, StepValue(s.SumJRe));
  g.Add("", "\\Sigma J'' = \\sum_{i} J_{i} \\sin\\psi_{Ji}", j_im, StepValue(s.SumJIm));
  // SumEYRe and SumEYIm already include the source currents, so the J sums are shown as the last
  // operand.
  g.Add("", "\\Sigma' = \\sum_{i} (E'_{i} G_{i} - E''_{i} B_{i}) + \\Sigma J'",
        ey_re + " + " + OperandValue(s.SumJRe), StepValue(s.SumEYRe));
  g.Add("", "\\Sigma'' = \\sum_{i} (E'_{i} B_{i} + E''_{i} G_{i}) + \\Sigma J''",
        ey_im + " + " + OperandValue(s.SumJIm), StepValue(s.SumEYIm));
  g.Add(caption::kSumY, "G = \\sum_{i} G_{i}", g_sum, StepValue(s.SumG));
  g.Add("", "B = \\sum_{i} B_{i}", b_sum, StepValue(s.SumB));
  g.Add(caption::kAdmittanceSquare, "D = G^{2} + B^{2}", OperandValue(s.SumG) + "^{2} + " + OperandValue(s.SumB) + "^{2}",
        StepValue(s.EqDen));
}

}  // namespace

StepGroup EquivalentEmfSteps(const EquivalentBranchState& s, const Constants& k) {
  StepGroup g{7, "Eэ", {}};
  ForEachBranch(s, [&](float, int n) { Branch(g, s, n); });
  Sums(g, s);
  const std::string d = StepValue(s.EqDen);
  // E = S / Y is formed as S times the conjugate of Y over D. With S = 1.2 - j1.6, G = 0.12, B =
  // -0.16 and D = 0.04 the parts are 0.4 / 0.04 = 10 and 0.
  g.Add(caption::kEquivalentEmf, "E'_{\\text{э}} = \\frac{\\Sigma' G + \\Sigma'' B}{D}",
        FracTex(ProductTex(s.SumEYRe, s.SumG) + " + " + ProductTex(s.SumEYIm, s.SumB), d),
        StepValue(s.EqEmfRe));
  g.Add("", "E''_{\\text{э}} = \\frac{\\Sigma'' G - \\Sigma' B}{D}",
        FracTex(ProductTex(s.SumEYIm, s.SumG) + " - " + ProductTex(s.SumEYRe, s.SumB), d),
        StepValue(s.EqEmfIm));
  g.Note(caption::kPolar);
  AddRectToPolar(g, s.Polar, k, {"E_{\\text{э}}", "", picture::kFixed4_3, picture::kFixed4_2});
  return g;
}

// G, B and D are not explained again here: their steps are in the group of Eэ. From Z = (G - jB) /
// D, the values G = 0.12, B = -0.16 and D = 0.04 give 3 and 4.
StepGroup EquivalentImpedanceSteps(const EquivalentBranchState& s) {
  StepGroup g{7, "Zэ", {}};
  const std::string d = StepValue(s.EqDen);
  g.Add(caption::kEquivalentImpedance, "R_{\\text{э}} = \\frac{G}{D}", FracTex(StepValue(s.SumG), d),
        StepPicture(picture::kFixed5_3, s.EqR));
  g.Add("", "X_{\\text{э}} = -\\frac{B}{D}", "-" + FracTex(OperandValue(s.SumB), d),
        StepPicture(picture::kFixed5_3, s.EqX));
  return g;
}

}  // namespace toecalc
