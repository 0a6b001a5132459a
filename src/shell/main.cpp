#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string_view>

#include "circuits/access_code.h"
#include "console/console.h"
#include "console/stream_frontend.h"
#include "console/terminal_frontend.h"
#include "shell/program.h"

namespace {

int RunStreamMode() {
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  toecalc::FdSource in(STDIN_FILENO);
  toecalc::StdoutSink out;
  toecalc::StreamFrontend frontend(in, out);
  toecalc::Console con(frontend);
  return toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--set-access-code")
    return toecalc::SetAccessCodeCommand();
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
    if (std::unique_ptr<toecalc::Frontend> terminal = toecalc::OpenTerminalFrontend()) {
      toecalc::Console con(*terminal);
      return toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con); });
    }
  }
  return RunStreamMode();
}
