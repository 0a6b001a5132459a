#include "shell/operations.h"

namespace toecalc {

void DeltaStarDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
