// sh, ch and th of a complex argument for operation 4, apart from its
// dialog.
#pragma once

namespace toecalc {

// The values shown, each part a stored single.
struct HyperbolicValues {
  float ShRe = 0, ShIm = 0;
  float ChRe = 0, ChIm = 0;
  float ThRe = 0, ThIm = 0;
};

// sh, ch and th of a + jb, each within 2E-6 of its modulus. sh or ch
// beyond the single range is "Overflow"; th is always within it. |b| beyond
// 2^31 is "Illegal function call".
HyperbolicValues Hyperbolic(float a, float b);

}  // namespace toecalc
