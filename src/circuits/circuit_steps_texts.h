// The captions of the worked solution (Ход решения) of operations 6 and 7, in
// the order the steps come.
#pragma once

namespace toecalc::circuit_steps_texts {

// Ход решения: operation 6
inline constexpr const char* kDegFactor = "Сопротивления заданы в показательной форме.";
inline constexpr const char* kSlotParts = "Активное и реактивное сопротивления:";
// The two forms agree: for three rays of 10 the first gives 10 + 10 + 10 = 30, and the second 1 /
// (0.1 * 0.1 / 0.3) = 30.
inline constexpr const char* kRaysToAdmittances =
    "Звезда в треугольник: программа переходит к проводимостям лучей Y = 1 / Z "
    "(Z12 = Z1 + Z2 + Z1 · Z2 / Z3 получается как 1 / (Y1 · Y2 / (Y1 + Y2 + Y3))).";
inline constexpr const char* kRayAdmittance = "Проводимость луча:";
inline constexpr const char* kProductOverSum = "Произведение, делённое на сумму:";
inline constexpr const char* kProduct = "Произведение:";
inline constexpr const char* kSum = "Сумма трёх:";
inline constexpr const char* kSumSquare = "Квадрат модуля суммы:";
// Multiplying by the conjugate makes the denominator real: it becomes the squared modulus of the
// sum.
inline constexpr const char* kQuotient = "Частное (умножение на сопряжённую сумму):";
inline constexpr const char* kSideFromAdmittance = "Сопротивление стороны Z = 1 / Y:";
inline constexpr const char* kPolar = "Показательная форма:";

// Ход решения: operation 7
inline constexpr const char* kBranch = "Ветвь";
// Begins in lower case, as do the next two, to read on from a branch heading.
inline constexpr const char* kBranchImpedance = "модуль сопротивления:";
inline constexpr const char* kBranchAdmittance = "проводимость Y = 1 / Z = G + jB:";
// Names the radians because the input screen asks for the phase in degrees.
inline constexpr const char* kBranchEmf = "ЭДС в алгебраической форме (фаза в радианах):";
inline constexpr const char* kSumEY = "Сумма E · Y по ветвям и сумма токов источников тока J:";
inline constexpr const char* kSumY = "Сумма проводимостей:";
// The denominator of both results below, as 1 / Σ Y is the conjugate of Σ Y over this square.
inline constexpr const char* kAdmittanceSquare = "Квадрат модуля суммы проводимостей:";
// One branch with E = 10 and Y = 0.1 beside J = 1 gives (1 + 1) / 0.1 = 20.
inline constexpr const char* kEquivalentEmf = "Эквивалентная ЭДС Eэ = (Σ E · Y + Σ J) / Σ Y:";
inline constexpr const char* kEquivalentImpedance = "Эквивалентное сопротивление Zэ = 1 / Σ Y:";

}  // namespace toecalc::circuit_steps_texts
