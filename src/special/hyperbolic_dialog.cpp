#include "shell/operations.h"

namespace toecalc {

void HyperbolicDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
