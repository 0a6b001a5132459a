// The captions of the worked solution (Ход решения) of operation 1 and of the
// conversion to polar form that operations 4 to 7 share, in the order the
// steps come.
#pragma once

namespace toecalc::complex_steps_texts {

// Ход решения: degrees to radians
inline constexpr const char* kDegFactor = "Множитель перевода градусов в радианы (P = 3.14159):";
// Belongs to a step that appears only when the reduction changes the angle: 450 becomes 90, while
// 90 needs no such step.
inline constexpr const char* kTurnReduced =
    "Угол больше полного оборота приводится к одному обороту:";
// Radians here are the reduced degrees times DEG.
inline constexpr const char* kToRadians = "Аргумент в радианах:";

// Ход решения: the typed numbers
inline constexpr const char* kToAlgebraic = "Перевод из показательной формы в алгебраическую.";
inline constexpr const char* kToExponential = "Перевод из алгебраической формы в показательную.";
inline constexpr const char* kRealPart = "Вещественная часть:";
inline constexpr const char* kImagPart = "Мнимая часть:";
// For a number whose parts were typed directly, so no conversion follows.
inline constexpr const char* kTypedAlgebraic = "Задано в алгебраической форме:";
// One caption covers two formulas, the real and the imaginary part.
inline constexpr const char* kFirstExponential =
    "1-е число задано в показательной форме; его вещественная и мнимая части:";
inline constexpr const char* kSecondExponential =
    "2-е число задано в показательной форме; его вещественная и мнимая части:";

// Ход решения: the operation, on real and imaginary parts
inline constexpr const char* kProduct = "Умножение: вещественная и мнимая части произведения.";
// The squared modulus is named first because both parts are divided by it.
inline constexpr const char* kQuotient =
    "Деление: квадрат модуля делителя, затем вещественная и мнимая части частного.";
inline constexpr const char* kSum = "Сложение: вещественные и мнимые части складываются.";
inline constexpr const char* kDifference = "Вычитание: вещественные и мнимые части вычитаются.";

// Ход решения: to polar form
inline constexpr const char* kModulus = "Модуль:";
// The degree and radian captions belong to two different conversions; the unit must match the
// value in the step.
inline constexpr const char* kReferenceDeg = "Угол по арктангенсу (в градусах):";
inline constexpr const char* kReference = "Угол по арктангенсу (в радианах):";
inline constexpr const char* kFirstQuadrant = "Re > 0, Im > 0 (I четверть): угол равен найденному:";
// The conversion in degrees puts Im = 0 with the fourth quadrant, hence the strict sign here and
// the <= in the next caption.
inline constexpr const char* kFourthQuadrant =
    "Re > 0, Im <= 0 (IV четверть): угол берётся со знаком минус:";
// The conversion in radians puts Im = 0 with the first quadrant instead, so 3 + j0 keeps a plain
// angle of 0.
inline constexpr const char* kFirstQuadrantOrAxis =
    "Re > 0, Im >= 0 (I четверть): угол равен найденному:";
inline constexpr const char* kFourthQuadrantStrict =
    "Re > 0, Im < 0 (IV четверть): угол берётся со знаком минус:";
inline constexpr const char* kSecondQuadrant = "Re < 0, Im >= 0 (II четверть): угол дополняется до 180°:";
// P is the program's constant for a half turn in radians, so this text goes with radian steps, not
// with 180°.
inline constexpr const char* kSecondQuadrantStrict =
    "Re < 0, Im > 0 (II четверть): угол дополняется до P:";
inline constexpr const char* kThirdQuadrant =
    "Re < 0, Im < 0 (III четверть): к углу прибавляется 180°, угол от 180° до 270°:";
// Includes the negative real axis: -1 + j0 gets P + 0, which is 180°.
inline constexpr const char* kThirdQuadrantOrAxis =
    "Re < 0, Im <= 0 (III четверть): к углу прибавляется P, угол от 180° до 270°:";
// Zero itself also falls under this condition, and its angle is then written as 0 in the result
// step.
inline constexpr const char* kImaginaryAxisUp =
    "Re = 0, Im >= 0: число на положительной мнимой оси, угол 90°.";
inline constexpr const char* kImaginaryAxisDown =
    "Re = 0, Im < 0: число на отрицательной мнимой оси, угол -90°.";
inline constexpr const char* kAxisAngle = "Re = 0: угол мнимой оси:";
inline constexpr const char* kToDegrees = "Угол в градусах:";
inline constexpr const char* kResult = "Результат:";

}  // namespace toecalc::complex_steps_texts
