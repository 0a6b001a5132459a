/*
 * Keeps the last screen readable until InputReal returns, then clears it and ends.
 */
#include "shell/finish_run.h"

#include "shell/shell_texts.h"

namespace toecalc {

void FinishRun(Console& con) {
  con.BlankLines(4);
  con.InputReal(shell_texts::kFinishPrompt);
  con.ClearScreen();
  con.EndProgram();
}

}  // namespace toecalc
