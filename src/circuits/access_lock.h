// The lock of operation 7: a blank prompt, then three keys read without
// echo, until they are the access code.
#pragma once

#include <string>

#include "access/access_setting.h"
#include "console/console.h"

namespace toecalc {

// Case-sensitive comparison of three typed keys with the setting (Code or
// Hash; any other kind matches nothing). Throws std::bad_alloc when the
// memory to verify a hash cannot be had.
bool AccessCodeMatches(const AccessSetting& setting, const std::u32string& keys);

// Returns once the keys match. The setting must be Code or Hash. When a
// hash cannot be verified for want of memory, that is the Out of memory
// fault, not a wrong code.
void AccessLock(Console& con, const AccessSetting& setting);

}  // namespace toecalc
