#include "console/line_editor.h"

namespace toecalc {

bool LineEditor::Type(char32_t ch) {
  // Overwriting inside the line keeps its length, so only a key that adds a
  // character can hit the limit.
  const bool grows = insert_mode || cursor >= text.size();
  if (grows) {
    if (text.size() >= kMaxLength) return false;
    text.insert(cursor, 1, ch);
  } else {
    text[cursor] = ch;
  }
  ++cursor;
  return true;
}

void LineEditor::Backspace() {
  if (cursor == 0) return;
  --cursor;
  text.erase(cursor, 1);
}

void LineEditor::Delete() {
  if (cursor < text.size()) text.erase(cursor, 1);
}

void LineEditor::Left() {
  if (cursor > 0) --cursor;
}

void LineEditor::Right() {
  if (cursor < text.size()) ++cursor;
}

void LineEditor::Home() { cursor = 0; }

void LineEditor::End() { cursor = text.size(); }

void LineEditor::ToggleInsert() { insert_mode = !insert_mode; }

}  // namespace toecalc
