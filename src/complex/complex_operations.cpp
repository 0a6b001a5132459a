/*
 * Defines operation 1's menu record, initialised before any run-time code, so start-up order
 * cannot matter.
 */
#include "complex/complex_operations.h"

#include "complex/complex_texts.h"

namespace toecalc {

constinit const Operation kComplexOpsOperation{1, complex_texts::kMenuLines,
                                              EnterDialog<ComplexOpsDialog>};

}  // namespace toecalc
