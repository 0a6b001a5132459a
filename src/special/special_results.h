// Operations 4 and 5: their results for the console, as the result screens
// show them.
#pragma once

#include <string_view>

#include "complex/rect_to_polar.h"
#include "console/console.h"
#include "console/result_record.h"
#include "special/bessel.h"

namespace toecalc {

// One line of operation 4: its label ("  Sh(X) = "), the joiners before the
// angle and the angle's picture as the line prints them, and the value.
ResultRecord HyperbolicResult(std::string_view label, std::string_view plus_joiner,
                              std::string_view minus_joiner, std::string_view angle_picture,
                              const PolarState& p);

// Prints a line of operation 4 with `print` (which takes the console, the
// layout and the value), then hands its record.
template <class Layout, class Print>
void PrintAndHand(Console& con, const Layout& layout, const PolarState& p, Print print) {
  print(con, layout, p);
  con.Result(HyperbolicResult(layout.label, layout.plus_joiner, layout.minus_joiner,
                              layout.angle_picture, p));
}

// J(n) of operation 5, in the free format of its line.
ResultRecord BesselResultRecord(const BesselState& s);

}  // namespace toecalc
