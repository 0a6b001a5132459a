// One operation's dialog under the scripted console, with P and DEG as the
// menu sets them.
#pragma once

#include <functional>
#include <string>

#include "shell/constants.h"
#include "support/harness.h"

namespace toecalc::testing {

inline RunResult RunDialogWithInput(
    const std::string& input, const std::function<void(Console&, const Constants&)>& dialog) {
  return RunWithInput(input, [&](Console& con) { dialog(con, MenuConstants()); });
}

}  // namespace toecalc::testing
