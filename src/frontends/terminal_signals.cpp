/*
 * Prepares the terminal's return ahead of trouble: an expanded byte string handed to ArmRestore,
 * and a callback run at exit and from the terminate handler.
 */
#include "frontends/terminal_signals.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "frontends/terminal_caps.h"
#include "os/ending_signals.h"

namespace toecalc {
namespace {

void (*g_give_back)() = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

[[noreturn]] void OnTerminate() {
  if (g_give_back != nullptr) g_give_back();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

void ArmTerminalRestore(const termios* shell_modes, bool alternate_screen) {
  const char* leave = alternate_screen ? "rmcup" : "clear";
  std::string bytes;
  // A capability the terminal lacks adds no bytes.
  for (const char* cap : {"sgr0", "op", "oc", "cnorm", "rmkx", leave}) bytes += Expanded(cap);
  ArmRestore(STDOUT_FILENO, shell_modes, bytes);
}

void InstallSafetyNets(void (*give_back)()) {
  // A second pass would save OnTerminate as its own predecessor, and it would then call itself
  // endlessly.
  if (g_give_back != nullptr) return;
  g_give_back = give_back;
  g_previous_terminate = std::set_terminate(OnTerminate);
  std::atexit(give_back);
}

}  // namespace toecalc
