// The number of equations N of operations 2 and 3: accepted when it is a
// positive whole number. A fractional count would size the arrays by its
// rounding while the loops run over the whole numbers below it, so the
// results would not be those of the system.
#pragma once

#include <cmath>
#include <string_view>

#include "linsys/linsys_texts.h"

namespace toecalc {

// The message that refuses `n`, or an empty text when `n` is accepted.
inline std::string_view CountRefusal(float n) {
  if (n != std::floor(n)) return linsys_texts::kCountNotWhole;
  if (n <= 0) return linsys_texts::kCountNotPositive;
  return {};
}

}  // namespace toecalc
