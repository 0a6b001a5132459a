// Runs console code with scripted typed lines, ending as the program does,
// and hands back the transcript and the last screen. It needs the console
// only, so that each folder's tests link that folder and what it uses.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/frontend.h"
#include "console/result_record.h"
#include "console/transcript.h"

namespace toecalc::testing {

struct RunResult {
  int status = -1;                  // as the process would exit
  std::string transcript;           // exactly what stdout would receive
  std::vector<std::string> rows;    // transcript split at line ends (UTF-8)
  std::vector<std::string> screen;  // rows 1-30 of the screen at the end (before Shutdown), trailing blanks removed
  std::string fault;                // the report row when a fault stopped the run
  std::vector<ResultRecord> records;  // the results handed to the console, in order
};

// Collects a front end's transcript.
class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// Typed lines for the console as stream mode hands them over: one line per
// line of `input` (UTF-8), at most LineEditor::kMaxLength characters each;
// ReadKeys takes characters past line ends as stream mode does. The
// transcript goes to `out`.
class ScriptedFrontend : public Frontend {
 public:
  ScriptedFrontend(std::string_view input, ByteSink& out);
  void Attach(Screen& screen) override;
  std::u32string ReadLine() override;
  std::u32string ReadKeys(int n) override;
  bool Interactive() const override { return false; }

 private:
  std::u32string input_;
  std::size_t next_ = 0;
  Transcript transcript_;
};

// `body` on a console over `frontend`, which writes its transcript to `out`:
// the ends of a run (the normal end, a fault stop, the break, input running
// out) are turned into the exit status as the program turns them.
RunResult RunOn(Frontend& frontend, const StringSink& out,
                const std::function<void(Console&)>& body);

// The result of a run that ended with `status`, having written `transcript`
// and left `screen` (rows 1-30) on the screen.
RunResult MakeResult(int status, std::string transcript, std::vector<std::string> screen);

// `body` on a console that already exists, ended as RunOn ends it; returns the status.
int RunGuardedForTest(Console& con, const std::function<void()>& body);

// `input` holds the typed lines, one per line.
RunResult RunWithInput(const std::string& input, const std::function<void(Console&)>& body);

// Rows of the transcript that contain `needle`.
std::vector<std::string> RowsContaining(const RunResult& r, const std::string& needle);

}  // namespace toecalc::testing
