// The texts of the screens of operations 2 and 3 (UTF-8), screen by screen
// in screen order. Some hold Latin look-alike letters inside Cyrillic words
// and leading blanks that lay out the screen: keep them byte for byte.
#pragma once

#include <string_view>

namespace toecalc::linsys_texts {

// Both operations: the messages that refuse a count of equations
inline constexpr std::string_view kCountNotPositive =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ N > 0 !";
inline constexpr std::string_view kCountNotWhole =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО УРАВНЕНИЙ - ЦЕЛОЕ N > 0 !";

// Both operations, in place of the result screen: a system that cannot be
// solved
inline constexpr std::string_view kUnsolvable = "РЕШЕНИЕ  Н Е В О З М О Ж Н О! Некорректные исходные данные !";

}  // namespace toecalc::linsys_texts

// Operation 2, the real system.
namespace toecalc::linsys_texts::real_system {

// The menu: the lines of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "                       Решение системы N- уpавнений с вещественными",
    "                       коэффициентами                       - КОД = 2",
};

// The first screen: the heading, the sample system and the count
inline constexpr std::string_view kHeading1 =
    "                     РЕШЕНИЕ СИСТЕМЫ  N  ЛИНЕЙНЫХ УРАВНЕНИЙ";
inline constexpr std::string_view kHeading2 =
    "                         С ВЕЩЕСТВЕННЫМИ КОЭФФИЦИЕНТАМИ ";
inline constexpr std::string_view kSampleHeading =
    "             О Б Р А З Е Ц  ФОРМЫ ЗАПИСИ СИСТЕМЫ  У Р А В Н Е Н И Й";
inline constexpr std::string_view kSample[] = {
    "               A11 * X1 + A12 * X2 + A13 * X3 + ... + A1N * XN = B1",
    "               A21 * X1 + A22 * X2 + A23 * X3 + ... + A2N * XN = B2",
    "               A31 * X1 + A23 * X2 + A33 * X3 + ... + A3N * XN = B3",
    "               .   .   .   .   .   .   .   .   .   .   .   .   .  .",
    "               AN1 * X1 + AN2 * X2 + AN3 * X3 + ... + ANN * XN = BN",
};
inline constexpr std::string_view kCountPrompt =
    "                          ВВЕДИТЕ ЧИСЛО УРАВНЕНИЙ N=";

// The coefficients, equation by equation
inline constexpr std::string_view kLeftHeading =
    "                ВВЕДИТЕ КОЭФФИЦИЕНТЫ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ ";
inline constexpr std::string_view kPromptA = "                                 A(";
inline constexpr std::string_view kRightHeading =
    "                ВВЕДИТЕ КОФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ ";
inline constexpr std::string_view kPromptB = "                                 B(";
inline constexpr std::string_view kColon = ":";
inline constexpr std::string_view kCloseEq = ")=";

// The result screen
inline constexpr std::string_view kResultTitle =
    "                 Р Е З У Л Ь Т А Т  РЕШЕНИЯ СИСТЕМЫ УРАВНЕНИЙ :";
inline constexpr std::string_view kLabelX = "                           X(";
inline constexpr std::string_view kCloseResult = ")  =  ";

}  // namespace toecalc::linsys_texts::real_system

// Operation 3, the complex system.
namespace toecalc::linsys_texts::complex_system {

// The menu: the lines of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "                       Решение системы N - уpавнений с комплексными",
    "                       коэффициентами                       - КОД = 3",
};

// The first screen: the form code
inline constexpr std::string_view kFormTitle = "              РЕШЕНИЕ СИСТЕМЫ УРАВНЕНИЙ С КОМПЛЕКСНЫМИ КОЭФФИЦИЕНТАМИ :";
inline constexpr std::string_view kFormIf = "                      Если комплексные коэффициенты заданы: ";
inline constexpr std::string_view kFormAlgebraic = "                      в алгебаической фоpме записи, введите КОД = 1,";
inline constexpr std::string_view kFormExponential = "                      в показательной фоpме  -  КОД 2";
inline constexpr std::string_view kFormPrompt = "                УКАЖИТЕ КОД фоpмы записи  =  ";
inline constexpr std::string_view kFormRefused = "                         Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";

