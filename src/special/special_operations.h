// Operations 4 and 5 as the menu offers them, and their dialogs.
#pragma once

#include "console/console.h"
#include "shell/constants.h"
#include "shell/operation.h"

namespace toecalc {

// Each ends through FinishRun after its result screen.
[[noreturn]] void HyperbolicDialog(Console& con, const Constants& k);
[[noreturn]] void BesselDialog(Console& con, const Constants& k);

extern const Operation kHyperbolicOperation;  // 4
extern const Operation kBesselOperation;      // 5

}  // namespace toecalc
