#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string_view>

#include "circuits/access_code.h"
#include "console/console.h"
#include "console/stream_frontend.h"
#ifdef __EMSCRIPTEN__
#include "console/web_frontend.h"
#else
#include "console/terminal_frontend.h"
#endif
#include "shell/program.h"

#ifndef TOECALC_VERSION
#define TOECALC_VERSION "unknown"
#endif

namespace {

// Exit status of a wrong command line (EX_USAGE): 2 already means that the
// input of a stream-mode run ran out.
constexpr int kUsageError = 64;

constexpr const char kUsage[] = "toecalc [--help | --version | --set-access-code]";

void PrintHelp() {
  std::printf(
      "Использование: %s\n"
      "\n"
      "Учебный калькулятор для расчета линейных электрических цепей:\n"
      "комплексные числа, системы уравнений, гиперболические функции и функции\n"
      "Бесселя комплексного аргумента, преобразования схем.\n"
      "\n"
      "Без аргументов программа запускается: в терминале (не меньше 80x30, UTF-8)\n"
      "на весь экран, иначе в потоковом режиме: каждая строка стандартного ввода -\n"
      "одна введенная строка, в стандартный вывод идет протокол экрана.\n"
      "\n"
      "  --help             эта справка\n"
      "  --version          название и версия программы\n"
      "  --set-access-code  задать код доступа к операции 7\n"
      "\n"
      "Код завершения: 0 - нормальное окончание, 1 - аварийный останов,\n"
      "2 - ввод кончился раньше времени, 130 - прерывание (Ctrl+C),\n"
      "64 - неверный аргумент.\n"
      "Подробнее: man toecalc\n",
      kUsage);
}

int RunStreamMode() {
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  toecalc::FdSource in(STDIN_FILENO);
  toecalc::StdoutSink out;
  toecalc::StreamFrontend frontend(in, out);
  toecalc::Console con(frontend);
  return toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con); });
}

int RunProgramHere() {
#ifdef __EMSCRIPTEN__
  // The WebAssembly build: in the page its own front end, under Node.js
  // stream mode.
  if (toecalc::InWebPage()) {
    toecalc::WebFrontend page;
    toecalc::Console con(page);
    const int status = toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con); });
    toecalc::PageRunEnded(status);
    return status;
  }
#else
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
    if (std::unique_ptr<toecalc::Frontend> terminal = toecalc::OpenTerminalFrontend()) {
      toecalc::Console con(*terminal);
      return toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con); });
    }
  }
#endif
  return RunStreamMode();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return RunProgramHere();
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--set-access-code") return toecalc::SetAccessCodeCommand();
  if (argc == 2 && arg == "--help") {
    PrintHelp();
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc == 2 && arg == "--version") {
    std::printf("toecalc %s\n", TOECALC_VERSION);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // Name the first argument that is wrong: an unknown one, or the one after
  // an option that takes nothing more.
  const bool known = arg == "--help" || arg == "--version" || arg == "--set-access-code";
  if (arg == "--set-access-code") {
    // What follows it may well be the new code itself: never repeat it.
    std::fprintf(stderr, "toecalc: --set-access-code читает код со стандартного ввода; "
                 "использование: %s\n", kUsage);
    return kUsageError;
  }
  std::fprintf(stderr, "toecalc: неверный аргумент \"%s\"; использование: %s\n",
               known ? argv[2] : argv[1], kUsage);
  return kUsageError;
}
