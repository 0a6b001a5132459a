#include "complex/complex_operations.h"

namespace toecalc {

namespace {

constexpr std::string_view kComplexOpsMenu[] = {
    "           Опеpации с комплексными числами (пеpевод в показательную",
    "           и алгебpаическую фоpмы записи, сложение и вычитание,",
    "           умножение и деление комплексных чисел)           - КОД = 1",
};

}  // namespace

constinit const Operation kComplexOpsOperation{1, kComplexOpsMenu, EnterDialog<ComplexOpsDialog>};

}  // namespace toecalc
