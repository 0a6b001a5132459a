// The page's front end (WebAssembly build): keys come from the page into the
// line editor, the screen model is drawn into the page. The page side is
// web/page.js; waiting for a key suspends the program (Asyncify) and gives
// the browser back its event loop.
#pragma once

#include <string>

#include "frontends/key_frontend.h"

namespace toecalc {

// True inside the page; false under Node.js, where the same build runs in
// stream mode.
bool InWebPage();

// Tells the page that the run is over, with its exit status. The page's run
// ends here rather than through exit(): after the program has waited for
// keys, main's return no longer reaches the runtime's exit.
void PageRunEnded(int status);

class WebFrontend final : public KeyFrontend {
 public:
  bool Interactive() const override { return true; }
  void Present() override;
  void WaitForAnyKey() override;
  // Both also hand what was typed to the page, which keeps it for the
  // session's transcript.
  std::u32string ReadLine() override;
  std::u32string ReadKeys(int n) override;
  // Hands the record to the page as JSON, when the page takes results.
  void ShowResult(const ResultRecord& record) override;

 protected:
  Key NextKey() override;
  void Beep() override;

 private:
  std::u32string cells_;  // the model's rows, one after another, for drawing
};

}  // namespace toecalc
