// The guarded run: each way a run can end becomes its exit status, and a
// fault (also storage that cannot be had) shows the fault stop's report.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <source_location>
#include <string>

#include "console/frontend.h"
#include "numbers/fault.h"
#include "support/program/program_harness.h"

namespace toecalc {
namespace {

using testing::RunGuardedWithInput;

TEST(RunTest, EachEndOfARunHasItsStatus) {
  struct Case {
    const char* name;
    std::function<void()> end;
    int status;
    std::string report;  // how the fault row begins; empty: no fault row
  };
  const Case cases[] = {
      {"normal end", [] { throw ProgramEnd{0}; }, 0, ""},
      {"fault", [] { RaiseFault(FaultKind::kDivisionByZero, std::source_location::current()); },
       1, "Division by zero in module QUNDRAL  at address "},
      {"no storage", [] { throw std::bad_alloc(); }, 1, "Out of memory in module QUNDRAL  at address "},
      {"input ran out", [] { throw InputEnded{}; }, 2, ""},
      {"break key", [] { throw BreakKey{}; }, 130, ""},
      {"input unreadable", [] { throw InputFailed{EIO}; }, 74, ""},
  };
  for (const Case& c : cases) {
    const auto r = RunGuardedWithInput("", [&](Console&) { c.end(); });
    EXPECT_EQ(r.status, c.status) << c.name;
    if (c.report.empty()) {
      EXPECT_EQ(r.fault, "") << c.name;
    } else {
      EXPECT_EQ(r.fault.rfind(c.report, 0), 0u) << c.name << ": " << r.fault;
    }
  }
}

}  // namespace
}  // namespace toecalc
