// The transcript of the screen: what stream mode writes to standard output and
// --transcript writes to its file, by the same rules in both front ends.
#pragma once

#include <string_view>
#include <vector>

#include "console/screen.h"

namespace toecalc {

// Where transcript bytes go. A sink that cannot write throws OutputFailed
// (frontend.h) once, and drops whatever comes after.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Flush() {}
};

// The same bytes to several sinks (standard output and the --transcript file).
class TeeSink : public ByteSink {
 public:
  explicit TeeSink(std::vector<ByteSink*> sinks) : sinks_(std::move(sinks)) {}
  void Write(std::string_view bytes) override;
  void Flush() override;

 private:
  std::vector<ByteSink*> sinks_;
};

// Each row without its trailing blanks: a row as it scrolls off the top; at a
// clear, and at the end, rows 1 to the last non-blank one and then a line
// holding one form feed. A blank screen writes nothing.
class Transcript : public ScreenSink {
 public:
  explicit Transcript(ByteSink& out) : out_(out) {}

  void RowScrolledOff(std::u32string_view row) override;
  void ScreenCleared(const Screen& screen) override;

 private:
  void WriteRow(std::u32string_view row);

  ByteSink& out_;
};

}  // namespace toecalc
