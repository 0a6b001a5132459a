// The number of equations N of operations 2 and 3: accepted when it is a
// positive whole number. A fractional count would size the arrays by its
// rounding while the loops run over the whole numbers below it, so the
// results would not be those of the system.
#pragma once

#include <cmath>
#include <string_view>

namespace toecalc {

inline constexpr std::string_view kCountNotPositive =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ N > 0 !";
inline constexpr std::string_view kCountNotWhole =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ - ЦЕЛОЕ N > 0 !";

// The message that refuses `n`, or an empty text when `n` is accepted.
inline std::string_view CountRefusal(float n) {
  if (n != std::floor(n)) return kCountNotWhole;
  if (n <= 0) return kCountNotPositive;
  return {};
}

}  // namespace toecalc
