// The wide real of the Bessel series: a 113-bit significand, enough for the
// cancellation of the series up to |z| = 60 (its rounding error is about
// I_0(|z|) times the unit roundoff). Natively that is GCC's __float128; in
// the WebAssembly build long double itself is IEEE binary128. Only + - * /
// and conversions are used on it, so both give the same results and no
// quadruple-precision library is needed.
#pragma once

#include <limits>

namespace toecalc {

#ifdef __EMSCRIPTEN__
using Wide = long double;
static_assert(std::numeric_limits<Wide>::digits == 113,
              "the web build's long double must be IEEE binary128");
#else
using Wide = __float128;
static_assert(sizeof(Wide) == 16);
#endif

// The unit roundoff of Wide, 2^-113, as a long double.
constexpr long double kWideRoundoff = 0x1p-113L;

}  // namespace toecalc
