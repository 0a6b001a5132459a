#include "frontends/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "frontends/terminal_caps.h"
#include "os/ending_signals.h"

namespace toecalc {
namespace {

// Set by the signal handlers, read by the key loop: nothing else is safe to
// do inside a handler.
volatile std::sig_atomic_t g_pending_signal = 0;

// For a second signal: the first one may have come just before the blocking
// read began and wait there for a key, or the program may be busy computing.
// Then the handler gives the terminal back by itself, with async-signal-safe
// calls only (tcsetattr, write, _exit) and bytes prepared in advance.
struct EmergencyRestore {
  volatile std::sig_atomic_t armed = 0;
  termios shell_modes{};
  char bytes[512] = {};
  std::size_t length = 0;
  struct sigaction saved_actions[NSIG] = {};  // by signal number
};
EmergencyRestore g_emergency;

void (*g_give_back)() = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

void OnTerminatingSignal(int sig) {
  if (g_pending_signal != 0 && g_emergency.armed) {
    tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_emergency.shell_modes);
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, g_emergency.bytes, g_emergency.length);
    _exit(128 + sig);
  }
  g_pending_signal = sig;
}

// Attributes and palette off, cursor shown, keypad mode off, main screen
// back (or the screen cleared): what the end sends, expanded now.
void PrepareEmergencyRestore(const termios& shell_modes, bool alternate_screen) {
  g_emergency.shell_modes = shell_modes;
  const char* leave = alternate_screen ? "rmcup" : "clear";
  std::string bytes;
  for (const char* cap : {"sgr0", "op", "oc", "cnorm", "rmkx", leave}) bytes += Expanded(cap);
  g_emergency.length = std::min(bytes.size(), sizeof g_emergency.bytes);
  std::memcpy(g_emergency.bytes, bytes.data(), g_emergency.length);
  g_emergency.armed = 1;
}

[[noreturn]] void OnTerminate() {
  if (g_give_back != nullptr) g_give_back();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

void CatchTerminalSignals(const termios* shell_modes, bool alternate_screen) {
  if (shell_modes != nullptr) PrepareEmergencyRestore(*shell_modes, alternate_screen);
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the blocking read must return
  for (const EndingSignal& s : EndingSignals()) {
    sigaction(s.number, &action, &g_emergency.saved_actions[s.number]);
  }
}

void ReleaseTerminalSignals() {
  g_emergency.armed = 0;
  for (const EndingSignal& s : EndingSignals()) {
    sigaction(s.number, &g_emergency.saved_actions[s.number], nullptr);
  }
}

int PendingTerminalSignal() { return g_pending_signal; }

void InstallSafetyNets(void (*give_back)()) {
  if (g_give_back != nullptr) return;
  g_give_back = give_back;
  g_previous_terminate = std::set_terminate(OnTerminate);
  std::atexit(give_back);
}

}  // namespace toecalc
