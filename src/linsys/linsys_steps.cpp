#include "linsys/linsys_steps.h"

#include <cmath>
#include <string>

#include "linsys/linsys_steps_texts.h"

namespace toecalc {

namespace t = linsys_steps_texts;

namespace {

constexpr int kLargestShown = 6;  // beyond it a matrix would not fit a page
constexpr std::string_view kValuePicture = "##.#####^^^^";  // the result rows' pictures
constexpr std::string_view kAnglePicture = "####.###";

std::string Index(int i) { return std::to_string(i); }
std::string Pair(int i, int k) { return "{" + Index(i) + Index(k) + "}"; }

// re + j im with 7 significant digits, in parentheses as an operand.
std::string Complex(float re, float im) {
  return StepValue(re) + (im < 0 ? " - j\\," : " + j\\,") + StepValue(std::fabs(im));
}
std::string InParens(float re, float im) { return "(" + Complex(re, im) + ")"; }

// The augmented matrix: the coefficients, a rule, the right-hand sides.
std::string Matrix(const ComplexSystem& s) {
  std::string tex = "\\left(\\begin{array}{" + std::string(static_cast<std::size_t>(s.R), 'c') +
                    "|c}";
  for (int i = 1; i <= s.R; ++i) {
    for (int k = 1; k <= s.R; ++k) tex += Complex(s.a(i, k), s.b(i, k)) + " & ";
    tex += Complex(s.C[i], s.D[i]) + (i < s.R ? " \\\\ " : " ");
  }
  return tex + "\\end{array}\\right)";
}

// The augmented real matrix: column 0 holds the right-hand sides.
std::string Matrix(const RealSystemState& s) {
  std::string tex = "\\left(\\begin{array}{" + std::string(static_cast<std::size_t>(s.R), 'c') +
                    "|c}";
  for (int i = 1; i <= s.R; ++i) {
    for (int k = 1; k <= s.R; ++k) tex += StepValue(s.At(i, k)) + " & ";
    tex += StepValue(s.At(i, 0)) + (i < s.R ? " \\\\ " : " ");
  }
  return tex + "\\end{array}\\right)";
}

std::string V(float value) { return Operand(StepValue(value)); }

}  // namespace

ComplexSystemSteps::ComplexSystemSteps(const ComplexSystem& typed)
    : small_(typed.R <= kLargestShown), unknowns_(static_cast<std::size_t>(typed.R) + 1) {
  if (small_) {
    elimination_.push_back({t::kTyped, "(A \\mid b)", "", Matrix(typed)});
  } else {
    elimination_.push_back({t::kLarge, "", "", ""});
  }
}

void ComplexSystemSteps::PivotRow(const ComplexSystem& s, int column, int row) {
  std::string caption = std::string(t::kPivotColumn) + " " + Index(column) + ": ";
  caption += row == column ? std::string(t::kPivotStays)
                           : std::string(t::kPivotExchange) + " " + Index(row) + t::kExchangeRows;
  elimination_.push_back({caption, "a_" + Pair(column, column), "",
                          Complex(s.a(row, column), s.b(row, column))});
}

void ComplexSystemSteps::Multiplier(const ComplexSystem& s, int column, int row) {
  if (!small_) return;
  elimination_.push_back(
      {std::string(t::kMultiplier) + " " + Index(row) + ":",
       "m_" + Pair(row, column) + " = \\frac{a_" + Pair(row, column) + "}{a_" +
           Pair(column, column) + "}",
       "\\frac{" + InParens(s.a(row, column), s.b(row, column)) + "}{" +
           InParens(s.a(column, column), s.b(column, column)) + "}",
       Complex(s.MulRe, s.MulIm)});
}

void ComplexSystemSteps::ColumnDone(const ComplexSystem& s, int column) {
  if (!small_) return;
  // The elements left of the diagonal are never read again: shown as 0.
  ComplexSystem copy = s;
  for (int i = 1; i <= s.R; ++i) {
    for (int k = 1; k < i && k <= column; ++k) copy.a(i, k) = copy.b(i, k) = 0;
  }
  const bool last = column == s.R - 1;
  elimination_.push_back({last ? std::string(t::kTriangular)
                               : std::string(t::kAfterColumn) + " " + Index(column) + ":",
                          "", "", Matrix(copy)});
}

void ComplexSystemSteps::Singular(const ComplexSystem& s, int column) {
  elimination_.push_back({t::kSingular, "a_" + Pair(column, column), "",
                          Complex(s.a(column, column), s.b(column, column))});
}

void ComplexSystemSteps::Unknown(const ComplexSystem& s, int i, float b_re, float b_im) {
  std::vector<Step>& steps = unknowns_[static_cast<std::size_t>(i)];
  const std::string x = "X_{" + Index(i) + "}";
  std::string formula = x + " = \\frac{b_{" + Index(i) + "}";
  if (i < s.R) formula += " - \\sum_{k > " + Index(i) + "} a_{" + Index(i) + "k} X_{k}";
  formula += "}{a_" + Pair(i, i) + "}";
  std::string substituted;
  if (small_) {
    std::string top = InParens(b_re, b_im);
    for (int c = s.R; c >= i + 1; --c) {
      top += " - " + InParens(s.a(i, c), s.b(i, c)) + InParens(s.C[c], s.D[c]);
    }
    substituted = "\\frac{" + top + "}{" + InParens(s.a(i, i), s.b(i, i)) + "}";
  }
  steps.push_back({t::kBackSubstitution, formula, substituted, Complex(s.C[i], s.D[i])});
}

StepGroup ComplexSystemSteps::ForUnknown(const ComplexSystem& s, int i, const Constants& k) const {
  StepGroup g{3, "X(" + Index(i) + ")", {}};
  if (i == 1) g.steps = elimination_;
  for (const Step& step : unknowns_[static_cast<std::size_t>(i)]) g.steps.push_back(step);
  const float re = s.C[i];
  const float im = s.D[i];
  const std::string x = "X_{" + Index(i) + "}";
  const std::string modulus = StepPicture(kValuePicture, s.SolMod[i]);
  g.Add(t::kModulus, "|" + x + "| = \\sqrt{(\\operatorname{Re} " + x + ")^{2} + (\\operatorname{Im} " +
                         x + ")^{2}}",
        "\\sqrt{" + Operand(StepValue(re)) + "^{2} + " + Operand(StepValue(im)) + "^{2}}", modulus);
  const std::string parts = StepPicture(kValuePicture, re) + (im < 0 ? " - j\\," : " + j\\,") +
                            StepPicture(kValuePicture, std::fabs(im));
  if (re == 0) {
    g.Note(t::kImaginaryAxis);
    g.Add(t::kResult, x, (im < 0 ? "-j\\," : "j\\,") + StepPicture(kValuePicture, std::fabs(im)),
          modulus + (im < 0 ? " e^{-j 90^{\\circ}}" : " e^{j 90^{\\circ}}"));
    return g;
  }
  const std::string ref = StepValue(s.SolRefDeg);
  g.Add(t::kReferenceDeg,
        "\\varphi' = \\frac{\\operatorname{arctg}\\left|\\operatorname{Im} / \\operatorname{Re}\\right|}{\\mathrm{DEG}}",
        "\\frac{\\operatorname{arctg}\\left|" + Operand(StepValue(im)) + " / " +
            Operand(StepValue(re)) + "\\right|}{" + StepValue(k.DEG) + "}",
        ref);
  std::string angle = StepPicture(kAnglePicture, s.SolArgDeg);
  if (re > 0 && im < 0) {
    // Shown as "e ^-j" and the angle's magnitude.
    if (s.SolArgDeg <= 180) angle = "-" + angle;
    g.Add(t::kFourthQuadrant, "\\varphi = -\\varphi'", "-" + ref, angle);
  } else if (re > 0) {
    g.Add(t::kFirstQuadrant, "\\varphi = \\varphi'", ref, angle);
  } else if (im < 0) {
    g.Add(t::kThirdQuadrant, "\\varphi = 180 + \\varphi'", "180 + " + ref, angle);
  } else {
    g.Add(t::kSecondQuadrant, "\\varphi = 180 - \\varphi'", "180 - " + ref, angle);
  }
  g.Add(t::kResult, x + " = |" + x + "| e^{j\\varphi}", parts,
        modulus + " e^{j " + Operand(angle) + "^{\\circ}}");
  return g;
}

RealSystemSteps::RealSystemSteps(const RealSystemState& typed)
    : small_(typed.R <= kLargestShown), unknowns_(static_cast<std::size_t>(typed.R) + 1) {
  if (small_) {
    elimination_.push_back({t::kTyped, "(A \\mid b)", "", Matrix(typed)});
  } else {
    elimination_.push_back({t::kLarge, "", "", ""});
  }
}

void RealSystemSteps::Rotation(const RealSystemState& s, int k, int m, bool turned) {
  if (!small_) return;
  const std::string caption =
      std::string(t::kRotation) + " " + Index(k) + " и " + Index(m) + (turned ? ":" : ": ");
  if (!turned) {
    elimination_.push_back({caption + t::kNoRotation, "", "", ""});
    return;
  }
  const std::string akk = "a_" + Pair(k, k);
  const std::string amk = "a_" + Pair(m, k);
  const std::string len = StepValue(s.RotLen);
  elimination_.push_back({caption, "r = \\sqrt{" + akk + "^{2} + " + amk + "^{2}}",
                          "\\sqrt{" + V(s.At(k, k)) + "^{2} + " + V(s.At(m, k)) + "^{2}}", len});
  elimination_.push_back({"", "c = \\frac{" + akk + "}{r}",
                          "\\frac{" + StepValue(s.At(k, k)) + "}{" + len + "}",
                          StepValue(s.RotCos)});
  elimination_.push_back({"", "s = -\\frac{" + amk + "}{r}",
                          "-\\frac{" + V(s.At(m, k)) + "}{" + len + "}", StepValue(s.RotSin)});
}

void RealSystemSteps::RowDone(const RealSystemState& s, int k) {
  if (!small_) {
    elimination_.push_back({std::string(t::kPivotColumn) + " " + Index(k) + ":",
                            "a_" + Pair(k, k), "", StepValue(s.At(k, k))});
    return;
  }
  const bool last = k == s.R - 1;
  elimination_.push_back({last ? std::string(t::kTriangular)
                               : std::string(t::kAfterRow) + " " + Index(k) + ":",
                          "", "", Matrix(s)});
}

void RealSystemSteps::Unknown(const RealSystemState& s, int k) {
  std::string formula = "x_{" + Index(k) + "} = \\frac{b_{" + Index(k) + "}";
  if (k < s.R) formula += " - \\sum_{j > " + Index(k) + "} a_{" + Index(k) + "j} x_{j}";
  formula += "}{a_" + Pair(k, k) + "}";
  std::string substituted;
  if (small_) {
    std::string top = V(s.At(k, 0));
    for (int j = s.R; j >= k + 1; --j) top += " - " + V(s.At(k, j)) + " \\cdot " + V(s.At(0, j));
    substituted = "\\frac{" + top + "}{" + StepValue(s.At(k, k)) + "}";
  }
  unknowns_[static_cast<std::size_t>(k)].push_back(
      {t::kBackSubstitution, formula, substituted, StepValue(s.At(0, k))});
}

StepGroup RealSystemSteps::ForUnknown(const RealSystemState& s, int i) const {
  StepGroup g{2, "X(" + Index(i) + ")", {}};
  if (i == 1) g.steps = elimination_;
  for (const Step& step : unknowns_[static_cast<std::size_t>(i)]) g.steps.push_back(step);
  g.Add(t::kResult, "X(" + Index(i) + ")", "", StepPicture(kValuePicture, s.At(0, i)));
  return g;
}

StepGroup ComplexSystemSteps::ForUnsolvable() const { return StepGroup{3, "X", elimination_}; }

}  // namespace toecalc
