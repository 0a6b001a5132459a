// Steps shared by the operations that convert numbers between the forms:
// degrees to radians on input, and RectToPolar's conversion of a result.
#pragma once

#include <string>
#include <string_view>

#include "complex/rect_to_polar.h"
#include "console/steps.h"
#include "shell/constants.h"

namespace toecalc {

// The picture name of a quantity the screen prints in the free format.
inline constexpr std::string_view kFreeFormat = "free";

// `value` under `picture` (or in the free format), or with 7 significant
// digits where `picture` is empty (a quantity the screen does not show).
std::string Shown(std::string_view picture, long double value);

// "re + j im" in the screen's form, the imaginary part's magnitude after its
// sign: "1.73205 + j\,0.999999"; with 7 significant digits where `picture`
// is empty (a stored single or a work value).
std::string ComplexTex(std::string_view picture, long double re, long double im);

// DEG = P / 180 as the menu stored it.
void AddDegFactor(StepGroup& group, const Constants& k);

// A typed angle of a full turn or more is used modulo 360 (ReduceDegrees):
// the step that says so, when it applies. `symbol` names the angle.
void AddTurnReduced(StepGroup& group, std::string_view symbol, float degrees);

// x = m cos(phi DEG) and y = m sin(phi DEG) of a number typed in
// exponential form, the radians not stored (`x`, `y` are the stored parts).
void AddPolarInput(StepGroup& group, std::string_view caption, std::string_view x_symbol,
                   std::string_view y_symbol, std::string_view m_symbol,
                   std::string_view phi_symbol, float modulus, float degrees, float x,
                   float y, const Constants& k);

// How RectToPolar turned RectRe + j RectIm into PolarMod and PolarArgDeg
// (after the call). `name` is the number's symbol in LaTeX; the pictures
// are the screen's for the parts, the modulus and the angle ("" where it
// shows none).
struct PolarShown {
  std::string name;
  std::string_view parts_picture;
  std::string_view modulus_picture;
  std::string_view angle_picture;
};
void AddRectToPolar(StepGroup& group, const PolarState& p, const Constants& k,
                    const PolarShown& shown);

}  // namespace toecalc
