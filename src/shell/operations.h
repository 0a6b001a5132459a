// The seven operations of the menu. Each is entered with the menu still on
// the screen and never returns: it ends through FinishRun or a fault.
#pragma once

#include "console/console.h"
#include "shell/constants.h"

namespace toecalc {

struct AccessSetting;  // access/access_setting.h

[[noreturn]] void ComplexOpsDialog(Console& con, const Constants& k);     // 1
[[noreturn]] void RealSystemDialog(Console& con, const Constants& k);     // 2
[[noreturn]] void ComplexSystemDialog(Console& con, const Constants& k);  // 3
[[noreturn]] void HyperbolicDialog(Console& con, const Constants& k);     // 4
[[noreturn]] void BesselDialog(Console& con, const Constants& k);         // 5
[[noreturn]] void DeltaStarDialog(Console& con, const Constants& k);      // 6
// 7; `access_code` as RunProgram was given it
[[noreturn]] void EquivalentBranchDialog(Console& con, const Constants& k,
                                         const AccessSetting& access_code);

}  // namespace toecalc
