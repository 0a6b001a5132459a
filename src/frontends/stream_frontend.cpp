#include "frontends/stream_frontend.h"

#include <unistd.h>

#include <cerrno>

#include "console/echo.h"
#include "os/fd_io.h"
#include "console/line_editor.h"
#include "os/quiet_terminal.h"
#include "os/ending_signals.h"
#include "os/signal_waits.h"
#include "console/utf8.h"

namespace toecalc {

namespace {
constexpr long kEnd = -1;
constexpr long kLineEnd = '\n';
}  // namespace

StreamFrontend::StreamFrontend(ByteSource& in, ByteSink& out) : in_(in), out_(out) {}

void StreamFrontend::Attach(Screen& screen) {
  Frontend::Attach(screen);
  screen.SetSink(&transcript_);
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
  // Gathered in line_, whose storage every line reuses: the copy returned
  // is then the one allocation of a line.
  line_.clear();
  for (long c = Next(); c != kEnd && c != kLineEnd; c = Next()) {
    // The terminal refuses keys beyond the limit; so does the stream.
    if (line_.size() < LineEditor::kMaxLength) line_.push_back(static_cast<char32_t>(c));
  }
  LineEcho echo(*screen_);
  echo.Show(line_, line_.size());
  echo.Finish();
  return line_;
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

// The console has written the last page already (Console::Shutdown).
void StreamFrontend::Shutdown() { out_.Flush(); }

// --- standard input and output ------------------------------------------

FdSource::FdSource(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

FdSource::~FdSource() = default;

int FdSource::Get() {
  if (pos_ == len_) {
    ssize_t got;
    do {
      if (const int sig = WaitForInputOrSignal(fd_); sig != 0) throw SignalEnd{sig};
      got = read(fd_, buf_, quiet_ ? 1 : sizeof buf_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) throw InputFailed{errno};  // a directory, a device gone: not the end
    if (got == 0) {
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

FdSink::FdSink(int fd, bool write_through, std::string output)
    : fd_(fd),
      write_through_(write_through),
      may_stall_(WriteMayStall(fd)),
      output_(std::move(output)) {}

void FdSink::Write(std::string_view bytes) {
  if (failed_) return;
  if (write_through_) {
    WriteOut(bytes);
    return;
  }
  // The whole buffer at the first write, kept across flushes: growing it by
  // doubling would copy the transcript about twice over.
  if (buffer_.capacity() < kBuffer) buffer_.reserve(kBuffer + Screen::kCols * 4 + 1);
  buffer_.append(bytes);
  if (buffer_.size() >= kBuffer) Flush();
}

void FdSink::Flush() {
  if (failed_ || buffer_.empty()) return;
  WriteOut(buffer_);  // a failure leaves the bytes, which nothing writes again
  buffer_.clear();
}

void FdSink::WriteOut(std::string_view bytes) {
  // After a signal a reader that does not read cannot hold the run: the
  // rest of the screen is given up.
  const int error = may_stall_ ? WriteUnlessEnding(fd_, bytes) : WriteAll(fd_, bytes);
  if (error == 0) return;
  failed_ = true;
  if (error == kWriteAbandoned) throw SignalEnd{NotedSignal()};
  throw OutputFailed{error, output_};
}

}  // namespace toecalc
