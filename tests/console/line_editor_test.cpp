#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>

namespace toecalc {
namespace {

// Plays a script of keys: < Left, > Right, ^ Home, $ End, # Backspace,
// ~ Delete, ! Insert; every other character is typed.
void Play(LineEditor& e, std::u32string_view keys) {
  for (char32_t k : keys) {
    switch (k) {
      case U'<': e.Left(); break;
      case U'>': e.Right(); break;
      case U'^': e.Home(); break;
      case U'$': e.End(); break;
      case U'#': e.Backspace(); break;
      case U'~': e.Delete(); break;
      case U'!': e.ToggleInsert(); break;
      default: EXPECT_TRUE(e.Type(k)); break;
    }
  }
}

std::string Ascii(const std::u32string& s) { return std::string(s.begin(), s.end()); }

TEST(LineEditor, EditingKeys) {
  struct Case {
    std::u32string keys;
    std::u32string text;
    std::size_t cursor;
  };
  const Case cases[] = {
      {U"", U"", 0},
      {U"#~<>^$", U"", 0},
      {U"abc", U"abc", 3},
      // Overwrite by default; past the end typing appends.
      {U"abc^X", U"Xbc", 1},
      {U"abc<XY", U"abXY", 4},
      // Insert mode, and back to overwrite.
      {U"abc^!X", U"Xabc", 1},
      {U"abc<<!XY", U"aXYbc", 3},
      {U"abc^!!X", U"Xbc", 1},
      // Backspace erases before the cursor; nothing at the start.
      {U"abc#", U"ab", 2},
      {U"abc<#", U"ac", 1},
      {U"abc^#", U"abc", 0},
      // Delete erases under the cursor; nothing at the end.
      {U"abc^~", U"bc", 0},
      {U"abcd<<~X", U"abX", 3},
      {U"abc~", U"abc", 3},
      // Moves stop at both ends.
      {U"ab<<<", U"ab", 0},
      {U"ab^>>>", U"ab", 2},
      {U"abc^>$X", U"abcX", 4},
      {U"abc^>>!Z$#", U"abZ", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys \"" + Ascii(c.keys) + "\"");
    LineEditor e;
    Play(e, c.keys);
    EXPECT_EQ(Ascii(e.text), Ascii(c.text));
    EXPECT_EQ(e.cursor, c.cursor);
  }
}

TEST(LineEditor, FullLineRefusesOnlyKeysThatLengthenIt) {
  struct Case {
    std::u32string keys;  // played on a full line with the cursor at its end
    bool accepted;        // whether typing 'X' then is accepted
    std::size_t length;
  };
  const Case cases[] = {
      {U"", false, 255},
      {U"!", false, 255},
      {U"^", true, 255},     // overwrite in the line: no growth
      {U"<", true, 255},
      {U"^!", false, 255},   // insert in the line would grow it
      {U"#", true, 255},     // room again after an erase
      {U"^~!", true, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys \"" + Ascii(c.keys) + "\"");
    LineEditor e;
    e.text = std::u32string(LineEditor::kMaxLength, U'7');
    e.cursor = e.text.size();
    Play(e, c.keys);
    const std::u32string before = e.text;
    const std::size_t cursor_before = e.cursor;
    EXPECT_EQ(e.Type(U'X'), c.accepted);
    EXPECT_EQ(e.text.size(), c.length);
    if (c.accepted) {
      EXPECT_EQ(e.text[cursor_before], U'X');
      EXPECT_EQ(e.cursor, cursor_before + 1);
    } else {
      EXPECT_TRUE(e.text == before);
      EXPECT_EQ(e.cursor, cursor_before);
    }
  }
}

TEST(LineEditor, TypingUpToTheLimit) {
  for (bool insert : {false, true}) {
    SCOPED_TRACE(insert ? "insert" : "overwrite");
    LineEditor e;
    e.insert_mode = insert;
    for (std::size_t i = 0; i < LineEditor::kMaxLength; ++i) {
      ASSERT_TRUE(e.Type(U'1'));
    }
    EXPECT_FALSE(e.Type(U'2'));
    EXPECT_EQ(e.text, std::u32string(LineEditor::kMaxLength, U'1'));
    EXPECT_EQ(e.cursor, LineEditor::kMaxLength);
  }
}

}  // namespace
}  // namespace toecalc
