/*
 * Turns the solution of a linear system into TeX steps, by observing the solvers instead of
 * solving again. For the complex system it keeps a copy of the previous state and compares it with
 * the current one after each column, which reveals row exchanges and multipliers. For the real
 * system it is told of every rotation and unknown as they occur. The elimination's steps gather in
 * one list, handed out with X(1) or with the verdict that the system is unsolvable. Each recorder
 * must therefore be constructed from the typed system, then follow the solver, and be asked for
 * its groups last.
 */
#include "linsys/linsys_steps.h"

#include <cmath>
#include <string>

#include "complex/polar_steps.h"
#include "linsys/linsys_texts.h"
#include "numbers/formats.h"

namespace toecalc {

namespace caption = linsys_texts::steps;

namespace {

// Larger systems still get their pivots and formulas, but no matrices, multipliers or substituted
// numbers.
constexpr int kLargestShown = 6;  // beyond it a matrix would not fit a page

std::string Index(int i) { return std::to_string(i); }
// a_{12} below 10; a_{10,11} beyond, where a_{1011} could be read several ways.
std::string Pair(int i, int k) {
  return "{" + Index(i) + (i > 9 || k > 9 ? "," : "") + Index(k) + "}";
}

// re + j im with 7 significant digits, in parentheses as an operand.
std::string Complex(float re, float im) { return ComplexTex("", re, im); }
std::string InParens(float re, float im) { return "(" + Complex(re, im) + ")"; }

// An augmented matrix of n rows: cell(i, k) for the coefficients (k = 1 to
// n), then a rule and cell(i, 0), the right-hand side.
template <typename Cell>
std::string Matrix(int n, Cell cell) {
  // The column format has n centred columns, a rule and one more: {cc|c} for n = 2.
  std::string tex = "\\left(\\begin{array}{" + std::string(static_cast<std::size_t>(n), 'c') + "|c}";
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) tex += cell(i, k) + " & ";
    tex += cell(i, 0) + (i < n ? " \\\\ " : " ");
  }
  return tex + "\\end{array}\\right)";
}

// Column 0 of A and B is unused, so the index 0 is free to stand for the right-hand side held in C
// and D.
std::string Matrix(const ComplexSystem& s) {
  return Matrix(s.R, [&s](int i, int k) {
    return k == 0 ? Complex(s.C[i], s.D[i]) : Complex(s.a(i, k), s.b(i, k));
  });
}

// Column 0 of the real system holds the right-hand sides.
std::string Matrix(const RealSystemState& s) {
  return Matrix(s.R, [&s](int i, int k) { return StepValue(s.At(i, k)); });
}

}  // namespace

// Needs the system as typed, before any elimination. When steps are not wanted nothing is
// recorded, and ColumnDone and SingularPivot return at once.
ComplexSystemSteps::ComplexSystemSteps(const ComplexSystem& typed, bool wanted)
    : wanted_(wanted), small_(typed.R <= kLargestShown) {
  if (!wanted_) return;
  before_ = TableOf(typed);
  if (small_) {
    elimination_.push_back({caption::kTyped, "(A \\mid b)", "", Matrix(typed)});
  } else {
    elimination_.push_back({caption::kLarge, "", "", ""});
  }
}

ComplexSystemSteps::Table ComplexSystemSteps::TableOf(const ComplexSystem& s) {
  return Table{s.R, s.A, s.B, s.C, s.D};
}

// Compares one row of the earlier state with one of the present state, from column first on,
// together with the right-hand side. Exact equality is right here: an exchange only moves stored
// values, so a row that was not updated matches to the last bit.
bool ComplexSystemSteps::SameRow(const Table& t, int from, const ComplexSystem& s, int row,
                                 int first) {
  for (int k = first; k <= s.R; ++k) {
    if (t.a(from, k) != s.a(row, k) || t.b(from, k) != s.b(row, k)) return false;
  }
  return t.rhs_re[static_cast<std::size_t>(from)] == s.C[static_cast<std::size_t>(row)] &&
         t.rhs_im[static_cast<std::size_t>(from)] == s.D[static_cast<std::size_t>(row)];
}

