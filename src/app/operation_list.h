// The operations of the menu, in the order it shows them.
#pragma once

#include <span>

#include "shell/operation.h"

namespace toecalc {

std::span<const Operation* const> MenuOperations();

}  // namespace toecalc
