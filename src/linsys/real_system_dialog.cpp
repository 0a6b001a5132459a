#include "shell/operations.h"

namespace toecalc {

void RealSystemDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
