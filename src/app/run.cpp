#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <source_location>
#include <string>

#include "numbers/fault.h"
#include "os/ending_signals.h"
#include "app/program.h"

namespace toecalc {

namespace {

// EX_IOERR: the screen, the transcript or standard output could not be
// written, or standard input could not be read.
constexpr int kIoErrorStatus = 74;

struct Outcome {
  int status = 0;
  std::string notice;  // one line for standard error, after the screen is given back
};

// The cleared screen of a terminal no longer shows the report row: its reason
// survives on standard error, with the advice to check the input data where
// they caused it. In
// stream mode the line comes after the transcript, as the other ends' lines.
std::string FaultNotice(const Fault& fault) {
  std::string text = "toecalc: работа прервана: ";
  text += FaultMessage(fault.kind);
  text += " (";
  text += FaultMeaning(fault.kind);
  text += ")";
  if (fault.input_caused) text += " — проверьте исходные данные";
  return text;
}

Outcome SignalOutcome(const SignalEnd& end) {
  return {128 + end.signal, "toecalc: работа прервана сигналом " + SignalName(end.signal)};
}

Outcome Stop(Console& con, const Fault& fault) {
  con.ReportFault(fault);
  return {1, FaultNotice(fault)};  // a failure is not a success
}

// Runs the body to its end and shows the report of that end. A signal
// (SignalEnd) and a failed write (OutputFailed) pass through, also from the
// report itself.
Outcome RunBody(Console& con, const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramEnd& end) {
    return {end.status, {}};
  } catch (const Fault& fault) {
    return Stop(con, fault);
  } catch (const std::bad_alloc&) {
    // Storage for an array could not be had.
    return Stop(con, MakeFault(FaultKind::kOutOfMemory, std::source_location::current()));
  } catch (const BreakKey&) {
    con.ReportBreak();
    return {130, {}};
  } catch (const InputEnded&) {
    return {2, "toecalc: ввод кончился, когда программа ещё ждала данных"};
  } catch (const InputFailed& failed) {
    return {kIoErrorStatus, std::string("toecalc: ошибка чтения стандартного ввода: ") +
                                std::strerror(failed.error)};
  }
  return {};  // a body that returns (a dialog under test) ends as a normal end
}

// The body and its report, then the screen given back. A signal that ends
// the run while it writes, the last page too (a reader that stopped reading),
// decides the outcome. A failed write (OutputFailed) passes through.
Outcome RunToEnd(Console& con, const std::function<void()>& body) {
  Outcome outcome;
  try {
    outcome = RunBody(con, body);
  } catch (const SignalEnd& end) {
    outcome = SignalOutcome(end);
  }
  try {
    con.Shutdown();
  } catch (const SignalEnd& end) {
    outcome = SignalOutcome(end);
  }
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
    return ReportOutputFailed(failed.error, failed.output);
  }
}

int ReportOutputFailed(int error, const std::string& output) {
  std::fprintf(stderr, "toecalc: ошибка записи %s: %s\n", output.c_str(), std::strerror(error));
  return kIoErrorStatus;
}

}  // namespace toecalc
