// Every operation's records against its screen: a record's algebraic and
// exponential texts stand verbatim in the screen row that carries its label,
// so the --results file and the page's table say what the screen says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "access/access_setting.h"
#include "app/program.h"
#include "support/harness.h"

namespace toecalc {
namespace {

struct Session {
  const char* what;
  std::vector<std::string> lines;  // typed after the title screen's Enter
  std::size_t records;             // results handed, operands of operation 1 included
};

// The first line of each session is the menu code, the same number its label starts with. The
// lines answer the prompts in order, so a prompt added to or removed from an operation shifts
// everything after it. In "1: sum and difference" two operands and a result for each calculation
// make 6 records. The first two sessions of operation 3 use an identity matrix, so the unknowns
// equal the typed right-hand sides: 2, 3-j4, -3-j4 and -3+j4 in the first, which picks the axis or
// quadrant directly.
const Session kSessions[] = {
    {"1: to algebraic form", {"1", "1", "2", "30", "1", ""}, 1},
    {"1: positive imaginary axis", {"1", "2", "0", "2", "1", ""}, 1},
    {"1: negative imaginary axis", {"1", "2", "0", "-2", "1", ""}, 1},
    {"1: zero", {"1", "2", "0", "0", "1", ""}, 1},
    {"1: positive real axis, minus form", {"1", "2", "5", "0", "1", ""}, 1},
    {"1: negative real axis", {"1", "2", "-5", "0", "1", ""}, 1},
    {"1: third quadrant, then the fourth", {"1", "2", "-3", "-4", "0", "2", "3", "-4", "1", ""}, 2},
    {"1: product of an algebraic and an exponential number",
     {"1", "3", "1", "1", "2", "2", "2", "45", "1", ""}, 3},
    {"1: quotient", {"1", "4", "2", "3", "90", "1", "1", "-1", "1", ""}, 3},
    {"1: sum and difference", {"1", "5", "1", "1", "1", "1", "-1", "-1", "0", "6", "1", "1", "1",
                               "1", "1", "1", "1", ""}, 6},
    {"2: two equations", {"2", "2", "1", "2", "3", "4", "5", "6", ""}, 2},
    {"3: the axis and every quadrant",
     {"3", "1", "4", "1", "0", "0", "0", "0", "0", "0", "0", "0", "2", "0", "0", "1", "0", "0",
      "0", "0", "0", "3", "-4", "0", "0", "0", "0", "1", "0", "0", "0", "-3", "-4", "0", "0", "0",
      "0", "0", "0", "1", "0", "-3", "4", ""}, 4},
    {"3: negative imaginary axis, positive real axis",
     {"3", "1", "2", "1", "0", "0", "0", "0", "-2", "0", "0", "1", "0", "5", "0", ""}, 2},
    {"3: exponential form, a fourth-quadrant angle next to -90",
     {"3", "2", "2", "1", "0", "0", "10", "0", "0", "1", "0", "2", "-89.99999", ""}, 2},
    {"4: fourth quadrant", {"4", "2", "1", "-1", ""}, 3},
    {"4: exponential argument", {"4", "1", "2", "200", ""}, 3},
    {"5: positive imaginary part", {"5", "0", "2", "1", "1", ""}, 1},
    {"5: fractional order, exponential argument", {"5", "-2.5", "1", "3", "100", ""}, 1},
    {"5: real argument, minus form", {"5", "2", "2", "-3", "0", ""}, 1},
    {"6: delta to star", {"6", "1", "1", "1", "2", "3", "-4", "-5", "6", ""}, 3},
    {"6: star to delta, exponential", {"6", "2", "2", "10", "30", "20", "-60", "5", "200", ""}, 3},
};

// Drops the padding between a label and its number, which may differ between a row and a record.
// Working on bytes is sound for UTF-8, where a space byte is never part of a longer character.
std::string Squeezed(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

bool Holds(const std::string& row, const std::string& text) {
  return row.find(text) != std::string::npos;
}

// Every entry gets its own newline, so "" stands for a bare Enter. The access code is handed to
// the program directly; of the sessions here, only the one for operation 7 types it.
testing::RunResult RunSession(const std::vector<std::string>& lines) {
  std::string input = "\n";  // the title screen
  for (const std::string& line : lines) input += line + "\n";
  return testing::RunWithInput(input, [](Console& con) { RunProgram(con, CodeSetting("k7Q")); });
}

TEST(ResultRows, TextsStandInTheLabelledScreenRow) {
  for (const Session& session : kSessions) {
    SCOPED_TRACE(session.what);
    const testing::RunResult r = RunSession(session.lines);
    EXPECT_EQ(r.status, 0);
    // Catches a missing or an extra record, which the loop below could not notice by itself.
    ASSERT_EQ(r.records.size(), session.records);
    for (const ResultRecord& record : r.records) {
      if (record.operand) continue;  // typed, not shown as a row
      SCOPED_TRACE(record.quantity);
      // An empty text would be found in any row and prove nothing.
      ASSERT_FALSE(record.algebraic.empty());
      const auto row = std::find_if(r.rows.begin(), r.rows.end(), [&](const std::string& row) {
        // The label is compared without spaces, the numbers exactly as printed, and all of them
        // must stand in one row. The "=" keeps a label from matching a longer one that begins with
        // it.
        return Squeezed(row).starts_with(record.quantity + "=") && Holds(row, record.algebraic) &&
               Holds(row, record.exponential);
      });
      EXPECT_NE(row, r.rows.end()) << record.algebraic << " | " << record.exponential;
    }
  }
}

// Operation 7 shows Eэ as a modulus and an angle, and Zэ as Rэ and Xэ, each
// on a row of its own: the record's texts are the two rows' numbers joined.
TEST(ResultRows, EquivalentBranchJoinsItsTwoRows) {
  // The third line has to be the same code that RunSession sets.
  const testing::RunResult r =
      RunSession({"7", "", "k7Q", "2", "10", "30", "5", "-20", "1", "90", "0", "3", "-4", "2", "-7", ""});
  // Must stop the test on failure, as both records are indexed below.
  ASSERT_EQ(r.records.size(), 2u);
  // Gives the first row that holds the label, or an empty string if none does.
  const auto row_with = [&](const std::string& label) {
    const auto row = std::find_if(r.rows.begin(), r.rows.end(),
                                  [&](const std::string& row) { return Holds(row, label); });
    return row == r.rows.end() ? std::string() : *row;
  };
  // Takes the text from the first non-space after the label up to the next space or the row's end:
  // "Rэ =  4.2 x" gives "4.2". On an empty row substr throws, so a missing label fails the test
  // instead of comparing empty texts.
  const auto number_after = [](const std::string& row, const std::string& label) {
    const std::string rest = row.substr(row.find(label) + label.size());
    const std::size_t first = rest.find_first_not_of(' ');
    return rest.substr(first, rest.find(' ', first) - first);
  };
  const std::string emf = number_after(row_with("Eэ = "), "Eэ = ");
  const std::string angle = number_after(row_with("Aэ = "), "Aэ = ");
  EXPECT_EQ(r.records[0].quantity, "Eэ");
  // The angle keeps its own sign after "e^j", unlike the reactance below, whose sign moves in
  // front of the j.
  EXPECT_EQ(Squeezed(r.records[0].exponential), emf + "e^j" + angle);
  const std::string resistance = number_after(row_with("Rэ = "), "Rэ = ");
  const std::string reactance = number_after(row_with("Xэ = "), "Xэ = ");
  ASSERT_EQ(reactance.front(), '-');  // the record writes its sign as the joiner
  EXPECT_EQ(r.records[1].quantity, "Zэ");
  // substr(1) drops the minus already written in "-j": a resistance of 3 and a reactance of -4
  // must read "3-j4".
  EXPECT_EQ(Squeezed(r.records[1].algebraic), resistance + "-j" + reactance.substr(1));
}

}  // namespace
}  // namespace toecalc
