/*
 * Feeds console code a script of typed text and gathers what came of it. The script is decoded
 * once, and ReadLine and ReadKeys consume it through one shared read position, throwing InputEnded
 * when it runs short. RunOn builds the console, runs the body under RunGuardedForTest, which turns
 * the exceptions that end a run into a status, and has MakeResult assemble the rest. The screen is
 * copied before Shutdown, the transcript after it.
 */
#include "support/harness.h"

#include <new>
#include <source_location>
#include <sstream>
#include <utility>

#include "console/echo.h"
#include "console/line_editor.h"
#include "console/utf8.h"
#include "numbers/fault.h"

namespace toecalc::testing {

namespace {

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  std::string row;
  std::istringstream in(text);
  while (std::getline(in, row)) rows.push_back(row);
  return rows;
}

std::vector<std::string> ScreenRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= Screen::kRows; ++r) rows.push_back(ToUtf8(screen.RowText(r)));
  return rows;
}

// Keeps the results handed to the console, in order.
class RecordList : public ResultSink {
 public:
  void Add(const ResultRecord& record) override { records.push_back(record); }
  std::vector<ResultRecord> records;
};

}  // namespace

ScriptedFrontend::ScriptedFrontend(std::string_view input, ByteSink& out)
    : input_(FromUtf8(input)), transcript_(out) {}

void ScriptedFrontend::Attach(Screen& screen) {
  Frontend::Attach(screen);
  screen.SetSink(&transcript_);
}

std::u32string ScriptedFrontend::ReadLine() {
  // A blank script line is returned as an empty string; only an exhausted script throws. For "a\n"
  // the first call returns "a" and moves next_ to 2, the size, so the second call throws.
  if (next_ == input_.size()) throw InputEnded{};
  const std::size_t end = std::min(input_.find(U'\n', next_), input_.size());
  std::u32string line = input_.substr(next_, std::min(end - next_, LineEditor::kMaxLength));
  // Continues after the line end even when the line was cut to kMaxLength, so the excess is
  // dropped and not handed over as another line.
  next_ = std::min(end + 1, input_.size());
  LineEcho echo(*screen_);
  echo.Show(line, line.size());
  echo.Finish();
  return line;
}

std::u32string ScriptedFrontend::ReadKeys(int n) {
  while (next_ < input_.size() && input_[next_] == U'\n') ++next_;
  if (input_.size() - next_ < static_cast<std::size_t>(n)) throw InputEnded{};
  std::u32string keys = input_.substr(next_, n);
  next_ += n;
  // Takes the line end behind the keys too, or the next ReadLine would return an empty line. With
  // "Y\n12" and n = 1, next_ goes from 1 to 2, at the "1".
  if (next_ < input_.size() && input_[next_] == U'\n') ++next_;
  return keys;
}

int RunGuardedForTest(Console& con, const std::function<void()>& body) {
  int status = 0;  // a body that returns (a dialog under test) ends as a normal end
  try {
    body();
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (const Fault& fault) {
    con.ReportFault(fault);
    status = 1;
  } catch (const std::bad_alloc&) {
    con.ReportFault(MakeFault(FaultKind::kOutOfMemory, std::source_location::current()));
    status = 1;
  } catch (const BreakKey&) {
    con.ReportBreak();
    status = 130;
  } catch (const InputEnded&) {
    // Nothing is reported on the console here; status 2 tells a script that ran out from a fault's
    // 1.
    status = 2;
  }
  return status;
}

RunResult MakeResult(int status, std::string transcript, std::vector<std::string> screen) {
  RunResult result;
  result.status = status;
  // Must come before the move below, which gives the text away.
  result.rows = SplitRows(transcript);
  result.transcript = std::move(transcript);
  result.screen = std::move(screen);
  for (const std::string& row : result.screen) {
    // If several screen rows match, the lowest one is kept.
    if (row.find(" in module QUNDRAL  at address ") != std::string::npos) result.fault = row;
  }
  return result;
}

RunResult RunOn(Frontend& frontend, const StringSink& out,
                const std::function<void(Console&)>& body) {
  Console con(frontend);
  RecordList records;
  con.SetResultSink(&records);
  const int status = RunGuardedForTest(con, [&] { body(con); });
  std::vector<std::string> screen = ScreenRows(con.screen());
  con.Shutdown();
  RunResult result = MakeResult(status, out.text, std::move(screen));
  result.records = std::move(records.records);
  return result;
}

RunResult RunWithInput(const std::string& input, const std::function<void(Console&)>& body) {
  StringSink out;
  ScriptedFrontend frontend(input, out);
  return RunOn(frontend, out, body);
}

std::vector<std::string> RowsContaining(const RunResult& r, const std::string& needle) {
  std::vector<std::string> found;
  for (const std::string& row : r.rows) {
    if (row.find(needle) != std::string::npos) found.push_back(row);
  }
  return found;
}

}  // namespace toecalc::testing
