// The whole program in stream mode, in process, fed an arbitrary input: the
// title, the menu, every operation and its dialogs. The input is a bounded
// source: reading on after the end more than a few times means the program
// loops on an exhausted input, and an output without bound means it loops
// without reading; both abort. (A loop that neither reads nor writes is
// caught by the fuzzer's time limit.) Every transcript row must fit the
// 80-column screen, and the exit status must be one the stream mode knows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "access/access_setting.h"
#include "console/console.h"
#include "frontends/stream_frontend.h"
#include "console/utf8.h"
#include "app/program.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "program: %s\n", what);
  std::abort();
}

class BoundedSource : public toecalc::ByteSource {
 public:
  BoundedSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int Get() override {
    if (pos_ < size_) return data_[pos_++];
    if (++reads_past_end_ > kMaxReadsPastEnd) Fail("keeps reading after the input ended");
    return -1;
  }

 private:
  static constexpr int kMaxReadsPastEnd = 16;
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  int reads_past_end_ = 0;
};

// Checks each transcript row as it comes, keeping only the unfinished one.
class CheckingSink : public toecalc::ByteSink {
 public:
  void Write(std::string_view bytes) override {
    total_ += bytes.size();
    if (total_ > kMaxBytes) Fail("writes without bound");
    for (char c : bytes) {
      if (c != '\n') {
        row_.push_back(c);
        continue;
      }
      const std::u32string row = toecalc::FromUtf8(row_);
      if (row.size() > 80) Fail("a transcript row is wider than the screen");
      if (!row.empty() && row.back() == U' ') Fail("a transcript row keeps trailing blanks");
      row_.clear();
    }
  }
  void Done() const {
    if (!row_.empty()) Fail("the transcript does not end with a line end");
  }

 private:
  static constexpr std::size_t kMaxBytes = 64u << 20;
  std::string row_;
  std::size_t total_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BoundedSource in(data, size);
  CheckingSink out;
  toecalc::StreamFrontend frontend(in, out);
  toecalc::Console con(frontend);
  // Operation 7's lock takes a code given at start, as from the environment:
  // no hashing, and the fuzzer can find the three keys (they are in the
  // seed corpus).
  const toecalc::AccessSetting code = toecalc::CodeSetting("abc");
  const int status = toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con, code); });
  if (status != 0 && status != 1 && status != 2) Fail("an exit status stream mode never gives");
  out.Done();
  return 0;
}
