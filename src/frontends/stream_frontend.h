// Stream mode: standard input is a list of typed lines, standard output
// receives the transcript of the screen. The terminal library is not used.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/frontend.h"
#include "os/quiet_terminal.h"
#include "console/screen.h"
#include "console/transcript.h"

namespace toecalc {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte, or -1 at the end of input.
  virtual int Get() = 0;
  // True when the bytes come from a terminal (ReadKeys then turns off echo
  // and line buffering while it reads, and again after a SIGCONT).
  virtual bool IsTerminal() const { return false; }
  virtual void SetRawMode(bool /*raw*/) {}
};

class StreamFrontend : public Frontend {
 public:
  StreamFrontend(ByteSource& in, ByteSink& out);

  void Attach(Screen& screen) override;
  std::u32string ReadLine() override;
  std::u32string ReadKeys(int n) override;
  bool Interactive() const override { return false; }
  void Shutdown() override;

 private:
  // Input decoding, one code point at a time, with one code point of
  // look-ahead. -1 is the end of input; a line end is '\n' (CR LF folded).
  long Peek();
  long Next();
  long Decode();
  void WaitingForInput();

  ByteSource& in_;
  ByteSink& out_;
  Transcript transcript_{out_};
  std::u32string line_;
  long pending_ = -2;  // -2: nothing looked ahead
  int pushed_byte_ = -2;
};

// Standard input (and its terminal modes for ReadKeys). An ending signal
// noted while it waits ends the run (SignalEnd; os/ending_signals.h); a
// read that fails throws InputFailed.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd);
  ~FdSource() override;
  int Get() override;
  bool IsTerminal() const override { return terminal_; }
  void SetRawMode(bool raw) override;

 private:
  int fd_;
  bool terminal_;
  unsigned char buf_[65536];
  long len_ = 0;
  long pos_ = 0;
  std::unique_ptr<QuietTerminal> quiet_;  // while ReadKeys reads
};

// Standard output, the --transcript or the --results file. Every write is
// checked: the first failure throws OutputFailed naming the output, and the
// sink writes nothing after it. A write to a reader that does not read is
// given up shortly after an ending signal: SignalEnd.
class FdSink : public ByteSink {
 public:
  // write_through: each Write goes out at once (a file that must hold
  // everything so far however the run ends); otherwise bytes are buffered
  // up to kBuffer and go out at Flush. `output` names it in the message of
  // a failed write ("протокола session.txt").
  FdSink(int fd, bool write_through, std::string output);
  void Write(std::string_view bytes) override;
  void Flush() override;

 private:
  static constexpr std::size_t kBuffer = 1 << 16;
  void WriteOut(std::string_view bytes);

  int fd_;
  bool write_through_;
  bool may_stall_;  // a pipe, a FIFO, a terminal: room is waited for
  std::string output_;
  bool failed_ = false;
  std::string buffer_;
};

}  // namespace toecalc
