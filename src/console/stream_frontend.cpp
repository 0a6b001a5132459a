#include "console/stream_frontend.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <cstdio>

#include "console/echo.h"
#include "console/line_editor.h"
#include "console/stream_signals.h"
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

// The console has written the last page already (Console::Shutdown).
void StreamFrontend::Shutdown() { out_.Flush(); }

// --- standard input and output ------------------------------------------

struct FdSource::SavedTermios {
  termios mode;
};

namespace {

// While ReadKeys has echo and line buffering off, a terminating signal first
// gives the terminal its modes back, then takes its default course.
constexpr int kTerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
termios g_cooked_modes;
volatile std::sig_atomic_t g_raw_fd = -1;
struct sigaction g_previous_actions[std::size(kTerminatingSignals)];

void RestoreModesAndDie(int sig) {
  if (g_raw_fd >= 0) tcsetattr(g_raw_fd, TCSANOW, &g_cooked_modes);
  std::signal(sig, SIG_DFL);
  std::raise(sig);  // delivered as soon as the handler returns
}

void GuardRawMode(int fd, const termios& cooked) {
  g_cooked_modes = cooked;
  g_raw_fd = fd;
  struct sigaction action {};
  action.sa_handler = RestoreModesAndDie;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kTerminatingSignals); ++i) {
    sigaction(kTerminatingSignals[i], &action, &g_previous_actions[i]);
  }
}

void UnguardRawMode() {
  for (std::size_t i = 0; i < std::size(kTerminatingSignals); ++i) {
    sigaction(kTerminatingSignals[i], &g_previous_actions[i], nullptr);
  }
  g_raw_fd = -1;
}

}  // namespace

FdSource::FdSource(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

FdSource::~FdSource() {
  SetRawMode(false);
  delete saved_;
}

int FdSource::Get() {
  if (pos_ == len_) {
    ssize_t got;
    do {
      if (const int sig = WaitForInputOrSignal(fd_); sig != 0) throw SignalEnd{sig};
      got = read(fd_, buf_, raw_ ? 1 : sizeof buf_);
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
  if (!terminal_ || raw == raw_) return;
  if (raw) {
    if (saved_ == nullptr) saved_ = new SavedTermios;
    if (tcgetattr(fd_, &saved_->mode) != 0) return;
    termios mode = saved_->mode;
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    GuardRawMode(fd_, saved_->mode);
    tcsetattr(fd_, TCSANOW, &mode);
  } else {
    tcsetattr(fd_, TCSANOW, &saved_->mode);
    UnguardRawMode();
  }
  raw_ = raw;
}

FdSink::FdSink(int fd, bool write_through) : fd_(fd), write_through_(write_through) {}

void FdSink::Write(std::string_view bytes) {
  if (failed_) return;
  if (write_through_) {
    WriteOut(bytes);
    return;
  }
  buffer_.append(bytes);
  if (buffer_.size() >= kBuffer) Flush();
}

void FdSink::Flush() {
  if (failed_ || buffer_.empty()) return;
  std::string pending;
  pending.swap(buffer_);
  WriteOut(pending);
}

void FdSink::WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;  // a noted signal; the rest still goes out
    if (put <= 0) {
      failed_ = true;
      throw OutputFailed{put < 0 ? errno : EIO};
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

}  // namespace toecalc
