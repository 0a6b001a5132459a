/*
 * Queries terminfo string capabilities and writes raw bytes to standard output. HasCapability, and
 * through it HasAlternateScreen and Expanded, reads the current terminal, so setupterm or newterm
 * must have succeeded first. TerminalTypeProblem sets up a terminal of its own for its check and
 * frees it again, leaving none current.
 */
#include "frontends/terminal_caps.h"

#include <unistd.h>

#include <cstdlib>

#include "frontends/terminal_curses.h"
#include "frontends/terminal_frontend.h"
#include "os/fd_io.h"

// Last: it defines a macro for every terminfo capability name.
#include <term.h>

namespace toecalc {
namespace {

// tputs hands its bytes to a function of one int: they are gathered here.
std::string* g_expanding = nullptr;
int AppendToExpanding(int ch) {
  g_expanding->push_back(static_cast<char>(ch));
  return ch;
}

}  // namespace

bool HasCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  // Null means the terminal lacks it, -1 that the name is no string capability.
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

bool HasAlternateScreen() { return HasCapability("smcup") && HasCapability("rmcup"); }

std::string Expanded(const char* cap) {
  std::string bytes;
  if (!HasCapability(cap)) return bytes;
  // Points at a local, so it is set only while tputs runs.
  g_expanding = &bytes;
  tputs(tigetstr(const_cast<char*>(cap)), 1, AppendToExpanding);
  g_expanding = nullptr;
  return bytes;
}

void SendToTerminal(const std::string& bytes) { WriteAll(STDOUT_FILENO, bytes); }

std::string TerminalTypeProblem() {
  const std::string how =
      " Укажите настоящий тип терминала (например, TERM=xterm-256color) или"
      " запустите потоковый режим, перенаправив ввод: toecalc < файл";
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    return "toecalc: переменная TERM не задана, показать экран нельзя." + how;
  }
  const std::string named = std::string("TERM=") + term;
  int error = 0;
  // With an error pointer setupterm returns ERR; with null it would print a message and exit.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return "toecalc: тип терминала " + named + " неизвестен (нет описания terminfo)." + how;
  }
  const bool addressable = HasCapability("cup");
  del_curterm(cur_term);
  if (!addressable) {
    return "toecalc: терминал " + named + " не умеет перемещать курсор, показать экран нельзя." + how;
  }
  return {};
}

}  // namespace toecalc
