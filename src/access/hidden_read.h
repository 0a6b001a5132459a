// Reading a new access code as typed: one bounded line, and at a terminal
// without echo.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace toecalc {

enum class LineRead {
  kLine,
  kEnded,    // the input ended before a line
  kTooLong,  // more than kMaxCodeLine bytes
  kFailed,   // the input could not be read (a directory, a device gone)
  kRefused,  // what was typed was refused, and the user told why
};

struct CodeLineRead {
  LineRead result = LineRead::kEnded;
  int error = 0;  // for kFailed: the errno of the read
};

// Far more than three characters of UTF-8 and a line end take.
constexpr std::size_t kMaxCodeLine = 64;

// One line without its line end (LF, or CR LF). Holds no more than
// kMaxCodeLine + 1 bytes and stops at the byte after them (kTooLong), so
// an endless input (/dev/zero) is refused instead of filling memory.
LineRead ReadCodeLine(std::istream& in, std::string& line);

// The same from the descriptor, with the cause of a read that fails.
CodeLineRead ReadCodeLine(int fd, std::string& line);

// The same at the terminal `fd` after `prompt` on standard error, key by
// key with neither echo nor the terminal's line buffering: what was typed
// stays with the program across Ctrl+Z and fg (the keys typed before the
// stop count), and echo stays off after fg. Backspace takes back one
// character, the line-kill key (Ctrl+U) all of them, Ctrl+D on an empty
// line ends the input.
CodeLineRead ReadHiddenLine(int fd, const char* prompt, std::string& line);

}  // namespace toecalc
