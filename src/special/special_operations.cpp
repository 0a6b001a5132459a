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

}  // namespace

constinit const Operation kHyperbolicOperation{4, kHyperbolicMenu, EnterDialog<HyperbolicDialog>};
constinit const Operation kBesselOperation{5, kBesselMenu, EnterDialog<BesselDialog>};

}  // namespace toecalc
