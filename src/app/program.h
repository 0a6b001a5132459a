#pragma once

#include <functional>
#include <string>

#include "access/access_setting.h"
#include "console/console.h"

namespace toecalc {

// The whole run: start, title, menu, dispatch; restarts on a code outside
// 1-7. Never returns normally: it ends by one of the exceptions of a run.
// `access_code` is the code the program was given at start (Missing: none),
// for operation 7.
[[noreturn]] void RunProgram(Console& con, const AccessSetting& access_code = {});

// Runs `body` and turns the way it ended into the exit status:
// 0 normal end, 1 fault stop, 2 input ran out (stream mode), 130 break key,
// 128 + n signal n, 74 a write or a read of standard input that failed.
// The fault stop and the break report are shown here; after the screen is
// given back, one line on standard error tells why the run ended, where the
// screen no longer does.
int RunGuarded(Console& con, const std::function<void()>& body);

// A write to `output` ("стандартного вывода", "протокола session.txt")
// that failed with `error` (an errno value): its line on standard error;
// returns the exit status for it, 74 (EX_IOERR).
int ReportOutputFailed(int error, const std::string& output);

}  // namespace toecalc
