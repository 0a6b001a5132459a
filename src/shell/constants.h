// P and DEG, set by the menu before any operation runs.
#pragma once

namespace toecalc {

struct Constants {
  float P = 0;    // the literal 3.14159 as a single, not pi
  float DEG = 0;  // P / 180 as a single: degrees to radians
};

// What the menu stores: P = 3.14159, DEG = P / 180, both rounded to single.
Constants MenuConstants();

}  // namespace toecalc
