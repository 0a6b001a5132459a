// The line editor fed key sequences: first the editor alone (cursor <= size
// <= 255 after every key, a refused key changes nothing), then the same keys
// through the console's InputReal and the echo on the screen model (the
// cursor stays inside rows 1-29, row 30 is never written, Enter leaves the
// cursor in column 1).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "frontends/key_frontend.h"
#include "console/line_editor.h"

namespace {

using toecalc::Key;
using toecalc::KeyKind;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "line editor: %s\n", what);
  std::abort();
}

// One byte is one key: the editing keys, else a character (ASCII, Cyrillic,
// a control character, a wide one).
Key KeyOf(std::uint8_t b) {
  switch (b) {
    case 0: return {KeyKind::kEnter};
    case 1: return {KeyKind::kBackspace};
    case 2: return {KeyKind::kDelete};
    case 3: return {KeyKind::kLeft};
    case 4: return {KeyKind::kRight};
    case 5: return {KeyKind::kHome};
    case 6: return {KeyKind::kEnd};
    case 7: return {KeyKind::kInsert};
    case 8: return {KeyKind::kOther};
    default: break;
  }
  if (b < 0x80) return {KeyKind::kChar, static_cast<char32_t>(b)};
  if (b < 0xC0) return {KeyKind::kChar, static_cast<char32_t>(U'А' + (b - 0x80))};
  if (b < 0xE0) return {KeyKind::kChar, static_cast<char32_t>(b - 0xC0)};  // control
  return {KeyKind::kChar, static_cast<char32_t>(0x4E00 + b)};  // a wide character
}

void EditorAlone(const std::uint8_t* data, std::size_t size) {
  toecalc::LineEditor ed;
  for (std::size_t i = 0; i < size; ++i) {
    const Key key = KeyOf(data[i]);
    switch (key.kind) {
      case KeyKind::kChar: {
        const std::u32string before = ed.text;
        const std::size_t cursor = ed.cursor;
        const bool grows = ed.insert_mode || ed.cursor >= ed.text.size();
        const bool full = grows && ed.text.size() >= toecalc::LineEditor::kMaxLength;
        const bool typed = ed.Type(key.ch);
        if (typed == full) Fail("Type refused a key that fits, or took one that does not");
        if (!typed && (ed.text != before || ed.cursor != cursor)) Fail("a refused key changed the line");
        if (typed && ed.cursor != cursor + 1) Fail("Type did not advance the cursor");
        break;
      }
      case KeyKind::kBackspace: ed.Backspace(); break;
      case KeyKind::kDelete: ed.Delete(); break;
      case KeyKind::kLeft: ed.Left(); break;
      case KeyKind::kRight: ed.Right(); break;
      case KeyKind::kHome: ed.Home(); break;
      case KeyKind::kEnd: ed.End(); break;
      case KeyKind::kInsert: ed.ToggleInsert(); break;
      default: break;
    }
    if (ed.cursor > ed.text.size()) Fail("cursor beyond the end of the line");
    if (ed.text.size() > toecalc::LineEditor::kMaxLength) Fail("line longer than 255");
  }
}

class ScriptedKeys : public toecalc::KeyFrontend {
 public:
  ScriptedKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Interactive() const override { return false; }

 protected:
  Key NextKey() override {
    CheckScreen(*screen_);
    if (pos_ >= size_) throw toecalc::InputEnded{};
    const std::uint8_t b = data_[pos_++];
    if (b == 9) return {KeyKind::kBreak};
    return KeyOf(b);
  }

 public:
  static void CheckScreen(const toecalc::Screen& s) {
    if (s.row() < 1 || s.row() > toecalc::Screen::kScrollRows) Fail("cursor outside rows 1-29");
    if (s.col() < 1 || s.col() > toecalc::Screen::kCols) Fail("cursor outside columns 1-80");
    if (!s.RowText(toecalc::Screen::kRows).empty()) Fail("row 30 was written");
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void ThroughTheConsole(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return;
  // Where the prompt starts and how long it is, so the echo meets the right
  // edge and the bottom of the scrolling area in every way.
  const int row = 1 + data[0] % toecalc::Screen::kScrollRows;
  const int col = 1 + data[1] % toecalc::Screen::kCols;
  const std::string prompt(static_cast<std::size_t>(data[2] % 100) * 2, ' ');
  ScriptedKeys keys(data + 3, size - 3);
  toecalc::Console con(keys);
  con.MoveCursor(row, col);
  try {
    for (;;) {
      con.InputReal(prompt);
      const toecalc::Screen& s = con.screen();
      ScriptedKeys::CheckScreen(s);
      if (s.col() != 1 || s.past_end()) Fail("Enter did not leave the cursor in column 1");
    }
  } catch (const toecalc::InputEnded&) {
  } catch (const toecalc::BreakKey&) {
    con.ReportBreak();
  }
  ScriptedKeys::CheckScreen(con.screen());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EditorAlone(data, size);
  ThroughTheConsole(data, size);
  return 0;
}
