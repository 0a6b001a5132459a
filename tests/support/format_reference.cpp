#include "support/format_reference.h"

#include <bit>
#include <cstdlib>
#include <stdexcept>

namespace toecalc::reference {

const std::array<std::string_view, 5> kPictures = {
    "##.#####^^^^", "####.###", "####.##", "#####.##", "#####.###"};

namespace {

constexpr int kUnitIndex = kIntDigits - 1;  // the digit of weight 10^0

// Weight exponent of digit i, and the index of the digit of weight 10^w.
constexpr int WeightOf(int i) { return kUnitIndex - i; }
constexpr int IndexOf(int w) { return kUnitIndex - w; }

// 2^e for every float exponent e in -149..104, by repeated halving and
// doubling of 1: digit arithmetic anyone can check.
struct PowersOfTwo {
  static constexpr int kMin = -149;
  static constexpr int kMax = 104;
  std::array<DigitArray, kMax - kMin + 1> table{};
  // The span of non-zero digits of each power, so that a product only
  // touches the digits that can change.
  std::array<int, kMax - kMin + 1> first{};
  std::array<int, kMax - kMin + 1> last{};

  PowersOfTwo() {
    DigitArray one{};
    one[kUnitIndex] = 1;
    table[0 - kMin] = one;
    for (int e = 1; e <= kMax; ++e) table[e - kMin] = Doubled(table[e - 1 - kMin]);
    for (int e = -1; e >= kMin; --e) table[e - kMin] = Halved(table[e + 1 - kMin]);
    for (std::size_t i = 0; i < table.size(); ++i) {
      int f = 0, l = kDigits - 1;
      while (table[i][f] == 0) ++f;
      while (table[i][l] == 0) --l;
      first[i] = f;
      last[i] = l;
    }
  }
  static DigitArray Doubled(const DigitArray& a) {
    DigitArray r{};
    int carry = 0;
    for (int i = kDigits - 1; i >= 0; --i) {
      const int v = a[i] * 2 + carry;
      r[i] = static_cast<std::uint8_t>(v % 10);
      carry = v / 10;
    }
    if (carry != 0) throw std::logic_error("2^e beyond the integer digits");
    return r;
  }
  static DigitArray Halved(const DigitArray& a) {
    DigitArray r{};
    int rest = 0;
    for (int i = 0; i < kDigits; ++i) {
      const int v = rest * 10 + a[i];
      r[i] = static_cast<std::uint8_t>(v / 2);
      rest = v % 2;
    }
    if (rest != 0) throw std::logic_error("2^e beyond the fractional digits");
    return r;
  }
  const DigitArray& Of(int e) const { return table[e - kMin]; }
  int FirstOf(int e) const { return first[e - kMin]; }
  int LastOf(int e) const { return last[e - kMin]; }
};

const PowersOfTwo& Powers() {
  static const PowersOfTwo powers;
  return powers;
}

int FirstNonZero(const DigitArray& a) {
  for (int i = 0; i < kDigits; ++i) {
    if (a[i] != 0) return i;
  }
  return -1;
}

int LastNonZero(const DigitArray& a) {
  for (int i = kDigits - 1; i >= 0; --i) {
    if (a[i] != 0) return i;
  }
  return -1;
}

void AddOneUnitAt(DigitArray& a, int index) {
  for (int i = index; i >= 0; --i) {
    if (a[i] < 9) {
      ++a[i];
      return;
    }
    a[i] = 0;
  }
  throw std::logic_error("carry beyond the integer digits");
}

// Keeps digits 0..last; the first dropped digit 5 or more raises the last kept
// digit by one (half away from zero). last < -1 or beyond the digits: all or
// nothing is kept.
void RoundHalfUpAfter(DigitArray& a, int last) {
  if (last >= kDigits - 1) return;
  const int first_dropped = last + 1;
  const bool up = first_dropped >= 0 && a[first_dropped] >= 5;
  for (int i = first_dropped < 0 ? 0 : first_dropped; i < kDigits; ++i) a[i] = 0;
  if (up) {
    if (last < 0) throw std::logic_error("rounding above the integer digits");
    AddOneUnitAt(a, last);
  }
}

// The same to nearest, ties to even: what a correctly rounded conversion to
// a given number of significant digits does.
void RoundHalfEvenAfter(DigitArray& a, int last) {
  if (last >= kDigits - 1 || last < 0) return;
  int cmp = 0;  // dropped part against one half unit: -1, 0, 1
  if (a[last + 1] > 5) {
    cmp = 1;
  } else if (a[last + 1] < 5) {
    cmp = -1;
  } else {
    for (int i = last + 2; i < kDigits; ++i) {
      if (a[i] != 0) {
        cmp = 1;
        break;
      }
    }
  }
  for (int i = last + 1; i < kDigits; ++i) a[i] = 0;
  if (cmp > 0 || (cmp == 0 && a[last] % 2 == 1)) AddOneUnitAt(a, last);
}

DigitArray Basis16(float value, Basis basis) {
  DigitArray a = ExactDigits(value);
  if (basis == Basis::kSixteen) {
    const int first = FirstNonZero(a);
    if (first >= 0) RoundHalfEvenAfter(a, first + 15);
  }
  return a;
}

std::string TwoDigitExponent(int x) {
  std::string out = x < 0 ? "E-" : "E+";
  const int magnitude = std::abs(x);
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

char Digit(const DigitArray& a, int i) {
  return static_cast<char>('0' + ((i >= 0 && i < kDigits) ? a[i] : 0));
}

// k - 1 digits, a point, d digits and the exponent, from the magnitude rounded
// to k - 1 + d significant digits.
std::string ExponentForm(bool negative, DigitArray a, int k, int d) {
  std::string out = negative ? "-" : " ";
  int first = FirstNonZero(a);
  int x = 0;
  if (first >= 0) {
    RoundHalfUpAfter(a, first + (k - 1 + d) - 1);
    first = FirstNonZero(a);  // a carry may have added a digit in front
    x = WeightOf(first) - (k - 2);
  }
  for (int j = 0; j < k - 1 + d; ++j) {
    if (j == k - 1) out += '.';
    out += first >= 0 ? Digit(a, first + j) : '0';
  }
  return out + TwoDigitExponent(x);
}

struct PictureShape {
  int k;
  int d;
  bool exponent;
};

PictureShape ShapeOf(std::string_view picture) {
  if (picture == "##.#####^^^^") return {2, 5, true};
  if (picture == "####.###") return {4, 3, false};
  if (picture == "####.##") return {4, 2, false};
  if (picture == "#####.##") return {5, 2, false};
  if (picture == "#####.###") return {5, 3, false};
  throw std::invalid_argument("not one of the five pictures");
}

}  // namespace

DigitArray ExactDigits(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0xFF) throw std::invalid_argument("not a finite float");
  // |value| = m * 2^e
  const std::uint32_t m = biased == 0 ? fraction : (fraction | 0x800000u);
  const int e = biased == 0 ? -149 : static_cast<int>(biased) - 150;
  const PowersOfTwo& powers = Powers();
  const DigitArray& p = powers.Of(e);
  // Schoolbook multiplication of the digits of 2^e by m; below the lowest
  // non-zero digit of 2^e the product is zero. The carry stays below m, so
  // every partial product is below 10 * 2^24.
  DigitArray r{};
  std::uint32_t carry = 0;
  int i = powers.LastOf(e);
  for (; i >= 0 && (i >= powers.FirstOf(e) || carry != 0); --i) {
    const std::uint32_t v = p[i] * m + carry;
    r[i] = static_cast<std::uint8_t>(v % 10);
    carry = v / 10;
  }
  if (carry != 0) throw std::logic_error("product beyond the integer digits");
  return r;
}

std::string ExactText(float value) {
  const DigitArray a = ExactDigits(value);
  const int first = FirstNonZero(a);
  const int last = LastNonZero(a);
  std::string out;
  const int from = first < 0 || first > kUnitIndex ? kUnitIndex : first;
  for (int i = from; i <= kUnitIndex; ++i) out += Digit(a, i);
  if (last > kUnitIndex) {
    out += '.';
    for (int i = kUnitIndex + 1; i <= last; ++i) out += Digit(a, i);
  }
  return out;
}

std::string Free(float value, Basis basis) {
  if (value == 0) return " 0 ";
  DigitArray a = Basis16(value, basis);
  // Seven significant digits, half away from zero, then trailing zeros go.
  RoundHalfUpAfter(a, FirstNonZero(a) + 6);
  const int first = FirstNonZero(a);
  const int last = LastNonZero(a);
  std::string digits;
  for (int i = first; i <= last; ++i) digits += Digit(a, i);
  const int nd = static_cast<int>(digits.size());
  const int e = WeightOf(last);  // magnitude = digits * 10^e
  std::string notation;
  if (std::abs(e) <= 7 && e + nd <= 7) {
    const int p = e + nd;  // digits before the point
    if (p > 0) {
      for (int j = 0; j < p; ++j) notation += j < nd ? digits[j] : '0';
      if (nd > p) notation += "." + digits.substr(p);
    } else {
      notation = "." + std::string(-p, '0') + digits;
    }
  } else {
    notation = digits.substr(0, 1);
    if (nd > 1) notation += "." + digits.substr(1);
    notation += TwoDigitExponent(e + nd - 1);
  }
  return (value < 0 ? "-" : " ") + notation + " ";
}

std::string Picture(std::string_view picture, float value, Basis basis) {
  const PictureShape shape = ShapeOf(picture);
  const int k = shape.k;
  const int d = shape.d;
  const DigitArray magnitude = Basis16(value, basis);
  if (shape.exponent) return ExponentForm(value < 0, magnitude, k, d);

  const int s = (value < 0 && value != 0) ? 1 : 0;
  DigitArray a = magnitude;
  RoundHalfUpAfter(a, IndexOf(-d));  // cut after the d-th decimal
  const int first = FirstNonZero(a);
  const int m = (first >= 0 && first <= kUnitIndex) ? kUnitIndex - first + 1 : 0;
  std::string whole;
  for (int i = kUnitIndex - m + 1; i <= kUnitIndex; ++i) whole += Digit(a, i);
  std::string decimals;
  for (int w = -1; w >= -d; --w) decimals += Digit(a, IndexOf(w));
  const std::string sign = s ? "-" : "";
  if (m + s <= k) {
    const std::string body = sign + (m == 0 ? "0" : whole) + "." + decimals;
    const int width = k + 1 + d;
    return std::string(width - static_cast<int>(body.size()), ' ') + body;
  }
  if (m + s <= k + 4) return "%" + sign + whole + "." + decimals;
  return "%" + ExponentForm(value < 0, magnitude, k, d);
}

}  // namespace toecalc::reference
