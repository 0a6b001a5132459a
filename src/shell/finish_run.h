#pragma once

#include "console/console.h"

namespace toecalc {

// Four blank lines, a prompt of 37 blanks whose value is not used, clear
// screen, normal end. Does not return.
[[noreturn]] void FinishRun(Console& con);

}  // namespace toecalc
