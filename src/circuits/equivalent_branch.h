// Operation 7 with the place of the shipped configuration given explicitly,
// so that tests do not depend on the configuration that comes with the
// program. EquivalentBranchDialog is this with ShippedConfigPath().
#pragma once

#include <string>

#include "access/access_setting.h"
#include "console/console.h"
#include "shell/constants.h"

namespace toecalc {

[[noreturn]] void EquivalentBranchDialogWith(Console& con, const Constants& k,
                                             const AccessSetting& access_code,
                                             const std::string& shipped_config);

}  // namespace toecalc
