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

}  // namespace

constinit const Operation kRealSystemOperation{2, kRealSystemMenu,
                                               EnterDialog<RealSystemDialog>};
constinit const Operation kComplexSystemOperation{3, kComplexSystemMenu,
                                                  EnterDialog<ComplexSystemDialog>};

}  // namespace toecalc
