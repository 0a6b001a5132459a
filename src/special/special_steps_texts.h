// The captions of the worked solution (Ход решения) of operation 4, in the
// order the steps come.
#pragma once

namespace toecalc::special_steps_texts {

// Ход решения: the argument
inline constexpr const char* kArgumentExponential =
    "Аргумент задан в показательной форме; угол переводится в радианы как ф · P / 180:";
inline constexpr const char* kArgumentAlgebraic = "Аргумент задан в алгебраической форме:";

// Ход решения: the method
inline constexpr const char* kStoredMethod =
    "sh(a + jb) = sh a · cos b + j ch a · sin b, ch(a + jb) = ch a · cos b + j sh a · sin b; "
    "программа вычисляет их через eᵃ и e⁻ᵃ, удвоенными: Cr + jCi = 2 ch X, Sr + jSi = 2 sh X.";
inline constexpr const char* kCarefulMethod =
    "sh(a + jb) = sh a · cos b + j ch a · sin b, ch(a + jb) = ch a · cos b + j sh a · sin b; "
    "при |a| < 0.2 или |a| > 40 программа берёт sh a, ch a, cos b и sin b с повышенной точностью "
    "(разность eᵃ - e⁻ᵃ потеряла бы цифры).";
inline constexpr const char* kExpPos = "Экспонента вещественной части:";
inline constexpr const char* kExpNeg = "Обратная величина:";
inline constexpr const char* kCosSin = "Косинус и синус мнимой части:";
inline constexpr const char* kDoubledCh = "Удвоенный ch X:";
inline constexpr const char* kDoubledSh = "Удвоенный sh X:";
inline constexpr const char* kHyperbolicOfA = "Гиперболические функции вещественной части:";
inline constexpr const char* kParts = "Вещественная и мнимая части:";

// Ход решения: th
inline constexpr const char* kThStored =
    "th X = sh X / ch X из удвоенных значений, через квадрат модуля 2 ch X:";
inline constexpr const char* kThCareful =
    "th X = sh X · conj(ch X) / |ch X|², где |ch X|² = sh² a + cos² b:";
inline constexpr const char* kThSaturated =
    "При |a| > 23 величина exp(-2|a|) меньше точности вычислений: th X = sign a + j 4 sin b cos b exp(-2|a|).";

// Ход решения: the exponential form
inline constexpr const char* kPolar = "Показательная форма:";

}  // namespace toecalc::special_steps_texts
