// Runs as the program runs: typed lines through the stream front end, the
// body inside the program's guarded run (RunGuarded); for the tests of app/.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"
#include "support/harness.h"

namespace toecalc::testing {

RunResult RunGuardedWithInput(const std::string& input,
                              const std::function<void(Console&)>& body);

// The whole program: title, menu, dispatch, ...
RunResult RunProgramWithInput(const std::string& input);

}  // namespace toecalc::testing
