// A result as a dialog shows it, handed to the console beside its screen row:
// for the --results file and the page's table and phasor diagram.
#pragma once

#include <optional>
#include <string>

namespace toecalc {

struct ResultRecord {
  int operation = 0;
  std::string quantity;  // the screen's label without blanks: F, X(3), Sh(X), Z(12), Eэ
  float re = 0;          // the stored singles the screen shows
  std::optional<float> im;
  std::optional<float> modulus;
  std::optional<float> angle_deg;
  std::string algebraic;    // the forms as the screen row shows them, outer blanks
  std::string exponential;  // dropped; empty where the screen shows none
  // Operation 1's operands as typed: drawn beside the result, never listed.
  bool operand = false;
};

// The numbers of a result (its quantity and texts come from its row, see
// console/result_row.h): with its real and imaginary part ...
ResultRecord PartsResult(int operation, float re, float im);
// ... and with all four singles.
ResultRecord ComplexResult(int operation, float re, float im, float modulus, float angle_deg);

// Where the console passes results besides the front end (the --results file).
class ResultSink {
 public:
  virtual ~ResultSink() = default;
  virtual void Add(const ResultRecord& record) = 0;
};

}  // namespace toecalc
