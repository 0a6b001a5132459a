#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <clocale>
#include <cstdio>
#include <memory>
#include <string_view>

#include "circuits/access_setting.h"
#include "circuits/set_access_code.h"
#include "console/console.h"
#include "console/stream_frontend.h"
#include "console/terminal_frontend.h"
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

int RunStreamMode(const toecalc::AccessSetting& access_code) {
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  toecalc::FdSource in(STDIN_FILENO);
  toecalc::StdoutSink out;
  toecalc::StreamFrontend frontend(in, out);
  toecalc::Console con(frontend);
  return toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con, access_code); });
}

int RunProgramHere(const toecalc::AccessSetting& access_code) {
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
    if (std::unique_ptr<toecalc::Frontend> terminal = toecalc::OpenTerminalFrontend()) {
      toecalc::Console con(*terminal);
      return toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con, access_code); });
    }
  }
  return RunStreamMode(access_code);
}

// A run may hold the access code, typed or given, and a hash verification:
// no core dump, and no other process of the user reading its memory.
void KeepSecretsOutOfDumps() {
#ifdef __linux__
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

}  // namespace

int main(int argc, char** argv, char** envp) {
  KeepSecretsOutOfDumps();
  const toecalc::AccessSetting access_code = toecalc::TakeAccessCodeFromEnvironment(envp);
  if (argc == 1) return RunProgramHere(access_code);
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
