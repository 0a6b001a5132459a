#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <source_location>
#include <string>

#include "numbers/fault.h"
#include "app/program.h"

namespace toecalc {

namespace {

// EX_IOERR: the screen, the transcript or standard output could not be written.
constexpr int kOutputFailedStatus = 74;

struct Outcome {
  int status = 0;
  std::string notice;  // one line for standard error, after the screen is given back
};

std::string SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return std::to_string(sig);
  }
}

// The cleared screen of a terminal no longer shows the report row: its reason
// survives on standard error, as an arithmetic fault of the input data.
// Stream mode keeps it in the transcript.
std::string FaultNotice(const Console& con, const Fault& fault) {
  if (!con.frontend().Interactive()) return {};
  std::string text = "toecalc: работа прервана: ";
  text += FaultMessage(fault.kind);
  text += " (";
  text += FaultMeaning(fault.kind);
  text += ") — проверьте исходные данные";
  return text;
}

Outcome Stop(Console& con, const Fault& fault) {
  con.ReportFault(fault);
  return {1, FaultNotice(con, fault)};  // a failure is not a success
}

// Runs the body to its end, shows the report of that end and gives the
// screen back. A failed write (OutputFailed) passes through.
Outcome RunToEnd(Console& con, const std::function<void()>& body) {
  Outcome outcome;
  try {
    body();
  } catch (const ProgramEnd& end) {
    outcome.status = end.status;
  } catch (const Fault& fault) {
    outcome = Stop(con, fault);
  } catch (const std::bad_alloc&) {
    // Storage for an array could not be had.
    outcome = Stop(con, MakeFault(FaultKind::OutOfMemory, std::source_location::current()));
  } catch (const BreakKey&) {
    con.ReportBreak();
    outcome.status = 130;
  } catch (const InputEnded&) {
    outcome = {2, "toecalc: input ended while the program was waiting for it"};
  } catch (const SignalEnd& end) {
    outcome = {128 + end.signal,
               "toecalc: работа прервана сигналом " + SignalName(end.signal)};
  }
  con.Shutdown();
  return outcome;
}

}  // namespace

int RunGuarded(Console& con, const std::function<void()>& body) {
  try {
    const Outcome outcome = RunToEnd(con, body);
    if (!outcome.notice.empty()) std::fprintf(stderr, "%s\n", outcome.notice.c_str());
    return outcome.status;
  } catch (const OutputFailed& failed) {
    con.Abandon();
    return ReportOutputFailed(failed.error);
  }
}

int ReportOutputFailed(int error) {
  std::fprintf(stderr, "toecalc: ошибка записи: %s\n", std::strerror(error));
  return kOutputFailedStatus;
}

}  // namespace toecalc
