#include "shell/finish_run.h"

#include <string>

namespace toecalc {

void FinishRun(Console& con) {
  con.BlankLines(4);
  con.InputReal(std::string(37, ' '));  // the value is not used
  con.ClearScreen();
  con.EndProgram();
}

}  // namespace toecalc
