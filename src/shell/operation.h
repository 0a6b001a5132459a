// One operation as its folder describes it to the menu: the code typed to
// choose it, its lines on the menu screen and the dialog it starts. app/
// lists the operations; the menu and the dispatch are built from the list.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"
#include "shell/constants.h"

namespace toecalc {

struct AccessSetting;  // access/access_setting.h

// What the menu hands the operation it starts.
struct OperationContext {
  Constants k;                       // P and DEG as the menu set them
  const AccessSetting& access_code;  // as the program was started with it
};

struct Operation {
  int code;
  // Its entry on the menu, in screen order; the blank line after it is the menu's.
  std::span<const std::string_view> menu_lines;
  // Entered with the menu still on the screen. Never returns: the
  // operation ends through FinishRun or a fault.
  void (*enter)(Console& con, const OperationContext& context);
};

// The entry of an operation whose dialog needs P and DEG only.
template <void (*Dialog)(Console&, const Constants&)>
void EnterDialog(Console& con, const OperationContext& context) {
  Dialog(con, context.k);
}

}  // namespace toecalc
