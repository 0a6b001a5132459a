// Drives dialogs and the whole program in process with scripted input,
// through the stream front end, and hands back the transcript.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/result_record.h"
#include "shell/constants.h"

namespace toecalc::testing {

struct RunResult {
  int status = -1;                  // as the process would exit
  std::string transcript;           // exactly what stdout would receive
  std::vector<std::string> rows;    // transcript split at line ends (UTF-8)
  std::vector<std::string> screen;  // rows 1-30 of the screen at the end (before Shutdown), trailing blanks removed
  std::string fault;                // the report row when a fault stopped the run
  std::vector<ResultRecord> records;  // the results handed to the console, in order
};

// `input` holds the typed lines, one per line (as stream mode reads them).
// `body` is run against a console; faults, the normal end, input running
// out are turned into the status as in the real program.
RunResult RunWithInput(const std::string& input,
                       const std::function<void(Console&)>& body);

// The whole program (title, menu, dispatch, ...); only in shell_tests.
RunResult RunProgramWithInput(const std::string& input);

// One dialog with P and DEG as the menu sets them.
RunResult RunDialogWithInput(
    const std::string& input,
    const std::function<void(Console&, const Constants&)>& dialog);

// Rows of the transcript that contain `needle`.
std::vector<std::string> RowsContaining(const RunResult& r, const std::string& needle);

}  // namespace toecalc::testing
