#include "app/program.h"
#include "support/harness.h"

namespace toecalc::testing {

RunResult RunProgramWithInput(const std::string& input) {
  return RunWithInput(input, [](Console& con) { RunProgram(con); });
}

}  // namespace toecalc::testing
