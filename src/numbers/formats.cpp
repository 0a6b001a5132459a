// Number formats in two steps, as float printers do: first the decimal digits
// of the value (its 16-significant-digit expansion, rounded once more where a
// format asks for fewer digits), then one layout function per form.
//
// The rounding is deliberately done twice: a float is first expanded to 16
// significant digits, and only that digit string is rounded to 7 significant
// digits or to d decimals. 0.01 is held as 0.009999999776482582, so it prints
// as .01 and not as .009999999.
#include "numbers/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace toecalc {
namespace {

// Magnitude = 0.digits * 10^point, so `point` is the number of digits before
// the decimal point (zero or negative below 1). No leading zeros; empty
// digits mean zero. Digits past the end of the string are zeros.
struct Digits {
  std::string digits;
  int point = 0;

  char At(int index) const {
    return index >= 0 && index < int(digits.size()) ? digits[index] : '0';
  }
  bool IsZero() const { return digits.empty(); }
};

// The 16 significant digits of |value| (finite).
Digits Expand(float value) {
  Digits out;
  if (value == 0) return out;
  // "d.ddddddddddddddde-XX": 16 correctly rounded digits and the exponent.
  // The C library's %e is exact (glibc and the web build's musl alike),
  // so both builds print the same digits.
  char buf[32];
  const int length = std::snprintf(buf, sizeof buf, "%.15e", std::fabs(double(value)));
  std::string_view text(buf, length);
  out.digits = std::string(1, text[0]) + std::string(text.substr(2, 15));
  out.point = std::atoi(text.data() + text.find('e') + 1) + 1;
  return out;
}

// Keeps the first `keep` digits and raises the last kept one by one unit when
// the first dropped digit is 5 or more (half away from zero). `keep` may be
// zero or negative when every digit lies below the place being rounded to.
//   (1234567|7, point 4) keep 7 -> 1234568        1234.5677 -> 1234.568
//   (9999999|6, point 4) keep 7 -> 1, point 5     9999.9996 -> 10000
//   (5000000, point -3)  keep 0 -> 1, point -2    0.0005 -> 0.001 (3 decimals)
Digits RoundTo(Digits x, int keep) {
  if (keep >= int(x.digits.size())) return x;
  if (keep < 0) return Digits{};
  bool up = x.digits[keep] >= '5';
  x.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && x.digits[i] == '9') x.digits[i--] = '0';
    if (i >= 0) {
      ++x.digits[i];
    } else {  // 999 -> 1000: one more digit before the point
      x.digits.insert(0, 1, '1');
      ++x.point;
    }
  }
  while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
  return x;
}

// "E+05", "E-45": exponent with at least two digits.
std::string ExponentText(int x) {
  std::string digits = std::to_string(std::abs(x));
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return std::string("E") + (x < 0 ? '-' : '+') + digits;
}

// Never reached with stored values; keeps the formats total.
std::string NonFinite(float value) {
  if (std::isnan(value)) return " NaN";
  return value < 0 ? "-Inf" : " Inf";
}

// --- Free format ---------------------------------------------------------

// 1234e-1 -> 123.4, 12e2 -> 1200, 5e-3 -> .005 (no zero before the point)
std::string FreePositional(const Digits& x) {
  int nd = int(x.digits.size());
  if (x.point <= 0) return "." + std::string(-x.point, '0') + x.digits;
  std::string out;
  for (int i = 0; i < x.point; ++i) out += x.At(i);
  if (nd > x.point) out += "." + x.digits.substr(x.point);
  return out;
}

// 1234568e1 -> 1.234568E+07, 1e7 -> 1E+07, 15e-8 -> 1.5E-07
std::string FreeScientific(const Digits& x) {
  std::string out(1, x.digits[0]);
  if (x.digits.size() > 1) out += "." + x.digits.substr(1);
  return out + ExponentText(x.point - 1);
}

// --- Pictures ------------------------------------------------------------

struct Picture {
  int k = 0;  // '#' before the point
  int d = 0;  // '#' after the point
  bool exponent = false;
};

