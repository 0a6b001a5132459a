// The texts of the screens of operations 4 and 5 (UTF-8), screen by screen
// in screen order. Some hold Latin look-alike letters inside Cyrillic words
// ("аpгумента") and leading blanks that lay out the screen: keep them byte
// for byte.
#pragma once

#include <string_view>

// Operation 4, the hyperbolic functions.
namespace toecalc::special_texts::hyperbolic {

// The menu: the lines of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "                   Вычисление гипеpболических функций с комплексным",
    "                   аpгументом                               - КОД = 4",
};

// The first screen: the form of the argument, then the argument
inline constexpr std::string_view kTitle =
    "            ВЫЧИСЛЕНИЕ ГИПЕРБОЛИЧЕСКИХ ФУНКЦИЙ С КОМПЛЕКСНЫМ АРГУМЕНТОМ ";
inline constexpr std::string_view kCodeHint1 =
    "         Если аргумент задан в ПОКАЗАТЕЛЬНОЙ форме, введите КОД = 1,";
inline constexpr std::string_view kCodeHint2 = "         если в АЛГЕБРАИЧЕСКОЙ -  КОД 2.";
inline constexpr std::string_view kCodePrompt = "         КОД = ";
inline constexpr std::string_view kBadCode =
    "                         Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
inline constexpr std::string_view kModPrompt =
    "                     Введите модуль аpгумента  Z = ";
inline constexpr std::string_view kPhiPrompt =
    "                    Введите угол аpгумента (в гpад.) ф = ";
inline constexpr std::string_view kRePrompt =
    "           Введите вещественную часть аpгумента  RE(X) = ";
inline constexpr std::string_view kImPrompt =
    "           Введите мнимую часть аpгумента        IM(X) = ";

// The result screen: one row for each function
inline constexpr std::string_view kResultsTitle =
    "                       Р Е З У Л Ь Т А Т Ы   ВЫЧИСЛЕНИЙ ";
inline constexpr std::string_view kShLabel = "         Sh(X) = ";
inline constexpr std::string_view kChLabel = "         Ch(X) = ";
inline constexpr std::string_view kThLabel = "         Th(X) = ";

}  // namespace toecalc::special_texts::hyperbolic

// Operation 5, the Bessel function.
namespace toecalc::special_texts::bessel {

// The menu: the line of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "        Вычисление функций Бесселя с комплексным аpгументом - КОД = 5",
};

// The first screen: the order, the form of the argument, then the argument
inline constexpr std::string_view kTitle =
    "           ВЫЧИСЛЕНИЕ ФУНКЦИЙ БЕССЕЛЯ ПЕРВОГО РОДА С КОМПЛЕКСНЫМ АРГУМЕНТОМ";
inline constexpr std::string_view kDataHeading = "             ВВЕДИТЕ ИСХОДНЫЕ ДАННЫЕ :";
inline constexpr std::string_view kOrderPrompt = "             ПОРЯДОК ФУНКЦИИ  БЕССЕЛЯ :  = ";
inline constexpr std::string_view kFormHint1 =
    "       Если комплексный аpгумент задан в ПОКАЗАТЕЛЬНОЙ фоpме - ";
inline constexpr std::string_view kFormHint2 =
    "                                            введите КОД = 1,";
inline constexpr std::string_view kFormHint3 =
    "                                  если в АЛГЕБРАИЧЕСКОЙ  -  КОД = 2.";
inline constexpr std::string_view kCodePrompt = "                         КОД = ";
inline constexpr std::string_view kZPrompt = "                             МОДУЛЬ АРГУМЕНТА   Z = ";
inline constexpr std::string_view kAPrompt = "                  УГОЛ АРГУМЕНТА (В ГРАД.)   A = ";
inline constexpr std::string_view kRePrompt =
    "                  ВЕЩЕСТВЕННАЯ ЧАСТЬ АРГУМЕНТА  Re(Z) = ";
inline constexpr std::string_view kImPrompt =
    "                       МНИМАЯ ЧАСТЬ АРГУМЕНТА  Im(Z)  = ";

// The result screen: J(n), its imaginary part positive or not
inline constexpr std::string_view kResultTitle =
    "                       Р Е З У Л Ь Т А Т   В Ы Ч И С Л Е Н И Й ";
inline constexpr std::string_view kLabelPlus = "              J(";
inline constexpr std::string_view kLabelMinus = "             J(";

}  // namespace toecalc::special_texts::bessel

// Ход решения: the captions of the worked solution (the --steps file and the
// page's section), in the order the steps come; C strings, since each
// becomes a step's caption.
namespace toecalc::special_texts::steps {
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

// Ход решения: operation 5
inline constexpr const char* kBesselExponential =
    "Аргумент задан в показательной форме; угол переводится в радианы как A · P / 180:";
inline constexpr const char* kBesselAlgebraic = "Аргумент задан в алгебраической форме:";
inline constexpr const char* kNegativeModulus =
    "Модуль Z < 0, а порядок не целый: (z/2)ᵛ зависит от угла точки, поэтому берётся та же "
    "точка с модулем |Z| и углом A + 180°, как если бы она была введена в алгебраической форме:";
inline constexpr const char* kReflection =
    "Порядок - отрицательное целое число -m: J₋ₘ(z) = (-1)ᵐ Jₘ(z), ряд считается для порядка m.";
inline constexpr const char* kSeries =
    "Ряд J(z) = (z/2)ᵛ / Г(v + 1) · S, S = Σ qᵏ / (k! (v + 1)(v + 2)…(v + k)), q = -z²/4 "
    "(то же, что Σ (-1)ᵏ (z/2)²ᵏ⁺ᵛ / (k! Г(v + k + 1))); сумма считается с повышенной точностью, "
    "пока члены не станут меньше её погрешности.";
inline constexpr const char* kSeriesQ = "Величина q = -z² / 4:";
inline constexpr const char* kFirstTerms = "Первые члены суммы S:";
inline constexpr const char* kTermsSummed = "Сложено членов после первого:";
inline constexpr const char* kSeriesSum = "Сумма S:";
inline constexpr const char* kFactor =
    "Множитель (z/2)ᵛ / Г(v + 1): логарифм модуля и угол (для целого порядка - от ближайшей оси):";
inline constexpr const char* kValueModulus = "Модуль значения:";
inline constexpr const char* kValueParts = "Вещественная и мнимая части (направление суммы, повёрнутое на угол множителя):";
inline constexpr const char* kQuarterTurn = "Поворот на целое число четвертей оборота (точно):";
inline constexpr const char* kRealValue = "Аргумент вещественный: мнимая часть значения равна 0.";
inline constexpr const char* kBelowSingles =
    "Модуль значения далеко меньше наименьшего числа одинарной точности: значение 0.";
inline constexpr const char* kWholeAngle = "На вещественной оси угол показывается целым:";

// Ход решения: the exponential form
inline constexpr const char* kPolar = "Показательная форма:";

}  // namespace toecalc::special_texts::steps
