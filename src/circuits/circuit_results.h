// Operations 6 and 7: their results for the console, as the answer screens
// show them.
#pragma once

#include "complex/rect_to_polar.h"
#include "console/console.h"
#include "console/result_record.h"

namespace toecalc {

// Z(index) of a star, or Z(index pair) of a delta, after RectToPolar.
ResultRecord DeltaStarResult(const PolarState& p, float index, bool delta_side, float pair);

// Prints a line of operation 6 with `print` (which takes the console, the
// dialog's state and the side), then hands its record.
template <class State, class Print>
void PrintAndHand(Console& con, const State& s, bool delta_side, Print print) {
  print(con, s, delta_side);
  con.Result(DeltaStarResult(s.Polar, s.ResultIndex, delta_side, s.PairIndex));
}

// Eэ: its parts, the modulus and the angle the answer screen shows.
ResultRecord EquivalentEmfResult(float re, float im, float modulus, float angle_deg);

// Zэ = Rэ + jXэ (the screen shows no modulus or angle for it).
ResultRecord EquivalentImpedanceResult(float r_eq, float x_eq);

}  // namespace toecalc