// The sample system, in the form chosen
inline constexpr std::string_view kSampleExpTitle = "                    О Б Р А З Е Ц  ФОРМЫ  ЗАПИСИ СИСТЕМЫ УРАВНЕНИЙ ";
inline constexpr std::string_view kSampleExp1 = "               Z11*I11 + Z12*I22 + ... + Z1q*Iqq + ... + Z1n*Inn = E11 ";
inline constexpr std::string_view kSampleExp2 = "               Z21*I11 + Z22*I22 + ... + Z2q*Iqq + ... + Z2n*Inn = E22 ";
inline constexpr std::string_view kSampleExpDots = "               .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .   = . . .";
inline constexpr std::string_view kSampleExpN = "               Zn1*I11 + Zn2*I22 + ... + Znq*Iqq + ... + Znn*Inn = Enn ";
inline constexpr std::string_view kSampleAlgTitle = "               О Б Р А З Е Ц  ФОРМЫ ЗАПИСИ СИСТЕМЫ УРАВНЕНИЙ ";
inline constexpr std::string_view kSampleAlg1 = "     (A11+jB11)*I11 + (A12+jB12)*I22 + ... + (A1n+jB1n)*Inn = C11+jD11";
inline constexpr std::string_view kSampleAlg2 = "     (A21+jB12)*I11 + (A22+jB22)*I22 + ... + (A2n+jB2n)*Inn = C22+jD22";
inline constexpr std::string_view kSampleAlgDots = "             .  .  .  .  .  .  .  .  .  .  .  . = .  .  .  .";
inline constexpr std::string_view kSampleAlgN = "     (An1+jBn1)*I11 + (An2+jBn2)*I22 + ... + (Ann+jBnn)*Inn = Cnn+jDnn";

// The count
inline constexpr std::string_view kEnterData = "                      ВВЕДИТЕ ИСХОДНЫЕ ДАННЫЕ :";
inline constexpr std::string_view kCountPrompt = "                        ЧИСЛО УРАВНЕНИЙ n = ";

// The coefficients in algebraic form, equation by equation
inline constexpr std::string_view kAlgLeftHeading = "               КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ ";
inline constexpr std::string_view kColon = ":";
inline constexpr std::string_view kPromptA = "                              A(";
inline constexpr std::string_view kCloseEq = ")=";
inline constexpr std::string_view kPromptB = "                              B(";
inline constexpr std::string_view kAlgRightHeading = "               КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ ";
inline constexpr std::string_view kPromptC = "                              C(";
inline constexpr std::string_view kPromptD = "                              D(";

// The coefficients in exponential form, equation by equation
inline constexpr std::string_view kExpLeftHeading = "              КОМПЛЕКСЫ КОЭФФИЦИЕНТОВ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ ";
inline constexpr std::string_view kPromptZ = "                 Модуль комплекса : Z(";
inline constexpr std::string_view kCloseSpacedEq = ") = ";
inline constexpr std::string_view kPromptArg = "                 Аpгумент (в Гpад.) комплекса : A(";
inline constexpr std::string_view kExpRightHeading = "              КОМПЛЕКСНЫЙ КОЭФФИЦИЕНТ ПРАВОЙ ЧАСТИ УРАВНЕНИЯ ";
inline constexpr std::string_view kPromptE = "                 Модуль комплекса :  E(";

