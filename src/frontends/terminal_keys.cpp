#include "frontends/terminal_keys.h"

#include <cstring>
#include <cwctype>

#include "frontends/terminal_curses.h"

namespace toecalc {
namespace {

// Ctrl/Shift variants of the editing keys come as extended codes; terminfo
// names them after the plain key (kHOM5 is Ctrl+Home, kLFT3 Alt+Left...).
KeyKind ExtendedKey(int code) {
  const char* name = keyname(code);
  if (name == nullptr) return KeyKind::kOther;
  struct Prefix {
    const char* text;
    KeyKind kind;
  };
  static constexpr Prefix kPrefixes[] = {
      {"kHOM", KeyKind::kHome}, {"kEND", KeyKind::kEnd},
      {"kLFT", KeyKind::kLeft}, {"kRIT", KeyKind::kRight},
      {"kDC", KeyKind::kDelete}, {"kIC", KeyKind::kInsert},
  };
  for (const Prefix& p : kPrefixes) {
    if (std::strncmp(name, p.text, std::strlen(p.text)) == 0) return p.kind;
  }
  return KeyKind::kOther;
}

}  // namespace

Key FunctionKey(wint_t code) {
  switch (code) {
    case KEY_LEFT: return {KeyKind::kLeft};
    case KEY_RIGHT: return {KeyKind::kRight};
    case KEY_HOME:
    case KEY_A1:      // keypad upper left
    case KEY_FIND:    // \E[1~ where terminfo calls it Find
    case KEY_BEG:
      return {KeyKind::kHome};
    case KEY_END:
    case KEY_C1:      // keypad lower left
    case KEY_SELECT:  // \E[4~ where terminfo calls it Select
      return {KeyKind::kEnd};
    case KEY_IC: return {KeyKind::kInsert};
    case KEY_DC: return {KeyKind::kDelete};
    case KEY_BACKSPACE: return {KeyKind::kBackspace};
    case KEY_ENTER: return {KeyKind::kEnter};
    default:
      if (static_cast<int>(code) > KEY_MAX) {
        return {ExtendedKey(static_cast<int>(code))};
      }
      return {KeyKind::kOther};
  }
}

Key CharacterKey(wint_t wc) {
  switch (wc) {
    case 3: return {KeyKind::kBreak};  // Ctrl+C, delivered as a key in raw mode
    case 10:
    case 13: return {KeyKind::kEnter};
    case 8:
    case 127: return {KeyKind::kBackspace};
    default: break;
  }
  if (std::iswprint(static_cast<wint_t>(wc))) {
    return {KeyKind::kChar, static_cast<char32_t>(wc)};
  }
  return {KeyKind::kOther};
}

void DefineCommonKeys() {
  struct Binding {
    const char* seq;
    int code;
  };
  static constexpr Binding kBindings[] = {
      {"\033[H", KEY_HOME},  {"\033OH", KEY_HOME},  {"\033[1~", KEY_HOME},
      {"\033[7~", KEY_HOME}, {"\033[F", KEY_END},   {"\033OF", KEY_END},
      {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[2~", KEY_IC},
      {"\033[3~", KEY_DC},   {"\033[D", KEY_LEFT},  {"\033OD", KEY_LEFT},
      {"\033[C", KEY_RIGHT}, {"\033OC", KEY_RIGHT},
  };
  for (const Binding& b : kBindings) {
    if (key_defined(b.seq) == 0) define_key(b.seq, b.code);
  }
}

int KeyDecoder::Next(wint_t* wc) {
  for (;;) {
    const int c = getch();
    if (c == ERR) return ERR;  // a sequence begun goes on after a signal
    if (c > 0xFF) {  // a function key, KEY_RESIZE among them
      if (pending_bytes_ > 0) return BrokenSequence(c, wc);
      *wc = static_cast<wint_t>(c);
      return KEY_CODE_YES;
    }
    const char byte = static_cast<char>(c);
    wchar_t decoded = 0;
    const std::size_t r = std::mbrtowc(&decoded, &byte, 1, &decoding_);
    if (r == static_cast<std::size_t>(-2)) {
      ++pending_bytes_;
      continue;
    }
    if (r == static_cast<std::size_t>(-1)) {
      if (pending_bytes_ > 0) return BrokenSequence(c, wc);
      decoding_ = {};
      *wc = kReplacement;
      return OK;
    }
    pending_bytes_ = 0;
    *wc = static_cast<wint_t>(decoded);
    return OK;
  }
}

// The sequence begun is one replacement character; `c` is read again next.
int KeyDecoder::BrokenSequence(int c, wint_t* wc) {
  decoding_ = {};
  pending_bytes_ = 0;
  ungetch(c);
  *wc = kReplacement;
  return OK;
}

}  // namespace toecalc
