// The console operations: the only way dialogs print and read.
#pragma once

#include <string>
#include <string_view>

#include "console/decoded_texts.h"
#include "numbers/fault.h"
#include "console/frontend.h"
#include "console/result_record.h"
#include "console/screen.h"
#include "console/steps.h"

namespace toecalc {

class Console {
 public:
  explicit Console(Frontend& frontend);

  Screen& screen() { return screen_; }

  void SetUpScreen();
  void ClearScreen();
  void MoveCursor(int row, int col);

  // `text` is UTF-8. The line-fitting rule applies.
  void PrintText(std::string_view text, bool line_end);
  void PrintFree(float value, bool line_end);
  // No line-fitting: written at the cursor, wrapping.
  void PrintPicture(std::string_view picture, float value, bool line_end);

  // Prompt, "? ", the typed line; re-asks on "Redo from start" / "Overflow".
  float InputReal(std::string_view prompt);
  std::u32string ReadKeys(int n);

  [[noreturn]] void EndProgram();

  // A result the dialog has just printed: to the front end and the sink of
  // results, if any (the screen is not touched).
  void Result(const ResultRecord& record);
  void SetResultSink(ResultSink* sink) { results_ = sink; }

  // The steps behind a result, handed just after it: to the front end and
  // the sink of steps, if any. A dialog asks StepsWanted() first, so that
  // nobody pays for steps that nobody reads.
  bool StepsWanted() const { return steps_ != nullptr || frontend_.TakesSteps(); }
  void Steps(const StepGroup& group);
  void SetStepSink(StepSink* sink) { steps_ = sink; }

  // Shorthands used by every dialog.
  void Line(std::string_view text = {}) { PrintText(text, true); }
  void BlankLines(int count);
  void SpaceLine() { PrintText(" ", true); }
  // Now and then in a long computation (see Frontend::Busy).
  void Busy() { frontend_.Busy(); }

  // The endings of a run, called once at the top of the program.
  void ReportFault(const Fault& fault);  // the fault stop, steps 1-4
  void ReportBreak();                    // "*Break*" and the wait
  void Shutdown();                       // last page of the transcript, give the screen back
  // After a failed write: give the screen back and write nothing more.
  void Abandon();

 private:
  void WriteFitted(std::u32string_view item);
  // `text` (UTF-8, a number's text) decoded into item_, whose storage every
  // print reuses.
  std::u32string_view Decoded(std::string_view text);
  // The screen so far closes the transcript, where stream mode ends it: the
  // wait for a key after a report is not part of it.
  void EndTranscript();
  void Present() { frontend_.Present(); }

  Frontend& frontend_;
  Screen screen_;
  DecodedTexts texts_;
  std::u32string item_;
  std::u32string prompt_;
  ResultSink* results_ = nullptr;
  StepSink* steps_ = nullptr;
};

}  // namespace toecalc
