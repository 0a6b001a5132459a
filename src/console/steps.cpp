#include "console/steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/trimmed.h"
#include "numbers/formats.h"

namespace toecalc {

namespace {

// " .5" -> "0.5", "-1.5E-03" -> "-1.5 \cdot 10^{-3}": the digits kept, the
// layout made that of a formula.
std::string AsTex(std::string_view formatted) {
  std::string text = Trimmed(formatted);
  if (text.starts_with('%')) text.erase(0, 1);  // a picture too narrow for it
  if (text.starts_with('.')) text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  const std::size_t e = text.find_first_of("ED");
  if (e == std::string::npos) return text;
  const std::string mantissa = text.substr(0, e);
  const int exponent = std::stoi(text.substr(e + 1));
  if (exponent == 0) return mantissa;
  return mantissa + " \\cdot 10^{" + std::to_string(exponent) + "}";
}

// "0.5" -> "0.5000000", "1.5E+07" -> "1.500000E+07": the free format's 7
// significant digits written out, so that a reader knows how many there
// are. A whole number without a decimal point stays as it is: it is exact.
std::string SevenDigits(std::string text, bool whole) {
  const std::size_t end = text.find_first_of("ED");
  const std::string mantissa = text.substr(0, end);
  if (whole && end == std::string::npos && mantissa.find('.') == std::string::npos) return text;
  int significant = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++significant;
  }
  std::string padded = mantissa;
  if (padded.find('.') == std::string::npos) padded += '.';
  padded.append(std::max(0, 7 - significant), '0');
  return padded + (end == std::string::npos ? "" : text.substr(end));
}

}  // namespace

StepGroup& StepGroup::Add(std::string caption, std::string formula, std::string substituted,
                          std::string value) {
  steps.push_back(
      Step{std::move(caption), std::move(formula), std::move(substituted), std::move(value)});
  return *this;
}

StepGroup& StepGroup::Note(std::string caption) { return Add(std::move(caption), {}, {}, {}); }

std::string StepPicture(std::string_view picture, float value) {
  return AsTex(PictureFormat(picture, value));
}

std::string StepValue(long double value) {
  // A work value beyond the single range has no free format of its own.
  const float single = static_cast<float>(value);
  if (std::isfinite(single)) {
    return AsTex(SevenDigits(Trimmed(FreeFormat(single)), std::trunc(single) == single));
  }
  char text[40];
  std::snprintf(text, sizeof text, "%.6LE", value);
  return AsTex(text);
}

std::string StepFree(float value) { return AsTex(FreeFormat(value)); }

std::string Operand(const std::string& number) {
  const bool bare = !number.starts_with('-') && number.find("\\cdot") == std::string::npos;
  return bare ? number : "(" + number + ")";
}

std::string OperandValue(long double value) { return Operand(StepValue(value)); }

std::string ProductTex(long double x, long double y) {
  return OperandValue(x) + " \\cdot " + OperandValue(y);
}

std::string FracTex(const std::string& num, const std::string& den) {
  return "\\frac{" + num + "}{" + den + "}";
}

}  // namespace toecalc
