// InputReal through the stream front end: the prompt, the echo of the typed
// line, the re-asks, and the stream contract of ReadKeys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "frontends/key_frontend.h"
#include "frontends/stream_frontend.h"
#include "numbers/fault.h"
#include "support/harness.h"
#include "support/stream_source.h"

namespace toecalc {
namespace {

using testing::RunGuardedForTest;

// The typed lines as bytes, decoded by the stream front end.
testing::RunResult RunWithInput(const std::string& input,
                                const std::function<void(Console&)>& body) {
  // Source, sink and front end are locals that outlive the RunOn call. The input is raw bytes, so
  // tests can pass malformed UTF-8, CR LF or a missing last line end.
  testing::StringSource in(input);
  testing::StringSink out;
  StreamFrontend frontend(in, out);
  return testing::RunOn(frontend, out, body);
}

TEST(InputRealTest, EmptyPromptShowsOnlyTheMarkerAndEnterReadsZero) {
  // Starts at -1 so that a zero can only have come from InputReal.
  float got = -1;
  const auto r = RunWithInput("\n", [&](Console& con) { got = con.InputReal(""); });
  EXPECT_EQ(got, 0.0f);
  EXPECT_EQ(r.screen[0], "?");
}

TEST(InputRealTest, TypedLineIsEchoedAfterThePromptAndCursorGoesBelow) {
  std::vector<float> got;
  const auto r = RunWithInput("  -1.5e2  \n1 000\n", [&](Console& con) {
    got.push_back(con.InputReal("N="));
    got.push_back(con.InputReal("M="));
  });
  // Blanks around and inside a number do not count: "1 000" reads as 1000.
  EXPECT_EQ(got, (std::vector<float>{-150.0f, 1000.0f}));
  // The echo keeps the two leading blanks as typed, after the one that belongs to the "? " marker.
  EXPECT_EQ(r.screen[0], "N=?   -1.5e2");
  EXPECT_EQ(r.screen[1], "M=? 1 000");
}

TEST(InputRealTest, NotANumberAndOverflowAreAskedAgain) {
  float got = 0;
  // The first line is no number, and 1e39 is beyond the largest single, about 3.4e38. Both are
  // asked again within the same call, so got is set once, from the third line.
  const auto r = RunWithInput("12abc\n1e39\n7\n", [&](Console& con) { got = con.InputReal("X="); });
  EXPECT_EQ(got, 7.0f);
  const std::vector<std::string> want = {
      "X=? 12abc", "", "Redo from start", "X=? 1e39", "", "Overflow", "Redo from start", "X=? 7"};
  EXPECT_EQ(std::vector<std::string>(r.screen.begin(), r.screen.begin() + 8), want);
}

TEST(InputRealTest, LongLineIsCutAt255AndEndingInColumn80LeavesNoEmptyRow) {
  // The prompt "A", the "? " and 77 characters end exactly in column 80.
  const auto r = RunWithInput(std::string(77, '0') + "\n" + std::string(300, '0') + "\n",
                              [&](Console& con) {
                                con.InputReal("A");
                                con.InputReal("");
                                con.Line("after");
                              });
  EXPECT_EQ(r.screen[0], "A? " + std::string(77, '0'));
  // This prompt stands directly below the full row: the line end after column 80 must not move the
  // cursor down a second time.
  EXPECT_EQ(r.screen[1], "? " + std::string(78, '0'));
  EXPECT_EQ(r.screen[2], std::string(80, '0'));
  EXPECT_EQ(r.screen[3], std::string(80, '0'));
  EXPECT_EQ(r.screen[4], std::string(17, '0'));  // 78 + 80 + 80 + 17 = 255
  EXPECT_EQ(r.screen[5], "after");
}

TEST(InputRealTest, ControlCharactersShowAsReplacementAndTabAsBlank) {
  const auto r = RunWithInput("1\t2\x01\xff\n3\n", [&](Console& con) { con.InputReal(""); });
  // The tab becomes one blank, while the control byte 01 and the invalid byte FF each become
  // U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(r.screen[0], "? 1 2\xEF\xBF\xBD\xEF\xBF\xBD");
  // The replaced characters make the line no number, so it is refused and the typed 3 is needed to
  // end the call.
  EXPECT_EQ(r.screen[2], "Redo from start");
}

TEST(InputRealTest, CrLfEndsALineAndALastLineWithoutLfCounts) {
  std::vector<float> got;
  // The CR must not stay in the first line, and the end of the input closes the second.
  RunWithInput("4\r\n5", [&](Console& con) {
    got.push_back(con.InputReal(""));
    got.push_back(con.InputReal(""));
  });
  EXPECT_EQ(got, (std::vector<float>{4.0f, 5.0f}));
}

TEST(InputRealTest, InputRunningOutEndsWithStatus2AndWritesTheScreen) {
  const auto r = RunWithInput("", [&](Console& con) {
    con.Line("shown");
    con.InputReal("Q=");
  });
  EXPECT_EQ(r.status, 2);
  // The unanswered prompt is still written, without its trailing blank, and then the form feed
  // that ends the screen.
  EXPECT_EQ(r.transcript, "shown\nQ=?\n\f\n");
}

TEST(ReadKeysTest, StreamTakesCharactersSkippingLeadingLineEnds) {
  std::u32string first, second;
  float after = 0;
  RunWithInput("\n\nQЖ\nZ\n12\n", [&](Console& con) {
    first = con.ReadKeys(3);   // Q, Ж, and the line end among them
    second = con.ReadKeys(1);  // Z, with the line end after it
    // If the line end after Z were left over, this call would read an empty line and return 0
    // instead of 12.
    after = con.InputReal("");
  });
  EXPECT_EQ(first, U"QЖ\n");
  EXPECT_EQ(second, U"Z");
  EXPECT_EQ(after, 12.0f);
}

TEST(ReadKeysTest, RestOfTheLineAfterTheKeysIsTheNextTypedLine) {
  std::u32string keys;
  float after = 0;
  RunWithInput("abc42\n", [&](Console& con) {
    keys = con.ReadKeys(3);
    after = con.InputReal("");
  });
  EXPECT_EQ(keys, U"abc");
  EXPECT_EQ(after, 42.0f);
}

// Keys delivered one at a time, as the terminal does.
class ScriptedKeys : public KeyFrontend {
 public:
  // The script must hold every key the code under test will ask for, including the one that
  // answers "Hit any key".
  explicit ScriptedKeys(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // Makes the console treat the run as a live terminal, so a stop waits for a key before
  // returning.
  bool Interactive() const override { return true; }
  int beeps = 0;

 protected:
  Key NextKey() override {
    // Checked before the index is used: a script that is too short ends the input instead of
    // reading past the vector.
    if (next_ == keys_.size()) throw InputEnded{};
    return keys_[next_++];
  }
  void Beep() override { ++beeps; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

std::vector<Key> Typed(const std::u32string& text) {
  std::vector<Key> keys;
  for (char32_t c : text) keys.push_back({KeyKind::kChar, c});
  return keys;
}

TEST(KeyInputTest, EditingKeysChangeTheLineAndTheScreenShowsTheResult) {
  std::vector<Key> keys = Typed(U"129");
  // The cursor now stands before the 9. With insert on, 55 goes in front of it; overwriting would
  // give 1255 and, after the later keys, 25.
  keys.push_back({KeyKind::kLeft});
  keys.push_back({KeyKind::kInsert});
  for (Key k : Typed(U"55")) keys.push_back(k);  // 12559
  keys.push_back({KeyKind::kHome});
  keys.push_back({KeyKind::kDelete});  // 2559
  keys.push_back({KeyKind::kEnd});
  keys.push_back({KeyKind::kBackspace});  // 255
  keys.push_back({KeyKind::kEnter});
  ScriptedKeys fe(keys);
  Console con(fe);
  // Puts the prompt in row 2, so the checks below also show that editing keeps to the row where
  // the input began.
  con.Line("x");
  EXPECT_EQ(con.InputReal("N="), 255.0f);
  EXPECT_EQ(ToUtf8(con.screen().RowText(2)), "N=? 255");
  EXPECT_EQ(con.screen().row(), 3);
  EXPECT_EQ(con.screen().col(), 1);
}

TEST(KeyInputTest, KeyBeyond255IsRefusedWithABeep) {
  // The first 255 zeros fill the line and the 256th is refused, hence exactly one beep. Enter
  // still works on a full line.
  std::vector<Key> keys = Typed(std::u32string(256, U'0'));
  keys.push_back({KeyKind::kEnter});
  ScriptedKeys fe(keys);
  Console con(fe);
  con.InputReal("");
  EXPECT_EQ(fe.beeps, 1);
}

TEST(KeyInputTest, BreakWritesBreakAfterTheTypedTextAndEndsWith130) {
  std::vector<Key> keys = Typed(U"12");
  // Moves the cursor before the 2. "*Break*" must still follow the whole typed text and not
  // overwrite its end.
  keys.push_back({KeyKind::kLeft});
  keys.push_back({KeyKind::kBreak});
  keys.push_back({KeyKind::kChar, U'x'});  // the key that returns to the system
  ScriptedKeys fe(keys);
  Console con(fe);
  const int status = RunGuardedForTest(con, [&] { con.InputReal("A="); });
  EXPECT_EQ(status, 130);
  EXPECT_EQ(ToUtf8(con.screen().RowText(1)), "A=? 12*Break*");
  EXPECT_EQ(ToUtf8(con.screen().RowText(2)), "Hit any key to return to system");
}

TEST(KeyInputTest, InteractiveFaultStopAsksForAKey) {
  // This one key answers the closing prompt; no other input is read.
  ScriptedKeys fe({{KeyKind::kChar, U'x'}});
  Console con(fe);
  const int status = RunGuardedForTest(con, [&] { RaiseFault(FaultKind::kOverflow, std::source_location::current()); });
  EXPECT_EQ(status, 1);
  // The fault comes with the cursor in column 1, which leaves an empty row above the report.
  EXPECT_EQ(ToUtf8(con.screen().RowText(1)), "");
  // Compares the start of the row only, so the address that follows may vary.
  EXPECT_EQ(ToUtf8(con.screen().RowText(2)).rfind("Overflow in module QUNDRAL  at address ", 0), 0u);
  EXPECT_EQ(ToUtf8(con.screen().RowText(3)), "");
  EXPECT_EQ(ToUtf8(con.screen().RowText(4)), "Hit any key to return to system");
}

}  // namespace
}  // namespace toecalc