// The pivot row of `column`: the row, at or below it, that came to the
// diagonal unchanged (the first of equal ones, as the pivoting takes it).
int ComplexSystemSteps::Pivot(const ComplexSystem& s, int column, std::vector<Step>& steps) const {
  // The search starts at the diagonal and stops at the last row without testing it, since the
  // pivot must have come from there if no earlier row matches. It relies on before_ still holding
  // the state before this column, and on the elimination leaving the pivot row itself unchanged.
  int row = column;
  while (row < s.R && !SameRow(before_, row, s, column, 1)) ++row;
  std::string caption = std::string(caption::kPivotColumn) + " " + Index(column) + ": ";
  caption += row == column ? std::string(caption::kPivotStays)
                           : std::string(caption::kPivotExchange) + " " + Index(row) + caption::kExchangeRows;
  steps.push_back({caption, "a_" + Pair(column, column), "",
                   Complex(s.a(column, column), s.b(column, column))});
  return row;
}

// Must be called once for each eliminated column, in order: the count in columns_ is the only
// record of which column this is.
void ComplexSystemSteps::ColumnDone(const ComplexSystem& s) {
  if (!wanted_) return;
  const int i = ++columns_;
  const int pivot_row = Pivot(s, i, elimination_);
  if (small_) {
    // Column i below the diagonal is left as it was: each multiplier as the
    // elimination forms it. A row it left unchanged had none (its element
    // was rounding noise, or the multiplier 0).
    const float pivot_re = s.a(i, i);
    const float pivot_im = s.b(i, i);
    const Ext norm = DivisorSquare(pivot_re, pivot_im);
    for (int r = i + 1; r <= s.R; ++r) {
      // An exchange put the old row i at pivot_row. With i = 1 and pivot_row = 3, the present row
      // 3 is compared with the old row 1, and row 2 with itself. Without an exchange pivot_row
      // equals i, which r never reaches.
      const int from = r == pivot_row ? i : r;  // the row before the exchange
      // The comparison begins right of column i, because the elimination does not store into
      // column i.
      if (!SameRow(before_, from, s, r, i + 1)) {
        const float mul_re =
            Store(Div(Ext(s.a(r, i)) * pivot_re + Ext(s.b(r, i)) * pivot_im, norm));
        const float mul_im =
            Store(Div(Ext(s.b(r, i)) * pivot_re - Ext(s.a(r, i)) * pivot_im, norm));
        elimination_.push_back(
            {std::string(caption::kMultiplier) + " " + Index(r) + ":",
             "m_" + Pair(r, i) + " = \\frac{a_" + Pair(r, i) + "}{a_" + Pair(i, i) + "}",
             "\\frac{" + InParens(s.a(r, i), s.b(r, i)) + "}{" + InParens(pivot_re, pivot_im) + "}",
             Complex(mul_re, mul_im)});
      }
    }
    // The elements left of the diagonal are never read again: shown as 0.
    ComplexSystem shown = s;
    // Only columns already eliminated are blanked, and only in the copy: in a system of 3, after
    // column 1, places (2,1) and (3,1) become 0 while (3,2) keeps its value.
    for (int r = 1; r <= s.R; ++r) {
      for (int k = 1; k < r && k <= i; ++k) shown.a(r, k) = shown.b(r, k) = 0;
    }
    // Column R is never eliminated, so after column R - 1 the matrix is triangular.
    const bool last = i == s.R - 1;
    elimination_.push_back({last ? std::string(caption::kTriangular)
                                 : std::string(caption::kAfterColumn) + " " + Index(i) + ":",
                            "", "", Matrix(shown)});
  }
  // Done for large systems too, as the next pivot search needs it. After the last column it also
  // preserves the right-hand sides, which back substitution overwrites with X in C and D.
  before_ = TableOf(s);
}