Picture ParsePicture(std::string_view picture) {
  Picture p;
  auto dot = picture.find('.');
  for (size_t i = 0; i < picture.size(); ++i) {
    if (picture[i] == '#') ++(dot == std::string_view::npos || i < dot ? p.k : p.d);
  }
  p.exponent = picture.find("^^^^") != std::string_view::npos;
  return p;
}

// k - 1 digits, point, d digits, exponent; rounded to k - 1 + d significant digits.
//   k=2, d=5: 123.456 -> " 1.23456E+02";  k=4, d=3: 123456792 -> " 123.457E+06"
std::string ExponentForm(float value, const Digits& magnitude, int k, int d) {
  Digits x = RoundTo(magnitude, k - 1 + d);
  std::string out(1, value < 0 ? '-' : ' ');
  for (int i = 0; i < k - 1; ++i) out += x.At(i);
  out += '.';
  for (int i = k - 1; i < k - 1 + d; ++i) out += x.At(i);
  return out + ExponentText(x.IsZero() ? 0 : x.point - (k - 1));
}

// The d decimals of a rounded magnitude: decimal j (from 1) sits at index point + j - 1.
std::string Decimals(const Digits& x, int d) {
  std::string out;
  for (int j = 1; j <= d; ++j) out += x.At(x.point + j - 1);
  return out;
}

std::string FixedForm(float value, const Digits& magnitude, const Picture& p) {
  const int k = p.k, d = p.d;
  const bool minus = value < 0;  // minus zero has no sign; -0.0001 keeps it
  Digits x = RoundTo(magnitude, magnitude.point + d);
  const int m = std::max(x.point, 0);  // zero has point <= 0
  const int s = minus ? 1 : 0;
  std::string whole;
  for (int i = 0; i < m; ++i) whole += x.At(i);
  const std::string sign = minus ? "-" : "";
  if (m + s <= k) {
    // Fits: padded to the picture's width. 0.5 -> "   0.500", -12.5 -> " -12.500"
    std::string body = sign + (m == 0 ? "0" : whole) + "." + Decimals(x, d);
    return std::string(std::max(0, k + 1 + d - int(body.size())), ' ') + body;
  }
  if (m + s <= k + 4) {
    // Up to four positions too wide: marked, unpadded. 12345.6 -> "%12345.600"
    return "%" + sign + whole + "." + Decimals(x, d);
  }
  // Far too wide: marked exponent form. 123456792 -> "% 123.457E+06"
  return "%" + ExponentForm(value, magnitude, k, d);
}

// The labels of the screens (i, k, N) are whole numbers. Up to seven digits
// a float holds them exactly and the free format keeps every digit, so the
// text is the integer's own: the same characters as the general path, which
// expands the value to 16 digits first. 12 -> " 12 ", -1200 -> "-1200 "
std::string FreeWhole(float value) {
  char text[12];
  text[0] = value < 0 ? '-' : ' ';
  char* end = std::to_chars(text + 1, text + sizeof text - 1,
                            static_cast<long>(std::fabs(value))).ptr;
  *end++ = ' ';
  return std::string(text, end);
}

}  // namespace

// Sign position, number, one trailing blank. 5 -> " 5 ", -0.5 -> "-.5 ".
std::string FreeFormat(float value) {
  if (!std::isfinite(value)) return NonFinite(value) + " ";
  if (value == 0) return " 0 ";
  if (std::fabs(value) < 1e7f && value == std::trunc(value)) return FreeWhole(value);
  Digits x = RoundTo(Expand(value), 7);  // trailing zeros are gone too
  const int nd = int(x.digits.size());
  const int e = x.point - nd;            // magnitude = D * 10^e
  const bool positional = std::abs(e) <= 7 && x.point <= 7;
  return (value < 0 ? "-" : " ") + (positional ? FreePositional(x) : FreeScientific(x)) + " ";
}

std::string PictureFormat(std::string_view picture, float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const Picture p = ParsePicture(picture);
  const Digits magnitude = Expand(value);
  return p.exponent ? ExponentForm(value, magnitude, p.k, p.d) : FixedForm(value, magnitude, p);
}

}  // namespace toecalc
