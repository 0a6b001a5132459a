// The page's front end (WebAssembly build): keys come from the page into the
// line editor, the screen model is drawn into the page. The page side is
// web/program.js; waiting for a key suspends the program (Asyncify) and gives
// the browser back its event loop.
#pragma once

#include <string>

#include "frontends/key_frontend.h"

namespace toecalc {

// Keys cross from the page as one number: kind * kPageKeyBase + character
// (the page reads this constant from here, web/make_constants.js).
inline constexpr int kPageKeyBase = 0x110000;

// True inside the page; false under Node.js, where the same build runs in
// stream mode.
bool InWebPage();

class WebFrontend final : public KeyFrontend {
 public:
  bool Interactive() const override { return true; }
  // While keys are queued the screen is only drawn when the page gets its
  // turn (the program waits, or its time slice is over): a paste is not
  // drawn key by key.
  void Present() override;
  void WaitForAnyKey() override;
  // Both also hand what was typed to the page, which keeps it for the
  // session's transcript.
  std::u32string ReadLine() override;
  std::u32string ReadKeys(int n) override;
  // Hands the record to the page as JSON, when the page takes results.
  void ShowResult(const ResultRecord& record) override;
  bool TakesSteps() const override;
  void ShowSteps(const StepGroup& group) override;

  // Tells the page that the run is over, with its exit status, after
  // drawing the last screen. The page's run ends here rather than through
  // exit(): after the program has waited for keys, main's return no longer
  // reaches the runtime's exit.
  void RunEnded(int status);

 protected:
  Key NextKey() override;
  void Beep() override;
  // After a while of computing without waiting for a key, the page gets
  // its turn.
  void Busy() override;

 private:
  void Draw();

  std::u32string cells_;  // the model's rows, one after another, for drawing
  bool undrawn_ = false;  // Present() was called and the page not told
  double turn_ms_ = 0;    // when the page last had its turn (emscripten_get_now)
};

}  // namespace toecalc
