// The run from the title screen through the menu: layout, cursor rows,
// restarts on codes outside 1-7, and the constants every operation reads.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontends/stream_frontend.h"
#include "console/utf8.h"
#include "app/operation_list.h"
#include "app/program.h"
#include "support/program/program_harness.h"
#include "support/stream_source.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunProgramWithInput;

const std::string kTitle =
    "         Т Е О Р Е Т И Ч Е С К И Е   О С Н О В Ы   Э Л Е К Т Р О Т Е Х Н И К И";
const std::string kMenuPrompt = "                             Введите  КОД  операции ?";

TEST(FlowTest, TitleScreenLayout) {
  const auto r = RunProgramWithInput("");
  EXPECT_EQ(r.status, 2);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(r.screen[row], "") << row + 1;
  EXPECT_EQ(r.screen[4], kTitle);
  for (int row : {7, 8, 10, 11, 12}) {
    const auto len = FromUtf8(r.screen[row - 1]).size();
    EXPECT_TRUE(len > 0 && len <= 79) << "title row " << row;
  }
  EXPECT_EQ(r.screen[14],
            "           КОМПЬЮТЕРНЫЕ ПРОГРАММЫ ДЛЯ ВЫЧИСЛИТЕЛЬНЫХ МАТЕМАТИЧЕСКИХ ОПЕРАЦИЙ");
  EXPECT_EQ(r.screen[21], "               Для выбора типа вычислений нажмите ВВОД !?");
}

TEST(FlowTest, MenuFillsRows1To28WithoutScrolling) {
  const auto r = RunProgramWithInput("\n");
  ASSERT_EQ(r.status, 2);
  // The menu page of the transcript: after the title page's form feed.
  const auto ff = std::find(r.rows.begin(), r.rows.end(), "\f");
  ASSERT_NE(ff, r.rows.end());
  const std::vector<std::string> menu(ff + 1, r.rows.end() - 1);
  ASSERT_EQ(menu.size(), 28u);
  EXPECT_EQ(menu[2], "                             Т И П  О П Е Р А Ц И И");
  EXPECT_EQ(menu[4], "           Опеpации с комплексными числами (пеpевод в показательную");
  EXPECT_EQ(menu[24], "        тивлениями в одну эквивалентную ветвь               - КОД = 7");
  EXPECT_EQ(menu[25], "");
  EXPECT_EQ(menu[26], "");
  EXPECT_EQ(menu[27], kMenuPrompt);
}

// Records where the cursor stands after each typed line.
class CursorRecorder : public StreamFrontend {
 public:
  using StreamFrontend::StreamFrontend;
  std::u32string ReadLine() override {
    prompt_rows.push_back(screen_->row());
    std::u32string line = StreamFrontend::ReadLine();
    rows_after.push_back(screen_->row());
    return line;
  }
  std::vector<int> prompt_rows, rows_after;
};

class NullSink : public ByteSink {
 public:
  void Write(std::string_view) override {}
};

TEST(FlowTest, CursorRowsAfterTheTitleAndMenuPrompts) {
  testing::StringSource in("\n0\n");
  NullSink out;
  CursorRecorder fe(in, out);
  Console con(fe);
  EXPECT_EQ(RunGuarded(con, [&] { RunProgram(con); }), 2);
  ASSERT_GE(fe.rows_after.size(), 2u);
  EXPECT_EQ(fe.prompt_rows[0], 22);
  EXPECT_EQ(fe.rows_after[0], 23);
  EXPECT_EQ(fe.prompt_rows[1], 28);
  EXPECT_EQ(fe.rows_after[1], 29);
}

TEST(FlowTest, CodeOutsideOneToSevenRestartsFromTheTitle) {
  for (const char* code : {"0", "2.5", "-1", "8", "", "6.5"}) {
    const auto r = RunProgramWithInput(std::string("\n") + code + "\n");
    EXPECT_EQ(r.status, 2) << code;
    EXPECT_EQ(RowsContaining(r, kTitle).size(), 2u) << "code '" << code << "'";
  }
}

TEST(FlowTest, CodeIsComparedAfterRoundingToSingle) {
  // 2.00000001 is 2 in single precision: the operation starts, no restart.
  const auto r = RunProgramWithInput("\n2.00000001\n");
  EXPECT_EQ(RowsContaining(r, kTitle).size(), 1u);
  EXPECT_TRUE(RowsContaining(r, "                             Т И П  О П Е Р А Ц И И").size() == 1u);
  EXPECT_EQ(r.screen[0].find("Т И П"), std::string::npos);  // the operation cleared the menu
}

// The menu and the dispatch come from one list: its codes must run 1, 2, ...
// in menu order, and each entry's last line must name its own code.
TEST(FlowTest, EachMenuEntryNamesTheCodeThatStartsIt) {
  int expected = 1;
  for (const Operation* operation : MenuOperations()) {
    EXPECT_EQ(operation->code, expected);
    ASSERT_FALSE(operation->menu_lines.empty());
    const std::string_view last = operation->menu_lines.back();
    const std::string names = "- КОД = " + std::to_string(expected);
    EXPECT_TRUE(last.ends_with(names)) << last;
    ++expected;
  }
  EXPECT_EQ(expected, 8);
}

TEST(FlowTest, TitlePromptReasksOnText) {
  const auto r = RunProgramWithInput("abc\n");
  EXPECT_EQ(r.screen[23], "Redo from start");
}

}  // namespace
}  // namespace toecalc
