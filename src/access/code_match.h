// Whether three typed keys are the access code: the check behind operation
// 7's lock, kept here with the rest of the access code's handling.
#pragma once

#include <string>

#include "access/access_setting.h"

namespace toecalc {

// Case-sensitive comparison of three typed keys with the setting (Code or
// Hash; any other kind matches nothing). Throws std::bad_alloc when the
// memory to verify a hash cannot be had.
bool AccessCodeMatches(const AccessSetting& setting, const std::u32string& keys);

}  // namespace toecalc
