#include "shell/operations.h"

namespace toecalc {

void EquivalentBranchDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
