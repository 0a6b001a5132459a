// Operations 6 and 7 as the menu offers them, and their dialogs.
#pragma once

#include "access/access_setting.h"
#include "console/console.h"
#include "shell/constants.h"
#include "shell/operation.h"

namespace toecalc {

// Each ends through FinishRun after its result screen. Operation 7 takes its
// access setting from `access_code` (as the program was given it) or else
// from the shipped configuration, and asks for the code before it opens.
[[noreturn]] void DeltaStarDialog(Console& con, const Constants& k);
[[noreturn]] void EquivalentBranchDialog(Console& con, const Constants& k,
                                         const AccessSetting& access_code);

extern const Operation kDeltaStarOperation;         // 6
extern const Operation kEquivalentBranchOperation;  // 7

}  // namespace toecalc
