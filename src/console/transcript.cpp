#include "console/transcript.h"

#include "console/utf8.h"

namespace toecalc {

void TeeSink::Write(std::string_view bytes) {
  for (ByteSink* sink : sinks_) sink->Write(bytes);
}

void TeeSink::Flush() {
  for (ByteSink* sink : sinks_) sink->Flush();
}

void Transcript::WriteRow(std::u32string_view row) {
  // A row and its line end, encoded on the stack: at most 4 bytes a cell.
  char bytes[Screen::kCols * 4 + 1];
  char* end = bytes;
  for (char32_t ch : row) end = EncodeUtf8(ch, end);
  *end++ = '\n';
  out_.Write({bytes, static_cast<std::size_t>(end - bytes)});
}

void Transcript::RowScrolledOff(std::u32string_view row) { WriteRow(row); }

void Transcript::ScreenCleared(const Screen& screen) {
  const int last = screen.LastUsedRow();
  if (last == 0) return;
  for (int r = 1; r <= last; ++r) WriteRow(screen.RowText(r));
  out_.Write("\f\n");
}

}  // namespace toecalc
