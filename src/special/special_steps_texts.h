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
// At a = 0.1 the exponentials are about 1.10517 and 0.90484. Their difference, 0.20033, has lost a
// leading digit, and the loss grows as a nears 0.
inline constexpr const char* kCarefulMethod =
    "sh(a + jb) = sh a · cos b + j ch a · sin b, ch(a + jb) = ch a · cos b + j sh a · sin b; "
    "при |a| < 0.2 или |a| > 40 программа берёт sh a, ch a, cos b и sin b с повышенной точностью "
    "(разность eᵃ - e⁻ᵃ потеряла бы цифры).";
inline constexpr const char* kExpPos = "Экспонента вещественной части:";
// One exponential is enough, since the second is its reciprocal.
inline constexpr const char* kExpNeg = "Обратная величина:";
inline constexpr const char* kCosSin = "Косинус и синус мнимой части:";
// Doubled means before the division by 2: at X = 0 this value is 2, while ch X is 1.
inline constexpr const char* kDoubledCh = "Удвоенный ch X:";
inline constexpr const char* kDoubledSh = "Удвоенный sh X:";
inline constexpr const char* kHyperbolicOfA = "Гиперболические функции вещественной части:";
inline constexpr const char* kParts = "Вещественная и мнимая части:";

// Ход решения: th
inline constexpr const char* kThStored =
    "th X = sh X / ch X из удвоенных значений, через квадрат модуля 2 ch X:";
// The denominator comes from ch² a cos² b + sh² a sin² b after replacing ch² a by 1 + sh² a. It is
// zero only where a = 0 and cos b = 0, the poles of th.
inline constexpr const char* kThCareful =
    "th X = sh X · conj(ch X) / |ch X|², где |ch X|² = sh² a + cos² b:";
// At |a| = 23 the exponential is exp(-46), about 1e-20, so the real part no longer differs
// noticeably from 1 or -1.
inline constexpr const char* kThSaturated =
    "При |a| > 23 величина exp(-2|a|) меньше точности вычислений: th X = sign a + j 4 sin b cos b exp(-2|a|).";

// Ход решения: operation 5
inline constexpr const char* kBesselExponential =
    "Аргумент задан в показательной форме; угол переводится в радианы как A · P / 180:";
inline constexpr const char* kBesselAlgebraic = "Аргумент задан в алгебраической форме:";
// The sign depends on the parity of m: order -3 gives -J₃(z), order -2 gives J₂(z).
inline constexpr const char* kReflection =
    "Порядок - отрицательное целое число -m: J₋ₘ(z) = (-1)ᵐ Jₘ(z), ряд считается для порядка m.";
inline constexpr const char* kSeries =
    "Ряд J(z) = (z/2)ᵛ / Г(v + 1) · S, S = Σ qᵏ / (k! (v + 1)(v + 2)…(v + k)), q = -z²/4 "
    "(то же, что Σ (-1)ᵏ (z/2)²ᵏ⁺ᵛ / (k! Г(v + k + 1))); сумма считается с повышенной точностью, "
    "пока члены не станут меньше её погрешности.";
inline constexpr const char* kSeriesQ = "Величина q = -z² / 4:";
inline constexpr const char* kFirstTerms = "Первые члены суммы S:";
// The starting term 1 is not counted: N = 2 means three terms were added, t0, t1 and t2.
inline constexpr const char* kTermsSummed = "Сложено членов после первого:";
inline constexpr const char* kSeriesSum = "Сумма S:";
inline constexpr const char* kFactor =
    "Множитель (z/2)ᵛ / Г(v + 1): логарифм модуля и угол (для целого порядка - от ближайшей оси):";
// This is the exponential of the sum of two logarithms, ln|F| and ln|S|. Adding logarithms avoids
// forming a very large or very small factor on its own.
inline constexpr const char* kValueModulus = "Модуль значения:";
inline constexpr const char* kValueParts = "Вещественная и мнимая части (направление суммы, повёрнутое на угол множителя):";
// The powers of j are 1, j, -1 and -j, so the turn needs no sine or cosine and adds no rounding.
inline constexpr const char* kQuarterTurn = "Поворот на целое число четвертей оборота (точно):";
inline constexpr const char* kRealValue = "Аргумент вещественный: мнимая часть значения равна 0.";
inline constexpr const char* kBelowSingles =
    "Модуль значения далеко меньше наименьшего числа одинарной точности: значение 0.";
inline constexpr const char* kWholeAngle = "На вещественной оси угол показывается целым:";

// Ход решения: the exponential form
inline constexpr const char* kPolar = "Показательная форма:";

}  // namespace toecalc::special_steps_texts
