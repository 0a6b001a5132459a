// Operation 6's values: the slots as typed and converted, and the work
// values of the result being shown, for its dialog and its steps.
#pragma once

#include <array>

#include "complex/rect_to_polar.h"
#include "numbers/arith.h"

namespace toecalc {

struct Slot {
  float Re = 0;
  float Im = 0;
};

// a b / (a + b + c) of the result being formed: the operands and the work
// values, each kept as WorkValue says.
struct ProductOverSumWork {
  Slot a, b, c;
  Ext ProdRe = 0, ProdIm = 0;
  Ext TotRe = 0, TotIm = 0;
  Ext Q = 0;
};

struct DeltaStarState {
  float DirectionCode = 0;  // up to 1: delta to star; above 1: star to delta
  float FormCode = 0;       // up to 1: algebraic; above 1: exponential
  Slot Imp1, Imp2, Imp3;    // delta: Z12, Z23, Z31; star: Z1, Z2, Z3
  float ExpMod1 = 0, ExpArg1 = 0;
  float ExpMod2 = 0, ExpArg2 = 0;
  float ExpMod3 = 0, ExpArg3 = 0;
  float ResultIndex = 0;
  float PairIndex = 0;
  PolarState Polar;  // RectRe / RectIm hold the current result
  // Star to delta: the rays before InvertSlots made them admittances, their
  // squared moduli, and the current result as an admittance with its own.
  std::array<Slot, 3> Rays{};
  Ext D1 = 0, D2 = 0, D3 = 0;
  Slot Admittance;
  Ext D = 0;
  ProductOverSumWork Work;
};

// The direction asked for: the dialog and the worked steps read it alike.
inline bool StarToDelta(const DeltaStarState& s) { return s.DirectionCode > 1; }

}  // namespace toecalc
