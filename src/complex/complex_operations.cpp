#include "complex/complex_operations.h"

namespace toecalc {

namespace {

constexpr std::string_view kComplexOpsMenu[] = {
    "           Опеpации с комплексными числами (пеpевод в показательную",
    "           и алгебpаическую фоpмы записи, сложение и вычитание,",
    "           умножение и деление комплексных чисел)           - КОД = 1",
};

[[noreturn]] void EnterComplexOps(Console& con, const OperationContext& context) {
  ComplexOpsDialog(con, context.k);
}

}  // namespace

constinit const Operation kComplexOpsOperation{1, kComplexOpsMenu, EnterComplexOps};

}  // namespace toecalc
