#include "console/stream_frontend.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "console/echo.h"
#include "console/line_editor.h"
#include "console/quiet_terminal.h"
#include "console/utf8.h"

namespace toecalc {

namespace {
constexpr long kEnd = -1;
constexpr long kLineEnd = '\n';
}  // namespace

StreamFrontend::StreamFrontend(ByteSource& in, ByteSink& out) : in_(in), out_(out) {}

void StreamFrontend::Attach(Screen& screen) {
  Frontend::Attach(screen);
  screen.SetSink(this);
}

// One code point of UTF-8; CR LF folds into one line end.
long StreamFrontend::Decode() {
  auto next = [this] {
    if (pushed_byte_ == -2) return in_.Get();
    const int b = pushed_byte_;
    pushed_byte_ = -2;
    return b;
  };
  auto unread = [this](int b) { pushed_byte_ = b; };
  const long c = DecodeUtf8(next, unread);
  if (c == '\r') {
    const int b = next();
    if (b == '\n') return kLineEnd;
    if (b >= 0) unread(b);
  }
  return c;
}

long StreamFrontend::Peek() {
  if (pending_ == -2) pending_ = Decode();
  return pending_;
}

long StreamFrontend::Next() {
  const long c = Peek();
  if (c != kEnd) pending_ = -2;
  return c;
}

void StreamFrontend::WaitingForInput() {
  // Someone typing at a terminal should see the transcript so far.
  if (in_.IsTerminal()) out_.Flush();
}

std::u32string StreamFrontend::ReadLine() {
  WaitingForInput();
  if (Peek() == kEnd) throw InputEnded{};
  std::u32string line;
  for (long c = Next(); c != kEnd && c != kLineEnd; c = Next()) {
    // The terminal refuses keys beyond the limit; so does the stream.
    if (line.size() < LineEditor::kMaxLength) line.push_back(static_cast<char32_t>(c));
  }
  LineEcho echo(*screen_);
  echo.Show(line, line.size());
  echo.Finish();
  return line;
}

std::u32string StreamFrontend::ReadKeys(int n) {
  WaitingForInput();
  struct RawGuard {
    ByteSource& in;
    explicit RawGuard(ByteSource& s) : in(s) { if (in.IsTerminal()) in.SetRawMode(true); }
    ~RawGuard() { if (in.IsTerminal()) in.SetRawMode(false); }
  } raw(in_);
  while (Peek() == kLineEnd) Next();
  std::u32string keys;
  while (static_cast<int>(keys.size()) < n) {
    const long c = Next();
    if (c == kEnd) throw InputEnded{};
    keys.push_back(static_cast<char32_t>(c));
  }
  // A line end right after the keys goes with them; at a keyboard nobody
  // types one, and looking for it would wait for yet another key.
  if (!in_.IsTerminal() && Peek() == kLineEnd) Next();
  return keys;
}

void StreamFrontend::WriteRow(std::u32string_view row) {
  std::string bytes = ToUtf8(row);
  bytes.push_back('\n');
  out_.Write(bytes);
}

void StreamFrontend::RowScrolledOff(std::u32string_view row) { WriteRow(row); }

void StreamFrontend::ScreenCleared(const Screen& screen) {
  const int last = screen.LastUsedRow();
  if (last == 0) return;
  for (int r = 1; r <= last; ++r) WriteRow(screen.RowText(r));
  out_.Write("\f\n");
}

void StreamFrontend::Shutdown() {
  if (screen_ != nullptr) {
    ScreenCleared(*screen_);
    screen_->SetSink(nullptr);
  }
  out_.Flush();
}

// --- standard input and output ------------------------------------------

FdSource::FdSource(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

FdSource::~FdSource() = default;

int FdSource::Get() {
  if (pos_ == len_) {
    ssize_t got;
    do {
      got = read(fd_, buf_, quiet_ ? 1 : sizeof buf_);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      len_ = pos_ = 0;
      return -1;
    }
    len_ = got;
    pos_ = 0;
  }
  return buf_[pos_++];
}

void FdSource::SetRawMode(bool raw) {
  if (!terminal_ || raw == (quiet_ != nullptr)) return;
  if (raw) {
    quiet_ = std::make_unique<QuietTerminal>(fd_, QuietTerminal::Mode::kKeys);
  } else {
    quiet_.reset();
  }
}

void StdoutSink::Write(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void StdoutSink::Flush() { std::fflush(stdout); }

}  // namespace toecalc
