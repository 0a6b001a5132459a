// The console's own texts (English, as the runtime wrote them), in the order
// a user meets them: the input marker and the messages of a refused number,
// then the two reports that end a run.
#pragma once

#include <string_view>

namespace toecalc::console_texts {

// A numeric input: after the prompt; then a line that is not a number, or
// is one beyond the single range.
inline constexpr std::u32string_view kInputMarker = U"? ";
inline constexpr std::string_view kOverflow = "Overflow";
inline constexpr std::string_view kRedo = "Redo from start";

// The fault stop: "<fault> in module QUNDRAL  at address SSSS:OOOO", then
// the wait for a key.
inline constexpr std::string_view kFaultModule = " in module QUNDRAL  at address ";
inline constexpr std::string_view kHitAnyKey = "Hit any key to return to system";

// The break key: its report before the same wait.
inline constexpr std::u32string_view kBreak = U"*Break*";

// Ход решения: the --steps file's title, and each result's heading
// ("Операция 1: F").
inline constexpr std::string_view kStepsTitle = "# Ход решения\n";
inline constexpr std::string_view kStepsOperation = "Операция ";

}  // namespace toecalc::console_texts
