#include "shell/operations.h"

namespace toecalc {

void ComplexSystemDialog(Console& con, const Constants&) { NotAvailableYet(con); }

}  // namespace toecalc
