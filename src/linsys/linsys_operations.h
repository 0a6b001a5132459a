// Operations 2 and 3 as the menu offers them, and their dialogs.
#pragma once

#include "console/console.h"
#include "shell/constants.h"
#include "shell/operation.h"

namespace toecalc {

// Each ends through FinishRun after its result screen (or, for operation 3,
// after the message of a system it cannot solve).
[[noreturn]] void RealSystemDialog(Console& con, const Constants& k);
[[noreturn]] void ComplexSystemDialog(Console& con, const Constants& k);

extern const Operation kRealSystemOperation;     // 2
extern const Operation kComplexSystemOperation;  // 3

}  // namespace toecalc