// Expects a solved system, and the angles that the dialog's ShowSolution has just stored in s for
// this same i.
StepGroup ComplexSystemSteps::ForUnknown(const ComplexSystem& s, int i, const Constants& k) const {
  StepGroup g{3, "X(" + Index(i) + ")", {}};
  // The elimination is common to all unknowns, so it is given once, ahead of the first.
  if (i == 1) g.steps = elimination_;
  BackSubstitution(g, s, i);
  const float re = s.C[i];
  const float im = s.D[i];
  const std::string x = "X_{" + Index(i) + "}";
  const std::string modulus = StepPicture(picture::kScientific, s.SolMod[i]);
  g.Add(caption::kModulus, "|" + x + "| = \\sqrt{(\\operatorname{Re} " + x + ")^{2} + (\\operatorname{Im} " +
                         x + ")^{2}}",
        "\\sqrt{" + Operand(StepValue(re)) + "^{2} + " + Operand(StepValue(im)) + "^{2}}", modulus);
  const std::string parts = ComplexTex(picture::kScientific, re, im);
  // On the imaginary axis no reference angle was computed, and SolRefDeg may still belong to an
  // earlier unknown; the return keeps it from being shown.
  if (re == 0) {
    g.Note(caption::kImaginaryAxis);
    g.Add(caption::kResult, x, (im < 0 ? "-j\\," : "j\\,") + StepPicture(picture::kScientific, std::fabs(im)),
          modulus + (im < 0 ? " e^{-j 90^{\\circ}}" : " e^{j 90^{\\circ}}"));
    return g;
  }
  const std::string ref = StepValue(s.SolRefDeg);
  g.Add(caption::kReferenceDeg,
        "\\varphi' = \\frac{\\operatorname{arctg}\\left|\\operatorname{Im} / \\operatorname{Re}\\right|}{\\mathrm{DEG}}",
        "\\frac{\\operatorname{arctg}\\left|" + Operand(StepValue(im)) + " / " +
            Operand(StepValue(re)) + "\\right|}{" + StepValue(k.DEG) + "}",
        ref);
  std::string angle = StepPicture(picture::kFixed4_3, s.SolArgDeg);
  if (re > 0 && im < 0) {
    // Shown as "e ^-j" and the angle's magnitude.
    angle = "-" + angle;
    g.Add(caption::kFourthQuadrant, "\\varphi = -\\varphi'", "-" + ref, angle);
  } else if (re > 0) {
    g.Add(caption::kFirstQuadrant, "\\varphi = \\varphi'", ref, angle);
  } else if (im < 0) {
    // SolArgDeg already includes the 180, so the formula is written with the reference angle: a
    // reference of 45 shows 180 + 45 and the result 225.
    g.Add(caption::kThirdQuadrant, "\\varphi = 180 + \\varphi'", "180 + " + ref, angle);
  } else {
    g.Add(caption::kSecondQuadrant, "\\varphi = 180 - \\varphi'", "180 - " + ref, angle);
  }
  g.Add(caption::kResult, x + " = |" + x + "| e^{j\\varphi}", parts,
        modulus + " e^{j " + Operand(angle) + "^{\\circ}}");
  return g;
}

// Both lists get R + 1 entries so that they can be indexed by the unknown's number from 1. They
// stay unsized when steps are not wanted, and since Rotation and Unknown do not test wanted_, they
// may be called only when it is true.
RealSystemSteps::RealSystemSteps(const RealSystemState& typed, bool wanted)
    : wanted_(wanted), small_(typed.R <= kLargestShown) {
  if (!wanted_) return;
  unknowns_.resize(static_cast<std::size_t>(typed.R) + 1);
  rotated_.resize(static_cast<std::size_t>(typed.R) + 1);
  if (small_) {
    elimination_.push_back({caption::kTyped, "(A \\mid b)", "", Matrix(typed)});
  } else {
    elimination_.push_back({caption::kLarge, "", "", ""});
  }
}

