// The results as CSV (RFC 4180, UTF-8, "\n" line ends): what --results
// writes and what the page downloads, from the one row function below.
#pragma once

#include <string>
#include <string_view>

#include "console/result_record.h"
#include "console/transcript.h"

namespace toecalc {

inline constexpr std::string_view kResultsCsvHeader =
    "operation,quantity,re,im,modulus,angle_deg\n";

// One row and its line end. Numbers with 9 significant digits, so each reads
// back as exactly the stored single; a part the result has not (a real
// result's im, modulus and angle) is an empty field. An operand has no row:
// the text is empty.
std::string CsvRow(const ResultRecord& record);

// The record as a JSON object for the page, its CSV row included.
std::string ResultJson(const ResultRecord& record);

// The --results file: the header at Start, then a row for each result as it
// is shown. A failed write throws OutputFailed, as for the transcript.
class CsvResults : public ResultSink {
 public:
  explicit CsvResults(ByteSink& out) : out_(out) {}
  void Start() { out_.Write(kResultsCsvHeader); }
  void Add(const ResultRecord& record) override;

 private:
  ByteSink& out_;
};

}  // namespace toecalc
