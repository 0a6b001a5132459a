// The row builder: it prints with the calls a dialog would make (so the
// line-fitting rule sees the same items) and gives the record's texts from
// the same pieces.
#include "console/result_row.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace toecalc {
namespace {

using testing::RunWithInput;

std::vector<std::string> ScreenRows(const std::function<void(Console&)>& print) {
  const auto r = RunWithInput("", [&](Console& con) {
    con.MoveCursor(1, 70);  // near the end of the row: the fitting rule decides
    print(con);
    con.Line("|");
  });
  return {r.screen.begin(), r.screen.begin() + 4};
}

TEST(ResultRow, PrintsTheItemsADialogWould) {
  ResultRow row;
  row.Label("Z(")
      .Free(RowPart::kLabel, 12)
      .Label(") = ")
      .Joined(RowPart::kAlgebraic, "j ")  // one item with ") = "
      .Picture(RowPart::kAlgebraic, "####.###", -2.5f)
      .Text(RowPart::kExponential, " e^j 90")
      .LineEnd()
      .Layout(" Ом")
      .Text(RowPart::kExponential, " hidden")
      .InRecordOnly();
  const auto built = ScreenRows([&](Console& con) { row.Print(con); });
  const auto direct = ScreenRows([](Console& con) {
    con.PrintText("Z(", false);
    con.PrintFree(12, false);
    con.PrintText(") = j ", false);
    con.PrintPicture("####.###", -2.5f, false);
    con.PrintText(" e^j 90", true);
    con.PrintText(" Ом", true);
  });
  EXPECT_EQ(built, direct);
  // ") = j " did not fit after " 12 " and moved to the next row as one item.
  EXPECT_EQ(built[1], ") = j   -2.500 e^j 90");
}

TEST(ResultRow, RecordTextsComeFromTheTaggedPieces) {
  ResultRow row;
  row.Label("        Z(")
      .Free(RowPart::kLabel, 1)
      .Free(RowPart::kLabel, 2)
      .Label(") = ")
      .Picture(RowPart::kExponential, "####.###", 5)
      .Text(RowPart::kExponential, " e^j")
      .InRecordOnly()
      .Layout("   =  ")
      .Picture(RowPart::kExponential, "####.##", -53.13f)
      .Picture(RowPart::kAlgebraic, "####.###", 3)
      .Text(RowPart::kAlgebraic, " - j ")
      .Picture(RowPart::kAlgebraic, "####.###", 4);
  const ResultRecord r = row.Record(ComplexResult(6, 3, -4, 5, -53.13f));
  EXPECT_EQ(r.quantity, "Z(12)");
  EXPECT_EQ(r.exponential, "5.000 e^j -53.13");
  EXPECT_EQ(r.algebraic, "3.000 - j    4.000");
  EXPECT_EQ(r.operation, 6);
  EXPECT_EQ(r.angle_deg, -53.13f);

  ResultRow real;
  real.Label("  X(").Free(RowPart::kLabel, -2.5f).Label(")  =  ");
  real.Picture(RowPart::kAlgebraic, "##.#####^^^^", 1);
  const ResultRecord x = real.Record({});
  EXPECT_EQ(x.quantity, "X(-2.5)");
  EXPECT_EQ(x.algebraic, "1.00000E+00");
  EXPECT_EQ(x.exponential, "");
}

}  // namespace
}  // namespace toecalc
