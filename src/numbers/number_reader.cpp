#include "numbers/number_reader.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstdint>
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
  // Blanks count nowhere, not even between digits: `c` is always the next
  // character that is not one, and 0 at the end of the line (a NUL typed
  // into the line is not a blank, so it still ends in "Redo from start").
  std::size_t next = 0;
  bool at_end = false;
  char32_t c = 0;
  auto advance = [&] {
    while (next < line.size() && IsBlank(line[next])) ++next;
    at_end = next == line.size();
    c = at_end ? 0 : line[next++];
  };
  advance();
  if (at_end) return Zero(false);

  bool negative = false;
  if (c == U'+' || c == U'-') {
    negative = c == U'-';
    advance();
  }

  // The text handed to the decimal conversion, "D1.D2D3...[1]e<exponent>",
  // built in place: the first non-zero digit, a point, the other kept
  // digits, a sticky 1 for dropped non-zero digits, the exponent.
  char text[kKeptDigits + 2 + 1 + 24];
  std::size_t kept = 0;  // digits in text, the point not counted
  auto keep = [&](char d) { text[kept == 0 ? 0 : kept + 1] = d; ++kept; };
  bool sticky = false;
  bool any_digit = false;
  // Mantissa = 0.D1D2D3... times 10 to the power `scale`.
  std::int64_t scale = 0;
  bool seen_point = false;
  for (; !at_end; advance()) {
    if (c == U'.') {
      if (seen_point) return Redo();
      seen_point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    any_digit = true;
    const char d = static_cast<char>('0' + (c - U'0'));
    if (kept == 0 && d == '0') {  // leading zeros only move the point
      if (seen_point) --scale;
      continue;
    }
    if (!seen_point) ++scale;
    if (kept < kKeptDigits) {
      keep(d);
    } else if (d != '0') {
      sticky = true;
    }
  }
  if (!any_digit) return Redo();

  std::int64_t exponent = 0;
  if (!at_end && IsExponentLetter(c)) {
    advance();
    bool exponent_negative = false;
    if (!at_end && (c == U'+' || c == U'-')) {
      exponent_negative = c == U'-';
      advance();
    }
    if (at_end || !IsDigit(c)) return Redo();
    for (; !at_end && IsDigit(c); advance()) {
      exponent = exponent * 10 + static_cast<std::int64_t>(c - U'0');
      if (exponent > kExponentCap) exponent = kExponentCap;
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (!at_end) return Redo();

  if (kept == 0) return Zero(negative);

  // D1.D2D3... times 10 to the power `decimal_exponent`.
  const std::int64_t decimal_exponent = scale + exponent - 1;
  if (decimal_exponent > kFarExponent) return {ReadStatus::kOverflow, 0.0f};
  if (decimal_exponent < -kFarExponent) return Zero(negative);

  text[1] = '.';
  char* end = text + kept + 1;
  if (sticky) *end++ = '1';
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, decimal_exponent).ptr;

  // fast_float rounds correctly to nearest, as std::from_chars does, and
  // gives the same float in every build (the web build's library has no
  // floating-point from_chars). Beyond the range it returns infinity, below
  // it zero; tiny non-zero results come back as ordinary values.
  float magnitude = 0.0f;
  const auto result = fast_float::from_chars(text, end, magnitude);
  if (result.ec != std::errc()) return Redo();  // not reached: the text is well formed
  if (std::isinf(magnitude)) return {ReadStatus::kOverflow, 0.0f};
  if (magnitude == 0.0f) return Zero(negative);
  return {ReadStatus::kOk, negative ? -magnitude : magnitude};
}

}  // namespace toecalc
