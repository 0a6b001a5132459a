// The texts of the screens the shell shows on its own: the end of every run.
// The title's and the menu's texts are app/'s (app_texts.h).
#pragma once

#include <string_view>

namespace toecalc::shell_texts {

// The end of a run, after four blank lines: a numeric prompt of 37 blanks
// whose value is not used.
inline constexpr std::string_view kFinishPrompt = "                                     ";
static_assert(kFinishPrompt.size() == 37);

}  // namespace toecalc::shell_texts
