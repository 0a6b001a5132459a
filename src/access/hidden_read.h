// Reading a new access code as typed: one bounded line, and at a terminal
// without echo.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace toecalc {

enum class LineRead { kLine, kEnded, kTooLong };

// Far more than three characters of UTF-8 and a line end take.
constexpr std::size_t kMaxCodeLine = 64;

// One line without its line end (LF, or CR LF). Holds no more than
// kMaxCodeLine + 1 bytes and stops at the byte after them (kTooLong), so
// an endless input (/dev/zero) is refused instead of filling memory.
LineRead ReadCodeLine(std::istream& in, std::string& line);

// The same from standard input after `prompt` on standard error; at a
// terminal the typed characters are not shown, and stay hidden after
// Ctrl+Z and fg.
LineRead ReadHiddenLine(const char* prompt, std::string& line);

}  // namespace toecalc