// Records the rotation of rows k and m. For the numbers shown to be right, RotLen, RotCos and
// RotSin must already be set while the elements (k,k) and (m,k) still have their values from
// before the turn.
void RealSystemSteps::Rotation(const RealSystemState& s, int k, int m, bool turned) {
  if (k != row_) {
    // A new k means that the previous row is finished. RowDone reads row_, so it has to run before
    // row_ changes; 0 means that no row is in progress.
    if (row_ != 0) RowDone(s);
    row_ = k;
  }
  // Comes after the change of row, because large systems also record the diagonal element of each
  // finished row.
  if (!small_) return;
  const std::string caption =
      std::string(caption::kRotation) + " " + Index(k) + caption::kAnd + Index(m) + (turned ? ":" : ": ");
  if (!turned) {
    elimination_.push_back({caption + caption::kNoRotation, "", "", ""});
    return;
  }
  const std::string akk = "a_" + Pair(k, k);
  const std::string amk = "a_" + Pair(m, k);
  const std::string len = StepValue(s.RotLen);
  // With a_kk = 3 and a_mk = 4 the three formulas give r = 5, c = 0.6 and s = -0.8.
  elimination_.push_back({caption, "r = \\sqrt{" + akk + "^{2} + " + amk + "^{2}}",
                          "\\sqrt{" + OperandValue(s.At(k, k)) + "^{2} + " + OperandValue(s.At(m, k)) + "^{2}}", len});
  elimination_.push_back({"", "c = \\frac{" + akk + "}{r}",
                          "\\frac{" + StepValue(s.At(k, k)) + "}{" + len + "}",
                          StepValue(s.RotCos)});
  elimination_.push_back({"", "s = -\\frac{" + amk + "}{r}",
                          "-\\frac{" + OperandValue(s.At(m, k)) + "}{" + len + "}", StepValue(s.RotSin)});
}

void RealSystemSteps::RowDone(const RealSystemState& s) {
  const int k = row_;
  if (!small_) {
    elimination_.push_back({std::string(caption::kPivotColumn) + " " + Index(k) + ":",
                            "a_" + Pair(k, k), "", StepValue(s.At(k, k))});
    return;
  }
  const bool last = k == s.R - 1;
  elimination_.push_back({last ? std::string(caption::kTriangular)
                               : std::string(caption::kAfterRow) + " " + Index(k) + ":",
                          "", "", Matrix(s)});
}

// Must be called from the last unknown to the first, right after x_k is stored in row 0, since the
// sum shown uses the x_j with j > k from that row.
void RealSystemSteps::Unknown(const RealSystemState& s, int k) {
  if (row_ != 0) {  // the first unknown: the last row's rotations are done
    RowDone(s);
    row_ = 0;
  }
  std::string formula = "x_{" + Index(k) + "} = \\frac{b_{" + Index(k) + "}";
  if (k < s.R) formula += " - \\sum_{j > " + Index(k) + "} a_{" + Index(k) + "j} x_{j}";
  formula += "}{a_" + Pair(k, k) + "}";
  std::string substituted;
  if (small_) {
    std::string top = OperandValue(s.At(k, 0));
    for (int j = s.R; j >= k + 1; --j) top += " - " + OperandValue(s.At(k, j)) + " \\cdot " + OperandValue(s.At(0, j));
    substituted = "\\frac{" + top + "}{" + StepValue(s.At(k, k)) + "}";
  }
  unknowns_[static_cast<std::size_t>(k)].push_back(
      {caption::kBackSubstitution, formula, substituted, StepValue(s.At(0, k))});
  // Kept so that ForUnknown can tell whether a different value has since taken the place of this
  // one.
  rotated_[static_cast<std::size_t>(k)] = s.At(0, k);
}

StepGroup RealSystemSteps::ForUnknown(const RealSystemState& s, int i) const {
  StepGroup g{2, "X(" + Index(i) + ")", {}};
  if (i == 1) g.steps = elimination_;
  for (const Step& step : unknowns_[static_cast<std::size_t>(i)]) g.steps.push_back(step);
  // An extra step appears only if the final value differs from the one recorded by Unknown.
  if (s.At(0, i) != rotated_[static_cast<std::size_t>(i)]) {
    g.Add(caption::kEliminationChosen, "x_{" + Index(i) + "}", "", StepValue(s.At(0, i)));
  }
  g.Add(caption::kResult, "X(" + Index(i) + ")", "", StepPicture(picture::kScientific, s.At(0, i)));
  return g;
}

