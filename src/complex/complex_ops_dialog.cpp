#include "shell/operations.h"

namespace toecalc {

void ComplexOpsDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
