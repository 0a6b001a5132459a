#include "circuits/circuits_operations.h"

namespace toecalc {

namespace {

constexpr std::string_view kDeltaStarMenu[] = {
    "                Преобразования соединений комплексных сопротивлений",
    "                <треугольник-звезда> и <звезда-треугольник> - КОД = 6",
};

constexpr std::string_view kEquivalentBranchMenu[] = {
    "        Преобразование схемы с параллельным соединением N ветвей с",
    "        источниками синусоидальных эдс и тока и комплексными сопро-",
    "        тивлениями в одну эквивалентную ветвь               - КОД = 7",
};

[[noreturn]] void EnterEquivalentBranch(Console& con, const OperationContext& context) {
  EquivalentBranchDialog(con, context.k, context.access_code);
}

}  // namespace

constinit const Operation kDeltaStarOperation{6, kDeltaStarMenu, EnterDialog<DeltaStarDialog>};
constinit const Operation kEquivalentBranchOperation{7, kEquivalentBranchMenu,
                                                     EnterEquivalentBranch};

}  // namespace toecalc
