// The lock of operation 7: a blank prompt, then three keys read without
// echo, until they are the access code.
#pragma once

#include "access/access_setting.h"
#include "console/console.h"

namespace toecalc {

// Returns once the keys match. The setting must be Code or Hash. When a
// hash cannot be verified for want of memory, that is the Out of memory
// fault, not a wrong code.
void AccessLock(Console& con, const AccessSetting& setting);

}  // namespace toecalc
