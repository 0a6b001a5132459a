// Stream mode: standard input is a list of typed lines, standard output
// receives the transcript of the screen. The terminal library is not used.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/frontend.h"
#include "console/quiet_terminal.h"
#include "console/screen.h"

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

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Flush() {}
};

class StreamFrontend : public Frontend, private ScreenSink {
 public:
  StreamFrontend(ByteSource& in, ByteSink& out);

  void Attach(Screen& screen) override;
  std::u32string ReadLine() override;
  std::u32string ReadKeys(int n) override;
  bool Interactive() const override { return false; }
  void Shutdown() override;

 private:
  void RowScrolledOff(std::u32string_view row) override;
  void ScreenCleared(const Screen& screen) override;
  void WriteRow(std::u32string_view row);

  // Input decoding, one code point at a time, with one code point of
  // look-ahead. -1 is the end of input; a line end is '\n' (CR LF folded).
  long Peek();
  long Next();
  long Decode();
  void WaitingForInput();

  ByteSource& in_;
  ByteSink& out_;
  long pending_ = -2;  // -2: nothing looked ahead
  int pushed_byte_ = -2;
};

// Standard input and output.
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

class StdoutSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override;
  void Flush() override;
};

}  // namespace toecalc
