#include "support/harness.h"

#include <sstream>

#include "frontends/stream_frontend.h"
#include "console/utf8.h"
#include "app/program.h"

namespace toecalc::testing {

namespace {

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  int Get() override {
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1;
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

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

class RecordList : public ResultSink {
 public:
  void Add(const ResultRecord& record) override { records.push_back(record); }
  std::vector<ResultRecord> records;
};

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  std::string row;
  std::istringstream in(text);
  while (std::getline(in, row)) rows.push_back(row);
  return rows;
}

}  // namespace

RunResult RunWithInput(const std::string& input, const std::function<void(Console&)>& body) {
  StringSource in(input);
  StringSink out;
  RecordingFrontend frontend(in, out);
  Console con(frontend);
  RecordList records;
  con.SetResultSink(&records);
  RunResult result;
  result.status = RunGuarded(con, [&] { body(con); });
  result.transcript = out.text;
  result.rows = SplitRows(out.text);
  result.screen = frontend.screen_rows;
  result.records = std::move(records.records);
  for (const std::string& row : result.screen) {
    if (row.find(" in module QUNDRAL  at address ") != std::string::npos) result.fault = row;
  }
  return result;
}

RunResult RunDialogWithInput(const std::string& input,
                             const std::function<void(Console&, const Constants&)>& dialog) {
  return RunWithInput(input, [&](Console& con) { dialog(con, MenuConstants()); });
}

std::vector<std::string> RowsContaining(const RunResult& r, const std::string& needle) {
  std::vector<std::string> found;
  for (const std::string& row : r.rows) {
    if (row.find(needle) != std::string::npos) found.push_back(row);
  }
  return found;
}

}  // namespace toecalc::testing
