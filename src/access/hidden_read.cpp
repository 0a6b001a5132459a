#include "access/hidden_read.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "access/access_code.h"
#include "os/quiet_terminal.h"

namespace toecalc {
namespace {

// Gathers one line's bytes, bounded; the same rules for a stream and a
// terminal.
class LineGatherer {
 public:
  explicit LineGatherer(std::string& line) : line_(line) { Wipe(line_); }
  // False once the line is longer than allowed.
  bool Add(char c) {
    if (line_.size() > kMaxCodeLine) return false;
    line_.push_back(c);
    return true;
  }
  LineRead Finish() {
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return LineRead::kLine;
  }
  LineRead TooLong() {
    Wipe(line_);
    return LineRead::kTooLong;
  }

 private:
  std::string& line_;
};

// One byte of `fd`: 1, 0 at the end, or -1 with errno.
ssize_t ReadByte(int fd, char& c) {
  ssize_t n;
  do {
    n = read(fd, &c, 1);
  } while (n < 0 && errno == EINTR);
  return n;
}

// The last character of UTF-8 text, with its continuation bytes.
void TakeBackOneCharacter(std::string& line) {
  while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
    line.back() = '\0';
    line.pop_back();
  }
  if (!line.empty()) {
    line.back() = '\0';
    line.pop_back();
  }
}

}  // namespace

LineRead ReadCodeLine(std::istream& in, std::string& line) {
  LineGatherer gather(line);
  std::istream::int_type c;
  bool any = false;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    any = true;
    if (c == '\n') break;
    if (!gather.Add(static_cast<char>(c))) return gather.TooLong();
  }
  if (!any) return LineRead::kEnded;
  return gather.Finish();
}

CodeLineRead ReadCodeLine(int fd, std::string& line) {
  LineGatherer gather(line);
  bool any = false;
  for (char c = 0;;) {
    const ssize_t n = ReadByte(fd, c);
    if (n < 0) return {LineRead::kFailed, errno};
    if (n == 0) break;
    any = true;
    if (c == '\n') break;
    if (!gather.Add(c)) return {gather.TooLong()};
  }
  if (!any) return {LineRead::kEnded};
  return {gather.Finish()};
}

CodeLineRead ReadHiddenLine(int fd, const char* prompt, std::string& line) {
  std::cerr << prompt << std::flush;
  termios modes{};
  tcgetattr(fd, &modes);
  const QuietTerminal quiet(fd, QuietTerminal::Mode::kKeys);
  LineGatherer gather(line);
  bool too_long = false;
  for (char c = 0;;) {
    const ssize_t n = ReadByte(fd, c);
    if (n <= 0) {
      std::cerr << '\n';
      return {n < 0 ? LineRead::kFailed : LineRead::kEnded, n < 0 ? errno : 0};
    }
    const cc_t key = static_cast<cc_t>(c);
    if (c == '\n' || c == '\r') break;
    if (key == modes.c_cc[VEOF] && line.empty()) {
      std::cerr << '\n';
      return {LineRead::kEnded};
    }
    if (key == modes.c_cc[VERASE] || c == '\b' || c == 0x7F) {
      TakeBackOneCharacter(line);
    } else if (key == modes.c_cc[VKILL]) {
      Wipe(line);
      too_long = false;
    } else if (!too_long && !gather.Add(c)) {
      too_long = true;  // the rest of the line is read and dropped
    }
  }
  std::cerr << '\n';  // the line end that echo would have shown
  if (too_long) return {gather.TooLong()};
  return {gather.Finish()};
}

}  // namespace toecalc
