#include "special/special_operations.h"

namespace toecalc {

namespace {

constexpr std::string_view kHyperbolicMenu[] = {
    "                   Вычисление гипеpболических функций с комплексным",
    "                   аpгументом                               - КОД = 4",
};

constexpr std::string_view kBesselMenu[] = {
    "        Вычисление функций Бесселя с комплексным аpгументом - КОД = 5",
};

[[noreturn]] void EnterHyperbolic(Console& con, const OperationContext& context) {
  HyperbolicDialog(con, context.k);
}

[[noreturn]] void EnterBessel(Console& con, const OperationContext& context) {
  BesselDialog(con, context.k);
}

}  // namespace

constinit const Operation kHyperbolicOperation{4, kHyperbolicMenu, EnterHyperbolic};
constinit const Operation kBesselOperation{5, kBesselMenu, EnterBessel};

}  // namespace toecalc
