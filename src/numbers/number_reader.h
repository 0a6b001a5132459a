// Reads the typed line of InputReal as a decimal number.
#pragma once

#include <string_view>

namespace toecalc {

enum class ReadStatus {
  kOk,        // value holds the number, rounded to the nearest float
  kRedo,      // not a number: "Redo from start"
  kOverflow,  // beyond the float range: "Overflow", then "Redo from start"
};

struct ReadResult {
  ReadStatus status;
  float value;
};

// Blanks and tabs are ignored wherever they stand; an optional sign, digits
// with an optional point, an optional exponent (E or D, either case, an
// optional sign, digits). An empty or blank line reads 0.
ReadResult ReadNumber(std::u32string_view line);

}  // namespace toecalc
