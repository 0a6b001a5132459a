#include "console/transcript.h"

#include <string>

#include "console/utf8.h"

namespace toecalc {

void TeeSink::Write(std::string_view bytes) {
  for (ByteSink* sink : sinks_) sink->Write(bytes);
}

void TeeSink::Flush() {
  for (ByteSink* sink : sinks_) sink->Flush();
}

void Transcript::WriteRow(std::u32string_view row) {
  std::string bytes = ToUtf8(row);
  bytes.push_back('\n');
  out_.Write(bytes);
}

void Transcript::RowScrolledOff(std::u32string_view row) { WriteRow(row); }

void Transcript::ScreenCleared(const Screen& screen) {
  const int last = screen.LastUsedRow();
  if (last == 0) return;
  for (int r = 1; r <= last; ++r) WriteRow(screen.RowText(r));
  out_.Write("\f\n");
}

}  // namespace toecalc
