#include "linsys/linsys_operations.h"

namespace toecalc {

namespace {

constexpr std::string_view kRealSystemMenu[] = {
    "                       Решение системы N- уpавнений с вещественными",
    "                       коэффициентами                       - КОД = 2",
};

constexpr std::string_view kComplexSystemMenu[] = {
    "                       Решение системы N - уpавнений с комплексными",
    "                       коэффициентами                       - КОД = 3",
};

[[noreturn]] void EnterRealSystem(Console& con, const OperationContext& context) {
  RealSystemDialog(con, context.k);
}

[[noreturn]] void EnterComplexSystem(Console& con, const OperationContext& context) {
  ComplexSystemDialog(con, context.k);
}

}  // namespace

constinit const Operation kRealSystemOperation{2, kRealSystemMenu, EnterRealSystem};
constinit const Operation kComplexSystemOperation{3, kComplexSystemMenu, EnterComplexSystem};

}  // namespace toecalc
