// A front end moves keys in and cells out; everything else is the console's.
#pragma once

#include <string>

#include "console/result_record.h"
#include "console/screen.h"
#include "console/steps.h"

namespace toecalc {

// Ways a run ends, thrown to the top of the program (never caught by dialogs).
struct ProgramEnd {  // EndProgram: the normal end
  int status;
};
struct BreakKey {};     // Ctrl+C while a line is typed
struct InputEnded {};   // stream mode: input ran out while the program waited
struct InputFailed {    // stream mode: standard input could not be read
  int error;            // errno of the failed read
};
struct SignalEnd {      // an ending signal (SIGTERM, SIGHUP, ...) asked the run to end
  int signal;
};
struct OutputFailed {   // the screen's transcript, the transcript or the results file
  int error;            // errno of the failed write
  std::string output;   // which, as the message names it: "протокола session.txt"
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // The screen the front end shows; set once by the console.
  virtual void Attach(Screen& screen) { screen_ = &screen; }

  // Reads one typed line at the cursor. The text is echoed onto the screen
  // as typing shows it (see echo.h); on return the cursor is in column 1 of
  // the row after the last row holding the prompt and the typed text.
  // Throws BreakKey, InputEnded, InputFailed, SignalEnd or OutputFailed.
  virtual std::u32string ReadLine() = 0;

  // Waits for n key presses without echo; returns their characters.
  virtual std::u32string ReadKeys(int n) = 0;

  // True when a person sits at the keyboard: the fault stop and the break
  // then show "Hit any key to return to system" and wait.
  virtual bool Interactive() const = 0;

  // Fault stop / break: short pause, discard keys typed ahead, wait for one
  // key (not shown).
  virtual void WaitForAnyKey() {}

  // The model changed; show it (terminal) or do nothing (stream).
  virtual void Present() {}

  // Called now and then during a long computation: the page gets its turn
  // there (to draw, to take events); elsewhere nothing happens.
  virtual void Busy() {}

  // The run is over: flush what is left, give the terminal back.
  virtual void Shutdown() {}

  // A result the dialog has just shown (the page draws and lists it).
  virtual void ShowResult(const ResultRecord& /*record*/) {}

  // The steps behind a result, for a front end that shows them (the page).
  virtual bool TakesSteps() const { return false; }
  virtual void ShowSteps(const StepGroup& /*group*/) {}

 protected:
  Screen* screen_ = nullptr;
};

}  // namespace toecalc
