/*
 * Runs a body, or the whole program, over the stream front end inside RunGuarded, then passes the
 * status, the transcript and the saved screen rows to MakeResult.
 */
#include "support/program/program_harness.h"

#include "app/program.h"
#include "console/utf8.h"
#include "frontends/stream_frontend.h"
#include "support/stream_source.h"

namespace toecalc::testing {

namespace {

// Remembers the screen as it stood when the run ended, before Shutdown.
class RecordingFrontend : public StreamFrontend {
 public:
  using StreamFrontend::StreamFrontend;
  void Shutdown() override {
    for (int r = 1; r <= Screen::kRows; ++r) screen_rows.push_back(ToUtf8(screen_->RowText(r)));
    StreamFrontend::Shutdown();
  }
  std::vector<std::string> screen_rows;
};

}  // namespace

RunResult RunGuardedWithInput(const std::string& input,
                              const std::function<void(Console&)>& body) {
  StringSource in(input);
  StringSink out;
  RecordingFrontend frontend(in, out);
  Console con(frontend);
  const int status = RunGuarded(con, [&] { body(con); });
  // screen_rows is filled only by Shutdown, so this relies on RunGuarded having shut the console
  // down. No result sink is set here, so records stays empty.
  return MakeResult(status, out.text, frontend.screen_rows);
}

RunResult RunProgramWithInput(const std::string& input) {
  return RunGuardedWithInput(input, [](Console& con) { RunProgram(con); });
}

}  // namespace toecalc::testing
