/*
 * Runs the program's outer loop: title, menu, a code read from the user, then the operation that
 * code selects. The loop hands the chosen operation the console, the constants and the access
 * setting, and starts over when the operation returns. No statement leaves the loop, so a run ends
 * only by an exception from a call inside it.
 */
#include "app/program.h"

#include "app/app_texts.h"
#include "app/operation_list.h"
#include "shell/constants.h"
#include "shell/operation.h"

namespace toecalc {

namespace {

using namespace app_texts;

void ShowTitle(Console& con) {
  con.MoveCursor(4, 6);
  con.Line();
  con.Line(kTitleCourse);
  con.Line();
  con.Line(kTitleSuite1);
  con.Line(kTitleSuite2);
  con.Line();
  con.Line(kTitleAuthor);
  con.Line(kTitleInstitution);
  con.Line(kTitleDepartment);
  con.Line();
  con.Line();
  con.Line(kTitlePrograms);
  con.BlankLines(6);
  // The number read is dropped: the call only holds the title until the user presses Enter.
  con.InputReal(kTitlePrompt);
}

void ShowMenu(Console& con) {
  con.ClearScreen();
  con.BlankLines(2);
  con.Line(kMenuHeading);
  con.Line();
  for (const Operation* operation : MenuOperations()) {
    for (std::string_view line : operation->menu_lines) con.Line(line);
    con.Line();
  }
}

// The operation whose code is exactly `code`, or none.
const Operation* ChosenOperation(float code) {
  for (const Operation* operation : MenuOperations()) {
    if (code == static_cast<float>(operation->code)) return operation;
  }
  return nullptr;
}

}  // namespace

void RunProgram(Console& con, const AccessSetting& access_code) {
  for (;;) {
    con.ClearScreen();
    con.SetUpScreen();
    ShowTitle(con);
    ShowMenu(con);
    const Constants k = MenuConstants();
    con.Line();
    const float code = con.InputReal(kMenuPrompt);
    if (const Operation* operation = ChosenOperation(code)) {
      operation->enter(con, OperationContext{k, access_code});
    }
    // Any other code starts the whole run again, without a message.
  }
}

}  // namespace toecalc
