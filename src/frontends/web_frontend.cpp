#include "frontends/web_frontend.h"

#include <emscripten/emscripten.h>

#include <bitset>
#include <cstddef>

#include "console/results_csv.h"
#include "console/steps_markdown.h"

namespace toecalc {
namespace {

// The longest the program computes before the page gets its turn.
constexpr double kTurnMs = 50;

EM_JS(int, toecalc_page_present, (), { return Module['toecalcPage'] ? 1 : 0; });

// The rows in `changed` (bit r - 1 for row r) are new; the page takes them
// from the cells and draws them with its next frame.
EM_JS(void, toecalc_page_draw, (const char32_t* cells, int changed, int row, int col), {
  Module['toecalcPage'].draw(HEAPU32.subarray(cells >> 2, (cells >> 2) + 80 * 30), changed,
                             row, col);
});

// A key typed ahead, or -1 when none is queued or the page's turn has come:
// taking it needs no suspension of the program.
EM_JS(int, toecalc_page_take_key, (), { return Module['toecalcPage'].takeKey(); });

EM_JS(int, toecalc_page_key_queued, (), { return Module['toecalcPage'].keyQueued() ? 1 : 0; });

EM_ASYNC_JS(int, toecalc_page_next_key, (), {
  return await Module['toecalcPage'].nextKey();
});

EM_ASYNC_JS(void, toecalc_page_wait_any_key, (), {
  await Module['toecalcPage'].waitAnyKey();
});

// Gives the page its turn in a long computation.
EM_ASYNC_JS(void, toecalc_page_breathe, (), {
  await Module['toecalcPage'].breathe();
});

EM_JS(void, toecalc_page_ended, (int status), { Module['toecalcPage'].ended(status); });

EM_JS(void, toecalc_page_beep, (), { Module['toecalcPage'].beep(); });

// A result of the run as JSON text (console/results_csv.h), for the
// results panel; a page without one ignores it.
EM_JS(void, toecalc_page_result, (const char* json), {
  var page = Module['toecalcPage'];
  if (page && page.result) page.result(UTF8ToString(json));
});

// The steps behind a result as JSON text (console/steps_markdown.h), for the
// panel of the worked solution; asked first, so that a page without one
// costs the program nothing.
EM_JS(int, toecalc_page_takes_steps, (), {
  var page = Module['toecalcPage'];
  return page && page.step ? 1 : 0;
});

EM_JS(void, toecalc_page_steps, (const char* json), {
  Module['toecalcPage'].step(UTF8ToString(json));
});

// kind 0: a typed line; 1: keys read without echo (never shown or kept
// beyond the page's memory of the session).
EM_JS(void, toecalc_page_typed, (int kind, const char32_t* text, int length), {
  Module['toecalcPage'].typed(kind, HEAPU32.slice(text >> 2, (text >> 2) + length));
});

}  // namespace

bool InWebPage() { return toecalc_page_present() != 0; }

void WebFrontend::RunEnded(int status) {
  if (undrawn_) Draw();
  toecalc_page_ended(status);
}

void WebFrontend::Present() {
  if (screen_ == nullptr) return;
  if (toecalc_page_key_queued() != 0) {
    undrawn_ = true;
    return;
  }
  Draw();
}

void WebFrontend::Draw() {
  undrawn_ = false;
  static_assert(Screen::kRows == 30 && Screen::kCols == 80, "the page's draw takes 30 x 80");
  cells_.resize(static_cast<std::size_t>(Screen::kRows) * Screen::kCols);
  const std::bitset<Screen::kRows> changed = screen_->TakeChangedRows();
  for (int r = 1; r <= Screen::kRows; ++r) {
    if (!changed[static_cast<std::size_t>(r - 1)]) continue;
    std::size_t i = static_cast<std::size_t>(r - 1) * Screen::kCols;
    for (int c = 1; c <= Screen::kCols; ++c) cells_[i++] = screen_->At(r, c);
  }
  // Past the end of a row the cursor is shown on its last column.
  const int col = screen_->col() > Screen::kCols ? Screen::kCols : screen_->col();
  toecalc_page_draw(cells_.data(), static_cast<int>(changed.to_ulong()), screen_->row(), col);
}

void WebFrontend::WaitForAnyKey() {
  Present();
  toecalc_page_wait_any_key();
}

std::u32string WebFrontend::ReadLine() {
  std::u32string line = KeyFrontend::ReadLine();
  toecalc_page_typed(0, line.data(), static_cast<int>(line.size()));
  return line;
}

std::u32string WebFrontend::ReadKeys(int n) {
  std::u32string keys = KeyFrontend::ReadKeys(n);
  toecalc_page_typed(1, keys.data(), static_cast<int>(keys.size()));
  return keys;
}

Key WebFrontend::NextKey() {
  int code = toecalc_page_take_key();
  if (code < 0) {
    if (undrawn_) Draw();
    code = toecalc_page_next_key();
    turn_ms_ = emscripten_get_now();
  }
  Key key;
  const int kind = code / kPageKeyBase;
  key.kind = kind >= 0 && kind <= static_cast<int>(KeyKind::kOther) ? static_cast<KeyKind>(kind)
                                                                   : KeyKind::kOther;
  key.ch = static_cast<char32_t>(code % kPageKeyBase);
  return key;
}

void WebFrontend::Beep() { toecalc_page_beep(); }

void WebFrontend::ShowResult(const ResultRecord& record) {
  toecalc_page_result(ResultJson(record).c_str());
}

bool WebFrontend::TakesSteps() const { return toecalc_page_takes_steps() != 0; }

void WebFrontend::ShowSteps(const StepGroup& group) {
  toecalc_page_steps(StepsJson(group).c_str());
}

void WebFrontend::Busy() {
  const double now = emscripten_get_now();
  if (now - turn_ms_ < kTurnMs) return;
  if (undrawn_) Draw();
  toecalc_page_breathe();
  turn_ms_ = emscripten_get_now();
}

}  // namespace toecalc