// The result screen: two rows per unknown
inline constexpr std::string_view kResultTitle = "                    Р Е З У Л Ь Т А Т   РЕШЕНИЯ СИСТЕМЫ УРАВНЕНИЙ ";
inline constexpr std::string_view kLabelNarrow = "           X(";
inline constexpr std::string_view kJ = "j";
inline constexpr std::string_view kEquals = " = ";
inline constexpr std::string_view kPolar90 = " e^j90";
inline constexpr std::string_view kMinusJNarrow = "- j";
inline constexpr std::string_view kPolarMinus90 = " e^-j90";
inline constexpr std::string_view kMinusJ = " - j";
inline constexpr std::string_view kPolarMinusJ = "e ^-j";
inline constexpr std::string_view kLabelWide = "              X(";
inline constexpr std::string_view kPlusJ = " + j";
inline constexpr std::string_view kPolarJ = " e^j";
inline constexpr std::string_view kPolarJSpaced = " e^j ";

}  // namespace toecalc::linsys_texts::complex_system

// Ход решения: the captions of the worked solution (the --steps file and the
// page's section), in the order the steps come; C strings, since each
// becomes a step's caption.
namespace toecalc::linsys_texts::steps {
// Ход решения: the system
inline constexpr const char* kTyped =
    "Расширенная матрица системы, как введена (коэффициенты | правые части):";
inline constexpr const char* kLarge =
    "Система больше 6 уравнений: матрицы не показываются, только ведущие элементы и неизвестные.";

// Ход решения: operation 3, Gaussian elimination with partial pivoting
inline constexpr const char* kPivotColumn = "Столбец";
inline constexpr const char* kPivotStays =
    "ведущий элемент - наибольший по модулю в столбце, он уже на диагонали:";
inline constexpr const char* kPivotExchange =
    "ведущий элемент - наибольший по модулю в столбце, в строке";
inline constexpr const char* kExchangeRows = "; строки меняются местами:";
inline constexpr const char* kMultiplier = "Множитель строки";
inline constexpr const char* kAfterColumn = "Матрица после исключения в столбце";
inline constexpr const char* kSingular =
    "Ведущий элемент - шум округления рядом с величинами, из которых он составлен: "
    "система не решается с одинарной точностью.";

// Ход решения: operation 2, plane rotations
inline constexpr const char* kRotation = "Вращение строк";
inline constexpr const char* kAnd = " и ";
inline constexpr const char* kNoRotation = "оба элемента равны 0: c = 1, s = 0.";
inline constexpr const char* kAfterRow = "Матрица после вращений со строкой";
inline constexpr const char* kRealCheck =
    "Проверка до вращений (исключение Гаусса на рабочей копии), столбец";
inline constexpr const char* kPivotModulus = ": модуль ведущего элемента:";
inline constexpr const char* kNoiseBound =
    "Граница шума округления (T - сумма модулей всего, что вошло в элемент при исключении):";
inline constexpr const char* kRealSingular =
    "Модуль ведущего элемента не больше границы: ведущий элемент - шум округления, система не "
    "решается с одинарной точностью.";
inline constexpr const char* kEliminationChosen =
    "Решение вращениями потеряло цифры уравнения с малыми коэффициентами; показано решение "
    "исключением Гаусса, которое удовлетворяет уравнениям лучше:";

// Ход решения: the solution
inline constexpr const char* kTriangular = "Треугольная система:";
inline constexpr const char* kBackSubstitution = "Обратный ход:";
inline constexpr const char* kModulus = "Модуль:";
inline constexpr const char* kReferenceDeg = "Угол по арктангенсу (в градусах):";
inline constexpr const char* kFirstQuadrant = "Re > 0, Im >= 0: угол равен найденному:";
inline constexpr const char* kFourthQuadrant = "Re > 0, Im < 0: угол со знаком минус:";
inline constexpr const char* kSecondQuadrant = "Re < 0, Im >= 0: угол дополняется до 180°:";
inline constexpr const char* kThirdQuadrant = "Re < 0, Im < 0: к углу прибавляется 180°:";
inline constexpr const char* kImaginaryAxis = "Re = 0: число на мнимой оси, угол ±90°.";
inline constexpr const char* kResult = "Результат:";

}  // namespace toecalc::linsys_texts::steps
