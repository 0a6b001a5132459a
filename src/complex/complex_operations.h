// Operation 1 as the menu offers it, and its dialog.
#pragma once

#include "console/console.h"
#include "shell/constants.h"
#include "shell/operation.h"

namespace toecalc {

// Loops on its first screen until the user stops, then ends through FinishRun.
[[noreturn]] void ComplexOpsDialog(Console& con, const Constants& k);

extern const Operation kComplexOpsOperation;  // 1

}  // namespace toecalc
