#include "shell/operations.h"

namespace toecalc {

void BesselDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
