// The screen model and the console's printing rules: wrapping, line ends,
// the line-fitting rule, scrolling and the fault report's layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <initializer_list>
#include <string>

#include "numbers/arith.h"
#include "console/screen.h"
#include "console/utf8.h"
#include "support/harness.h"

namespace toecalc {
namespace {

using testing::RunWithInput;

TEST(ScreenTest, TextOfExactlyEightyCharactersThenLineEndLeavesNoEmptyRow) {
  const auto r = RunWithInput("", [](Console& con) {
    con.Line(std::string(80, 'x'));
    con.Line("next");
  });
  EXPECT_EQ(r.screen[0], std::string(80, 'x'));
  EXPECT_EQ(r.screen[1], "next");
}

TEST(ScreenTest, CharacterAfterColumnEightyWrapsToNextRow) {
  Screen s;
  s.Write(std::u32string(81, U'a'));
  EXPECT_EQ(s.RowText(1).size(), 80u);
  EXPECT_EQ(s.RowText(2), U"a");
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.col(), 2);
}

// Write copies whole row segments; it must leave the cells and the cursor
// exactly as writing the characters one by one does, at every row edge.
TEST(ScreenTest, WriteLeavesWhatWritingEachCharacterLeaves) {
  struct Case {
    int row, col;
    bool past_end;
    std::size_t length;
  };
  const Case cases[] = {
      {1, 1, false, 0},    {1, 1, false, 80},  {1, 1, false, 81},
      {1, 75, false, 6},   {1, 75, false, 5},  {3, 80, false, 1},
      {3, 80, true, 1},    {3, 80, true, 0},   {28, 40, false, 200},
      {29, 1, false, 80},  {29, 1, false, 81}, {29, 79, true, 2000},
  };
  for (const Case& c : cases) {
    Screen segments, singles;
    for (Screen* s : {&segments, &singles}) {
      for (int r = 1; r <= 29; ++r) s->SetCell(r, 1, static_cast<char32_t>(U'A' + r % 26));
      s->SetCursor(c.row, c.col, c.past_end);
    }
    std::u32string text;
    for (std::size_t i = 0; i < c.length; ++i) text.push_back(U'a' + i % 26);
    segments.Write(text);
    for (char32_t ch : text) singles.Write(std::u32string_view(&ch, 1));
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " col " << c.col << " past end "
                                    << c.past_end << " length " << c.length);
    for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(segments.RowText(r), singles.RowText(r));
    EXPECT_EQ(segments.row(), singles.row());
    EXPECT_EQ(segments.col(), singles.col());
    EXPECT_EQ(segments.past_end(), singles.past_end());
  }
}

// The terminal redraws only the rows the model reports as changed: every
// way of changing a cell must report its row, and nothing else may.
TEST(ScreenTest, ChangedRowsNameEveryRowThatChangedAndNoOther) {
  auto rows = [](std::initializer_list<int> list) {
    std::bitset<Screen::kRows> bits;
    for (int r : list) bits.set(r - 1);
    return bits;
  };
  std::bitset<Screen::kRows> scroll_rows;
  for (int r = 1; r <= Screen::kScrollRows; ++r) scroll_rows.set(r - 1);
  const struct {
    const char* what;
    std::function<void(Screen&)> change;
    std::bitset<Screen::kRows> want;
  } cases[] = {
      {"nothing", [](Screen&) {}, {}},
      {"cursor moves only", [](Screen& s) { s.MoveCursor(7, 3); s.LineEnd(); }, {}},
      {"one character", [](Screen& s) { s.Write(U"x"); }, rows({5})},
      {"write across a row end", [](Screen& s) { s.Write(std::u32string(80, U'x')); }, rows({5, 6})},
      {"set cell", [](Screen& s) { s.SetCell(30, 80, U'x'); }, rows({30})},
      {"scroll", [](Screen& s) { s.ScrollUp(); }, scroll_rows},
      {"line end at row 29", [](Screen& s) { s.SetCursor(29, 1, false); s.LineEnd(); }, scroll_rows},
      {"clear", [](Screen& s) { s.Clear(); }, std::bitset<Screen::kRows>().set()},
  };
  for (const auto& c : cases) {
    Screen s;
    EXPECT_TRUE(s.TakeChangedRows().all()) << "a new screen has every row to draw";
    s.SetCursor(5, 10, false);
    c.change(s);
    EXPECT_EQ(s.TakeChangedRows(), c.want) << c.what;
    EXPECT_TRUE(s.TakeChangedRows().none()) << c.what << ": taken once";
  }
}

