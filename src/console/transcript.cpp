#include "console/transcript.h"

#include <exception>

#include "console/utf8.h"

namespace toecalc {

namespace {

// Every sink gets its call even when one before it throws (a stalled or
// failed standard output must not cost the --transcript file its bytes);
// then the first exception goes on.
template <typename Call>
void ToEach(const std::vector<ByteSink*>& sinks, Call call) {
  std::exception_ptr first;
  for (ByteSink* sink : sinks) {
    try {
      call(*sink);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

void TeeSink::Write(std::string_view bytes) {
  ToEach(sinks_, [bytes](ByteSink& sink) { sink.Write(bytes); });
}

void TeeSink::Flush() {
  ToEach(sinks_, [](ByteSink& sink) { sink.Flush(); });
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
