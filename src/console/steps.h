// The worked solution of a result: the steps a teacher writes at the board
// (the formula, the numbers put in, the value), handed to the console beside
// the result they lead to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toecalc {

// One step. The formulas are LaTeX math (without the dollar signs); every
// number in them is the stored single the program uses next, written by
// StepPicture or StepValue below.
struct Step {
  std::string caption;      // in Russian, as the course writes it
  std::string formula;      // in symbols: "Z = \sqrt{a^{2} + b^{2}}"
  std::string substituted;  // the same with the values put in; may be empty
  std::string value;        // the value obtained; may be empty (a rule, a choice)
};

// The steps behind one result, under the result's quantity as the screen
// labels it ("F", "Sh(X)", "Z(1 2)", "Eэ").
struct StepGroup {
  int operation = 0;
  std::string quantity;
  std::vector<Step> steps;

  StepGroup& Add(std::string caption, std::string formula, std::string substituted,
                 std::string value);
  // A caption alone: which rule or which form the program chose.
  StepGroup& Note(std::string caption);
};

// Where the console passes steps besides the front end (the --steps file).
class StepSink {
 public:
  virtual ~StepSink() = default;
  virtual void Add(const StepGroup& group) = 0;
};

// A number as LaTeX with the digits of the screen's picture for it
// (numbers/formats): "1.73205", "1.23456 \cdot 10^{-3}", "-0.500".
std::string StepPicture(std::string_view picture, float value);
// A number the screen has no picture for: 7 significant digits, as the free
// format rounds them, all written out ("0.5000000", "1.234568 \cdot 10^{7}");
// a whole number below 10^7 as it is ("30").
std::string StepValue(long double value);
// A number the screen prints in the free format, with its digits: "0.5".
std::string StepFree(float value);
// An operand inside a formula: a negative number, or one with a power of
// ten, in parentheses.
std::string Operand(const std::string& number);
// A value as an operand: Operand(StepValue(value)).
std::string OperandValue(long double value);
// "x \cdot y", each value as an operand.
std::string ProductTex(long double x, long double y);
// "\frac{num}{den}".
std::string FracTex(const std::string& num, const std::string& den);

}  // namespace toecalc
