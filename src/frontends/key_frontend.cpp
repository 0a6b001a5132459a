/*
 * Turns single keys from NextKey into whole lines or strings of n keys. ReadLine applies each
 * editing key to a LineEditor, then shows the result through LineEcho and Present; Ctrl+C leaves
 * either method by throwing BreakKey.
 */
#include "frontends/key_frontend.h"

#include "console/echo.h"
#include "console/line_editor.h"

namespace toecalc {

std::u32string KeyFrontend::ReadLine() {
  LineEditor editor;
  LineEcho echo(*screen_);
  echo.Show(editor.text, editor.cursor);
  Present();
  for (;;) {
    const Key key = NextKey();
    switch (key.kind) {
      case KeyKind::kChar:
        if (!editor.Type(key.ch)) Beep();
        break;
      case KeyKind::kBackspace: editor.Backspace(); break;
      case KeyKind::kDelete: editor.Delete(); break;
      case KeyKind::kLeft: editor.Left(); break;
      case KeyKind::kRight: editor.Right(); break;
      case KeyKind::kHome: editor.Home(); break;
      case KeyKind::kEnd: editor.End(); break;
      case KeyKind::kInsert: editor.ToggleInsert(); break;
      case KeyKind::kOther: break;
      case KeyKind::kEnter:
        echo.Finish();
        Present();
        // Enter takes the whole text, wherever the cursor stands in it.
        return editor.text;
      case KeyKind::kBreak:
        echo.CursorToEnd();
        throw BreakKey{};
    }
    echo.Show(editor.text, editor.cursor);
    Present();
  }
}

std::u32string KeyFrontend::ReadKeys(int n) {
  Present();
  std::u32string keys;
  while (static_cast<int>(keys.size()) < n) {
    const Key key = NextKey();
    switch (key.kind) {
      case KeyKind::kChar: keys.push_back(key.ch); break;
      case KeyKind::kEnter: keys.push_back(U'\r'); break;
      case KeyKind::kBreak: throw BreakKey{};
      // A key without a character still fills one of the n places, as 0: Left and then a give {0,
      // 'a'} for n = 2.
      default: keys.push_back(0); break;
    }
  }
  return keys;
}

}  // namespace toecalc
