#include "app/operation_list.h"

#include "circuits/circuits_operations.h"
#include "complex/complex_operations.h"
#include "linsys/linsys_operations.h"
#include "special/special_operations.h"

namespace toecalc {

namespace {

// Addresses only: the descriptors are constant-initialized in their own
// files, so the list is sound before any code runs.
constexpr const Operation* kMenuOperations[] = {
    &kComplexOpsOperation, &kRealSystemOperation, &kComplexSystemOperation,
    &kHyperbolicOperation, &kBesselOperation,     &kDeltaStarOperation,
    &kEquivalentBranchOperation,
};

}  // namespace

std::span<const Operation* const> MenuOperations() { return kMenuOperations; }

}  // namespace toecalc
