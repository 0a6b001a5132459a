// A slow, plainly written model of the numeric formats, kept apart from the
// production code so that the two can be compared float by float. It works
// on the exact decimal expansion of the float (digit arithmetic, no library
// conversion) and applies the rounding rules step by step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace toecalc::reference {

// Fixed-point decimal digits of a magnitude: digit i has the weight
// 10^(kIntDigits - 1 - i). 40 integer digits hold FLT_MAX (39 digits) with one
// to spare for a carry; 150 fractional digits hold the 149 of 2^-149.
constexpr int kIntDigits = 40;
constexpr int kFracDigits = 150;
constexpr int kDigits = kIntDigits + kFracDigits;
using DigitArray = std::array<std::uint8_t, kDigits>;

// The exact value of |value| (finite).
DigitArray ExactDigits(float value);
// The same written out: "123.4560000000000030695446184836328029632568359375".
std::string ExactText(float value);

// Which digits the rounding steps start from.
enum class Basis {
  kSixteen,  // the expansion rounded (to nearest, ties to even) to 16 significant digits
  kExact,    // the exact expansion
};

// Free format and the five pictures ("##.#####^^^^", "####.###", "####.##",
// "#####.##", "#####.###"). Finite values only.
std::string Free(float value, Basis basis = Basis::kSixteen);
std::string Picture(std::string_view picture, float value, Basis basis = Basis::kSixteen);

extern const std::array<std::string_view, 5> kPictures;

}  // namespace toecalc::reference
