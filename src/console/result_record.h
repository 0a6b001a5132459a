// A result as a dialog shows it, handed to the console beside its screen row:
// for the --results file and the page's table and phasor diagram.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// A result with its real and imaginary part (modulus and angle left to set).
ResultRecord PartsResult(int operation, std::string quantity, float re, float im);
// A complex result with all four singles.
ResultRecord ComplexResult(int operation, std::string quantity, float re, float im,
                           float modulus, float angle_deg);

// Where the console passes results besides the front end (the --results file).
class ResultSink {
 public:
  virtual ~ResultSink() = default;
  virtual void Add(const ResultRecord& record) = 0;
};

// A result's text, built from the same pieces and format calls as the screen
// row that shows it.
class ResultText {
 public:
  ResultText& Text(std::string_view text);
  ResultText& Picture(std::string_view picture, float value);  // as PrintPicture
  ResultText& Free(float value);                               // as PrintFree

  std::string Trimmed() const;  // without the blanks at either end
  std::string Name() const;     // without any blank: "X( 3 )" -> "X(3)"

 private:
  std::string text_;
};

// "re + j im" as a result row writes it, trimmed: the real part, `joiner`
// (the row's own " + j ", " - j", ...) and the number the row shows after
// it, all under `picture`.
std::string AlgebraicText(std::string_view picture, float re, std::string_view joiner,
                          float im_shown);

}  // namespace toecalc
