#include "console/console.h"

#include "console/console_texts.h"
#include "numbers/formats.h"
#include "numbers/number_reader.h"
#include "console/utf8.h"

namespace toecalc {

namespace t = console_texts;

Console::Console(Frontend& frontend) : frontend_(frontend) { frontend_.Attach(screen_); }

void Console::SetUpScreen() {
  // The front end already shows the 80x30 black-on-white screen; what is
  // left of setting it up is an empty screen with the cursor home.
  screen_.Clear();
}

void Console::ClearScreen() { screen_.Clear(); }

void Console::MoveCursor(int row, int col) { screen_.MoveCursor(row, col); }

std::u32string_view Console::Decoded(std::string_view text) {
  FromUtf8(text, item_);
  return item_;
}

void Console::WriteFitted(std::u32string_view item) {
  // An item that does not fit into the columns left starts a new row,
  // unless the cursor is already in column 1 (it would not fit there either).
  if (static_cast<int>(item.size()) > screen_.ColumnsLeft() && screen_.col() != 1) {
    screen_.LineEnd();
  }
  screen_.Write(item);
}

void Console::PrintText(std::string_view text, bool line_end) {
  WriteFitted(texts_.Get(text));
  if (line_end) screen_.LineEnd();
}

void Console::PrintFree(float value, bool line_end) {
  WriteFitted(Decoded(FreeFormat(value)));
  if (line_end) screen_.LineEnd();
}

void Console::PrintPicture(std::string_view picture, float value, bool line_end) {
  screen_.Write(Decoded(PictureFormat(picture, value)));
  if (line_end) screen_.LineEnd();
}

void Console::BlankLines(int count) {
  for (int i = 0; i < count; ++i) screen_.LineEnd();
}

float Console::InputReal(std::string_view prompt) {
  prompt_ = texts_.Get(prompt);  // a copy: the messages below may evict it
  for (;;) {
    screen_.Write(prompt_);
    screen_.Write(t::kInputMarker);
    const ReadResult read = ReadNumber(frontend_.ReadLine());
    if (read.status == ReadStatus::kOk) return read.value;
    // One empty row after the typed line, the reason, and the same prompt.
    screen_.LineEnd();
    if (read.status == ReadStatus::kOverflow) PrintText(t::kOverflow, true);
    PrintText(t::kRedo, true);
  }
}

std::u32string Console::ReadKeys(int n) { return frontend_.ReadKeys(n); }

void Console::Result(const ResultRecord& record) {
  frontend_.ShowResult(record);
  if (results_ != nullptr) results_->Add(record);
}

void Console::Steps(const StepGroup& group) {
  if (frontend_.TakesSteps()) frontend_.ShowSteps(group);
  if (steps_ != nullptr) steps_->Add(group);
}

void Console::EndProgram() { throw ProgramEnd{0}; }

void Console::ReportFault(const Fault& fault) {
  screen_.LineEnd();
  std::string row(FaultMessage(fault.kind));
  row += t::kFaultModule;
  row += FaultAddress(fault);
  screen_.Write(FromUtf8(row));
  EndTranscript();
  if (!frontend_.Interactive()) return;  // nobody there to press a key
  screen_.LineEnd();
  screen_.LineEnd();
  screen_.Write(FromUtf8(t::kHitAnyKey));
  Present();
  frontend_.WaitForAnyKey();
  screen_.LineEnd();
}

void Console::ReportBreak() {
  screen_.Write(t::kBreak);
  screen_.LineEnd();
  screen_.Write(FromUtf8(t::kHitAnyKey));
  EndTranscript();
  if (!frontend_.Interactive()) return;
  Present();
  frontend_.WaitForAnyKey();
  screen_.LineEnd();
}

void Console::EndTranscript() {
  ScreenSink* sink = screen_.sink();
  if (sink == nullptr) return;
  screen_.SetSink(nullptr);  // once only, even when the write fails
  sink->ScreenCleared(screen_);
}

void Console::Shutdown() {
  EndTranscript();
  frontend_.Shutdown();
}

void Console::Abandon() {
  screen_.SetSink(nullptr);
  frontend_.Shutdown();
}

}  // namespace toecalc
