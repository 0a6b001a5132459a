// What every operation shares: P and DEG as the menu stores them, and the
// end of a run through FinishRun.
#include <gtest/gtest.h>

#include <string>

#include "shell/constants.h"
#include "shell/finish_run.h"
#include "support/harness.h"

namespace toecalc {
namespace {

TEST(ShellTest, PAndDegAreTheRoundedLiterals) {
  const Constants k = MenuConstants();
  EXPECT_EQ(double(k.P), 3.1415901184082031);
  EXPECT_EQ(double(k.DEG), 0.017453279346227646);
}

// Four blank lines, a prompt of 37 blanks, then the cleared screen and the
// normal end: the transcript holds the page and the form feed of the clear.
TEST(ShellTest, FinishRunWaitsBelowFourBlankLinesThenClearsAndEnds) {
  const auto r = testing::RunWithInput("5\n", [](Console& con) {
    con.Line("done");
    FinishRun(con);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.transcript, "done\n\n\n\n\n" + std::string(37, ' ') + "? 5\n\f\n");
  for (const std::string& row : r.screen) EXPECT_EQ(row, "");
}

}  // namespace
}  // namespace toecalc
