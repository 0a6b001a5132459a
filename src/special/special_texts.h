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