void ComplexSystemSteps::BackSubstitution(StepGroup& g, const ComplexSystem& s, int i) const {
  std::string formula = "X_{" + Index(i) + "} = \\frac{b_{" + Index(i) + "}";
  if (i < s.R) formula += " - \\sum_{k > " + Index(i) + "} a_{" + Index(i) + "k} X_{k}";
  formula += "}{a_" + Pair(i, i) + "}";
  std::string substituted;
  if (small_) {
    const auto b = static_cast<std::size_t>(i);
    // The right-hand side comes from the saved state, because C and D now hold the solution; for
    // the same reason C[c] and D[c] below are the unknowns already found.
    std::string top = InParens(before_.rhs_re[b], before_.rhs_im[b]);
    for (int c = s.R; c >= i + 1; --c) {
      top += " - " + InParens(s.a(i, c), s.b(i, c)) + InParens(s.C[c], s.D[c]);
    }
    substituted = "\\frac{" + top + "}{" + InParens(s.a(i, i), s.b(i, i)) + "}";
  }
  g.Add(caption::kBackSubstitution, formula, substituted, Complex(s.C[i], s.D[i]));
}


StepGroup ComplexSystemSteps::ForUnsolvable(const ComplexSystem& s) const {
  StepGroup g{3, "X", elimination_};
  // ColumnDone ran for every completed column, so the one that failed is the next: columns_ = 1
  // means column 2.
  const int column = columns_ + 1;
  // The row choice of the failed column was made but not yet recorded. The last column has no row
  // to choose from, so it gets no such step.
  if (column < s.R) Pivot(s, column, g.steps);
  for (const Step& step : singular_) g.steps.push_back(step);
  g.Add(caption::kSingular, "a_" + Pair(column, column), "",
        Complex(s.a(column, column), s.b(column, column)));
  return g;
}

namespace {

// The pivot found singular: its modulus under `caption`, then the bound of
// rounding noise it is not above.
std::vector<Step> SingularPivotSteps(const std::string& caption, int n, int column, Ext modulus,
                                     Ext combined, Ext bound) {
  // For N = 2 and a combined size of 1 the bound is 8 times 2^-24, about 4.8e-7; a pivot of that
  // modulus or less counts as zero.
  return {{caption, "|a_" + Pair(column, column) + "|", "", StepValue(modulus)},
          {caption::kNoiseBound, "4 N \\cdot 2^{-24} \\cdot T_" + Pair(column, column),
           "4 \\cdot " + Index(n) + " \\cdot 2^{-24} \\cdot " + OperandValue(combined), StepValue(bound)}};
}

}  // namespace

// |a_kk| of the working copy and the bound it is not above.
void RealSystemSteps::SingularPivot(const ComplexSystem& s, int column, Ext modulus, Ext combined,
                                    Ext bound) {
  if (!wanted_) return;
  singular_ = SingularPivotSteps(
      std::string(caption::kRealCheck) + " " + Index(column) + caption::kPivotModulus, s.R, column, modulus,
      combined, bound);
}

void ComplexSystemSteps::SingularPivot(const ComplexSystem& s, int column, Ext modulus,
                                       Ext combined, Ext bound) {
  if (!wanted_) return;
  // Assigned, not appended: the elimination stops at the first singular pivot, so one report is
  // all there is. ForUnsolvable places it after the steps of the elimination.
  singular_ = SingularPivotSteps(
      std::string(caption::kPivotColumn) + " " + Index(column) + caption::kPivotModulus, s.R, column, modulus,
      combined, bound);
}

StepGroup RealSystemSteps::ForUnsolvable() const {
  StepGroup g{2, "X", elimination_};
  for (const Step& step : singular_) g.steps.push_back(step);
  g.Note(caption::kRealSingular);
  return g;
}

}  // namespace toecalc
