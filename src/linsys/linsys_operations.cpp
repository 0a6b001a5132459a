/*
 * Defines the menu entries of operations 2 and 3; constinit has them ready before any dynamic
 * initialization that might read them.
 */
#include "linsys/linsys_operations.h"

#include "linsys/linsys_texts.h"

namespace toecalc {

constinit const Operation kRealSystemOperation{2, linsys_texts::real_system::kMenuLines,
                                               EnterDialog<RealSystemDialog>};
constinit const Operation kComplexSystemOperation{3, linsys_texts::complex_system::kMenuLines,
                                                  EnterDialog<ComplexSystemDialog>};

}  // namespace toecalc