// Decoding reuses the buffer it is given; what was there before never shows.
TEST(ScreenTest, Utf8DecodingIntoAReusedBuffer) {
  const struct {
    std::string_view bytes;
    std::u32string want;
  } cases[] = {
      {"aЖb", U"aЖb"},
      {"", U""},
      {"\xD0" "a", U"\uFFFD" "a"},          // lead byte without its continuation
      {"x\xE2\x82", U"x\uFFFD"},            // sequence cut off by the end
      {"\xC0\x80", U"\uFFFD"},              // overlong
      {"\xED\xA0\x80\x80", U"\uFFFD\uFFFD"},  // a surrogate, a stray continuation
      {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
  };
  std::u32string buffer = U"left over from a longer text";
  for (const auto& c : cases) {
    FromUtf8(c.bytes, buffer);
    EXPECT_EQ(buffer, c.want) << c.bytes;
  }
}

TEST(ScreenTest, FreeNumberThatDoesNotFitStartsOnNextRowOneThatFitsStays) {
  const auto r = RunWithInput("", [](Console& con) {
    con.PrintText(std::string(75, '.'), false);
    con.PrintFree(5, true);  // " 5 " fits into the 5 columns left
    con.PrintText(std::string(75, '.'), false);
    con.PrintFree(123.456f, true);  // " 123.456 " does not
  });
  EXPECT_EQ(r.screen[0], std::string(75, '.') + " 5");
  EXPECT_EQ(r.screen[1], std::string(75, '.'));
  EXPECT_EQ(r.screen[2], " 123.456");
}

TEST(ScreenTest, PictureIsWrittenAtTheCursorAndWrapsInTheMiddle) {
  const auto r = RunWithInput("", [](Console& con) {
    con.PrintText(std::string(75, '.'), false);
    con.PrintPicture("##.#####^^^^", 123.456f, true);
  });
  EXPECT_EQ(r.screen[0], std::string(75, '.') + " 1.23");
  EXPECT_EQ(r.screen[1], "456E+02");
}

TEST(ScreenTest, TextFitsByCharactersNotBytes) {
  // 70 Cyrillic letters are 140 bytes but leave 10 columns.
  const auto r = RunWithInput("", [](Console& con) {
    std::string cyr;
    for (int i = 0; i < 70; ++i) cyr += "Ж";
    con.PrintText(cyr, false);
    con.PrintText("Я ЮЭЪЫЬЩШ", true);  // 9 characters fit
  });
  EXPECT_EQ(FromUtf8(r.screen[0]).size(), 79u);
  EXPECT_EQ(r.screen[1], "");
}

TEST(ScreenTest, OutputPastRow29ScrollsAndRow30StaysEmpty) {
  const auto r = RunWithInput("", [](Console& con) {
    for (int i = 1; i <= 40; ++i) con.Line("row " + std::to_string(i));
  });
  // Rows 1-11 left the screen into the transcript as they scrolled off.
  ASSERT_GE(r.rows.size(), 11u);
  EXPECT_EQ(r.rows[0], "row 1");
  EXPECT_EQ(r.rows[10], "row 11");
  EXPECT_EQ(r.screen[0], "row 13");
  EXPECT_EQ(r.screen[27], "row 40");
  EXPECT_EQ(r.screen[28], "");
  EXPECT_EQ(r.screen[29], "");
}

TEST(ScreenTest, FaultInColumnOneLeavesOneEmptyRowBeforeTheReport) {
  const auto r = RunWithInput("", [](Console& con) {
    con.Line("before");
    Div(1, 0);
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.screen[0], "before");
  EXPECT_EQ(r.screen[1], "");
  EXPECT_THAT(r.screen[2], ::testing::MatchesRegex(
      "Division by zero in module QUNDRAL  at address [0-9A-F]{4}:[0-9A-F]{4}"));
}

TEST(ScreenTest, FaultAfterTextStartsTheReportOnTheNextRow) {
  const auto r = RunWithInput("", [](Console& con) {
    con.PrintText("half", false);
    Sqrt(-1);
  });
  EXPECT_EQ(r.screen[0], "half");
  EXPECT_EQ(r.screen[1].rfind("Illegal function call in module QUNDRAL  at address ", 0), 0u);
}

TEST(ScreenTest, ClearAndEndWriteTheUsedRowsAndAFormFeed) {
  const auto r = RunWithInput("", [](Console& con) {
    con.Line("one");
    con.Line();
    con.Line("three");
    con.ClearScreen();
    con.ClearScreen();  // an empty screen writes nothing
    con.MoveCursor(3, 5);
    con.PrintText("x", false);
  });
  EXPECT_EQ(r.transcript, "one\n\nthree\n\f\n\n\n    x\n\f\n");
}

}  // namespace
}  // namespace toecalc
