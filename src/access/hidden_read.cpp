#include "access/hidden_read.h"

#include <unistd.h>

#include <iostream>

#include "access/access_code.h"
#include "os/quiet_terminal.h"

namespace toecalc {

LineRead ReadCodeLine(std::istream& in, std::string& line) {
  Wipe(line);
  std::istream::int_type c;
  bool any = false;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    any = true;
    if (c == '\n') break;
    if (line.size() > kMaxCodeLine) {
      Wipe(line);
      return LineRead::kTooLong;
    }
    line.push_back(static_cast<char>(c));
  }
  if (!any) return LineRead::kEnded;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::kLine;
}

LineRead ReadHiddenLine(const char* prompt, std::string& line) {
  std::cerr << prompt << std::flush;
  LineRead result;
  {
    const QuietTerminal quiet(STDIN_FILENO, QuietTerminal::Mode::kLines);
    result = ReadCodeLine(std::cin, line);
  }
  // Without echo, Enter's line end shows (ECHONL); an end of input does not.
  if (result != LineRead::kLine) std::cerr << '\n';
  return result;
}

}  // namespace toecalc
