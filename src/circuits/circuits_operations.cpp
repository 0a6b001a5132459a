/*
 * Ties the menu lines of operations 6 and 7 to their dialogs.
 */
#include "circuits/circuits_operations.h"

#include "circuits/circuits_texts.h"

namespace toecalc {

namespace {

// Needed because this dialog takes the access setting from the context as well as the constants.
[[noreturn]] void EnterEquivalentBranch(Console& con, const OperationContext& context) {
  EquivalentBranchDialog(con, context.k, context.access_code);
}

}  // namespace

constinit const Operation kDeltaStarOperation{6, circuits_texts::delta_star::kMenuLines,
                                              EnterDialog<DeltaStarDialog>};
constinit const Operation kEquivalentBranchOperation{
    7, circuits_texts::equivalent_branch::kMenuLines, EnterEquivalentBranch};

}  // namespace toecalc
