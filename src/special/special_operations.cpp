/*
 * Ties menu numbers 4 and 5 to their menu lines and dialogs, as constants initialized at compile
 * time, independent of start-up order.
 */
#include "special/special_operations.h"

#include "special/special_texts.h"

namespace toecalc {

constinit const Operation kHyperbolicOperation{4, special_texts::hyperbolic::kMenuLines,
                                              EnterDialog<HyperbolicDialog>};
constinit const Operation kBesselOperation{5, special_texts::bessel::kMenuLines,
                                          EnterDialog<BesselDialog>};

}  // namespace toecalc
