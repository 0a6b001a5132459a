#include "console/number_reader.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace toecalc {

namespace {

// Significant digits handed to the decimal conversion. Every halfway point
// between two floats has far fewer (about 112) significant digits, so keeping
// this many plus one sticky non-zero digit for whatever was dropped rounds
// exactly as the full digit string would, however long the line is.
constexpr std::size_t kKeptDigits = 200;

// Decimal exponents beyond these lie far outside the float range, so larger
// magnitudes need not be told apart; saturating here keeps the arithmetic
// safe for exponents with any number of digits.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;
constexpr std::int64_t kFarExponent = 100'000;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsExponentLetter(char32_t c) {
  return c == U'E' || c == U'e' || c == U'D' || c == U'd';
}

constexpr ReadResult Redo() { return {ReadStatus::kRedo, 0.0f}; }
constexpr ReadResult Zero(bool negative) {
  return {ReadStatus::kOk, negative ? -0.0f : 0.0f};
}

}  // namespace

ReadResult ReadNumber(std::u32string_view line) {
  // Blanks count nowhere, not even between digits.
  std::u32string s;
  s.reserve(line.size());
  for (char32_t c : line) {
    if (!IsBlank(c)) s.push_back(c);
  }
  if (s.empty()) return Zero(false);

  std::size_t pos = 0;
  const std::size_t n = s.size();
  bool negative = false;
  if (s[pos] == U'+' || s[pos] == U'-') {
    negative = s[pos] == U'-';
    ++pos;
  }

  // Mantissa as 0.D1D2D3... times 10 to the power `scale`, leading zeros
  // dropped so that D1 is the first non-zero digit.
  std::string digits;
  bool sticky = false;
  bool any_digit = false;
  std::int64_t scale = 0;
  bool seen_point = false;
  for (; pos < n; ++pos) {
    const char32_t c = s[pos];
    if (c == U'.') {
      if (seen_point) return Redo();
      seen_point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    any_digit = true;
    const char d = static_cast<char>('0' + (c - U'0'));
    if (digits.empty() && d == '0') {
      if (seen_point) --scale;
      continue;
    }
    if (!seen_point) ++scale;
    if (digits.size() < kKeptDigits) {
      digits.push_back(d);
    } else if (d != '0') {
      sticky = true;
    }
  }
  if (!any_digit) return Redo();

  std::int64_t exponent = 0;
  if (pos < n && IsExponentLetter(s[pos])) {
    ++pos;
    bool exponent_negative = false;
    if (pos < n && (s[pos] == U'+' || s[pos] == U'-')) {
      exponent_negative = s[pos] == U'-';
      ++pos;
    }
    if (pos >= n || !IsDigit(s[pos])) return Redo();
    for (; pos < n && IsDigit(s[pos]); ++pos) {
      exponent = exponent * 10 + static_cast<std::int64_t>(s[pos] - U'0');
      if (exponent > kExponentCap) exponent = kExponentCap;
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (pos != n) return Redo();

  if (digits.empty()) return Zero(negative);

  // D1.D2D3... times 10 to the power `decimal_exponent`.
  const std::int64_t decimal_exponent = scale + exponent - 1;
  if (decimal_exponent > kFarExponent) return {ReadStatus::kOverflow, 0.0f};
  if (decimal_exponent < -kFarExponent) return Zero(negative);

  std::string text;
  text.reserve(digits.size() + 16);
  text.push_back(digits[0]);
  text.push_back('.');
  text.append(digits, 1, std::string::npos);
  if (sticky) text.push_back('1');
  char exponent_text[24];
  const int exponent_length =
      std::snprintf(exponent_text, sizeof exponent_text, "e%lld",
                    static_cast<long long>(decimal_exponent));
  text.append(exponent_text, static_cast<std::size_t>(exponent_length));

  // fast_float rounds correctly to nearest, as std::from_chars does, and
  // gives the same float in every build (the web build's library has no
  // floating-point from_chars). Beyond the range it returns infinity, below
  // it zero; tiny non-zero results come back as ordinary values.
  float magnitude = 0.0f;
  const auto [end, ec] =
      fast_float::from_chars(text.data(), text.data() + text.size(), magnitude);
  (void)end;
  if (ec != std::errc()) return Redo();  // not reached: the text is well formed
  if (std::isinf(magnitude)) return {ReadStatus::kOverflow, 0.0f};
  if (magnitude == 0.0f) return Zero(negative);
  return {ReadStatus::kOk, negative ? -magnitude : magnitude};
}

}  // namespace toecalc
