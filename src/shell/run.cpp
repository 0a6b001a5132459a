#include <cstdio>
#include <new>
#include <source_location>

#include "console/fault.h"
#include "shell/program.h"

namespace toecalc {

int RunGuarded(Console& con, const std::function<void()>& body) {
  int status = 0;
  try {
    body();
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (const Fault& fault) {
    // A failure is not a success: the fault stop exits with 1.
    con.ReportFault(fault);
    status = 1;
  } catch (const std::bad_alloc&) {
    // Storage for an array could not be had.
    con.ReportFault(MakeFault(FaultKind::OutOfMemory, std::source_location::current()));
    status = 1;
  } catch (const BreakKey&) {
    con.ReportBreak();
    status = 130;
  } catch (const InputEnded&) {
    con.Shutdown();
    std::fputs("toecalc: input ended while the program was waiting for it\n", stderr);
    return 2;
  }
  con.Shutdown();
  return status;
}

}  // namespace toecalc
