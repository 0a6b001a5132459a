// The texts of operation 1's screens (UTF-8), screen by screen in screen
// order. Some hold Latin look-alike letters inside Cyrillic words ("KОД",
// "опеpации") and leading blanks that lay out the screen: keep them byte for
// byte.
#pragma once

#include <string_view>

namespace toecalc::complex_texts {

// The menu: the lines of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "           Опеpации с комплексными числами (пеpевод в показательную",
    "           и алгебpаическую фоpмы записи, сложение и вычитание,",
    "           умножение и деление комплексных чисел)           - КОД = 1",
};

// The first screen: the sub-operations and their codes
inline constexpr std::string_view kTitle1 =
    "                    ОПЕРАЦИИ С КОМПЛЕКСНЫМИ ЧИСЛАМИ ДЛЯ РАСЧЕТА";
// Second half of a heading that runs over two lines; FirstScreen prints it directly below kTitle1.
inline constexpr std::string_view kTitle2 =
    "                      ЭЛЕКТРИЧЕСКИХ ЦЕПЕЙ СИНУСОИДАЛЬНОГО ТОКА";
// The numbers in these six menu lines must agree with the tests on SubCode in ComplexOpsDialog,
// TwoNumberResult and ComplexOpsSteps; changing a digit here does not change which branch runs.
inline constexpr std::string_view kToAlgebraicCode =
    "                    ПЕРЕВОД В АЛГЕБРАИЧЕСКУЮ ФОРМУ  -  КОД 1";
inline constexpr std::string_view kToExponentialCode =
    "                    ПЕРЕВОД В ПОКАЗАТЕЛЬНУЮ ФОРМУ   -  КОД 2";
// Codes from here on take two operands, which is why the dialog treats everything above 2 alike
// until TwoNumberResult.
inline constexpr std::string_view kProductCode =
    "                    УМНОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ - КОД 3";
inline constexpr std::string_view kQuotientCode =
    "                    ДЕЛЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ  -  КОД 4";
inline constexpr std::string_view kSumCode =
    "                    СЛОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ -  КОД 5";
inline constexpr std::string_view kDifferenceCode =
    "                    ВЫЧИТАНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ - КОД 6";
// The answer is read as a real number, so fractions and negative values can reach the dialog.
inline constexpr std::string_view kSubCodePrompt = "                    КОД опеpации  = ";

// Code 1: to algebraic form
inline constexpr std::string_view kToAlgebraicTitle =
    "                    ПЕРЕВОД В АЛГЕБРАИЧЕСКУЮ ФОРМУ:";
// The answer goes to Z and is used as typed; no check on its sign follows.
inline constexpr std::string_view kModulusPrompt =
    "                  ВВЕДИТЕ МОДУЛЬ КОМПЛЕКСНОГО ЧИСЛА  Z =";
// Asks for degrees. ExponentialToAlgebraic turns the answer into radians, so the unit in the text
// and that conversion belong together.
inline constexpr std::string_view kArgumentPrompt =
    "             ВВЕДИТЕ АРГУМЕНТ КОМПЛЕКСНОГО ЧИСЛА (В ГРАД.) A = ";

// Code 2: to exponential form
inline constexpr std::string_view kToExponentialTitle =
    "                      ПЕРЕВОД В ПОКАЗАТЕЛЬНУЮ ФОРМУ:";
// The answer is stored directly as the real part of the result, since this sub-operation only
// changes the form.
inline constexpr std::string_view kRePrompt =
    "           ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ КОМПЛЕКСНОГО ЧИСЛА Re(Z) = ";
// Stored directly as the imaginary part of the result.
inline constexpr std::string_view kImPrompt =
    "           ВВЕДИТЕ МНИМУЮ ЧАСТЬ КОМПЛЕКСНЕОГО ЧИСЛА Im(Z) = ";

// Codes 3 to 6: the heading of each, then the two numbers
inline constexpr std::string_view kDifferenceTitle =
    "                    ВЫЧИТАНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ";
// Shown for code 5 exactly; the headings are chosen by equality, not by range.
inline constexpr std::string_view kSumTitle = "                    СЛОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ";
// Indented one column further than the sum and difference headings.
inline constexpr std::string_view kProductTitle =
    "                     УМНОЖЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ";
inline constexpr std::string_view kQuotientTitle =
    "                     ДЕЛЕНИЕ ДВУХ КОМПЛЕКСНЫХ ЧИСЕЛ";
// Printed again on each repeat of the form question, together with the legend.
inline constexpr std::string_view kFirstFormTitle =
    "                УКАЖИТЕ ФОРМУ ЗАПИСИ 1-го КОМПЛЕКСНОГО ЧИСЛА !";
// Shared by both operands. The codes named here are the ones BadFormCode lets through, and 2 is
// the value that selects the modulus and argument prompts.
inline constexpr std::string_view kFormLegend =
    "                АЛГЕБРАИЧЕСКАЯ - КОД 1,  ПОКАЗАТЕЛЬНАЯ - КОД 2";
// Shorter than the prompt for the second operand, so the two cannot share one constant without
// altering a screen.
inline constexpr std::string_view kFirstFormPrompt = "                KОД  = ";
// Follows a form code of 0 or above 2, after which the same operand's form is asked again; a bad
// sub-operation code does not print it.
inline constexpr std::string_view kBadCode =
    "                       Н Е К О Р Р Е К Т Н Ы Й  ВВОД  КОДА !";
// M1 is kept as typed for the operand record, beside the parts computed from it.
inline constexpr std::string_view kFirstModulusPrompt =
    "                ВВЕДИТЕ МОДУЛЬ 1-го ЧИСЛА  M1 =";
// Degrees again: A1 stays in degrees in the state, and only the value passed to PolarToRect is in
// radians.
inline constexpr std::string_view kFirstArgumentPrompt =
    "                ВВЕДИТЕ АРГУМЕНТ 1-го ЧИСЛА (В ГРАД.) A1 =";
// The algebraic pair of prompts fills X1 and Y1 with no conversion.
inline constexpr std::string_view kFirstRePrompt =
    "                ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ 1-го ЧИСЛА  Re(Z) = ";
inline constexpr std::string_view kFirstImPrompt =
    "                ВВЕДИТЕ МНИМУЮ ЧАСТЬ 1-го  ЧИСЛА  Im(Z) = ";
inline constexpr std::string_view kSecondFormTitle =
    "                УКАЖИТЕ ФОРМУ ЗАПИСИ 2-го КОМПЛЕКСНОГО ЧИСЛА !";
// Asks the same question as kFirstFormPrompt, and its answer goes through the same BadFormCode
// test.
inline constexpr std::string_view kSecondFormPrompt =
    "                KОД ФОРМЫ ЗАПИСИ  2 - го КОМПЛЕКСНОГО ЧИСЛА = ";
// The second operand is the divisor for code 4 and the number subtracted for code 6, so the order
// of the two sets of prompts matters.
inline constexpr std::string_view kSecondModulusPrompt =
    "                ВВЕДИТЕ МОДУЛЬ 2-го ЧИСЛА  M2=";
inline constexpr std::string_view kSecondArgumentPrompt =
    "                ВВЕДИТЕ АРГУМЕНТ 2-го ЧИСЛА (В ГРАД.)   А2=";
// With kSecondImPrompt, the place where a divisor of 0 + j0 can be typed directly; a modulus of 0
// leads to the same refusal.
inline constexpr std::string_view kSecondRePrompt =
    "                ВВЕДИТЕ ВЕЩЕСТВЕННУЮ ЧАСТЬ 2-го ЧИСЛА ReZ2 = ";
inline constexpr std::string_view kSecondImPrompt =
    "                ВВЕДИТЕ МНИМУЮ ЧАСТЬ  2-го ЧИСЛА  ImZ2 = ";
// Printed when TwoNumberResult returns false, which happens only for a zero divisor. The first
// screen then follows without clearing, so the message stays visible.
inline constexpr std::string_view kBadData =
    "                       Н Е К О Р Р Е К Т Н Ы Й  ВВОД ИСХОДНЫХ ДАННЫХ !";

// The result screen
inline constexpr std::string_view kResultTitle =
    "                           Р Е З У Л Ь Т А Т  В Ы Ч И С Л Е Н И Й";
// F is also the symbol that the worked solution gives the result.
inline constexpr std::string_view kResultLabel = "               F = ";

// The continue prompt below the result
inline constexpr std::string_view kContinue1 =
    "           Для пpодолжения работы с программой Операции с комплексными";
// Second half of the sentence begun in kContinue1; its leading blanks indent the row it gets to
// itself.
inline constexpr std::string_view kContinue2 = "           числами нажмите клавишу ВВОД !";
// Agrees with the test in ComplexOpsDialog: an answer of 0 continues and a non-zero one stops.
inline constexpr std::string_view kStop =
    "           Для прекращения работы - нажмите любую цифровую клавишу, кроме 0 !";
// Its answer becomes ContCode, which is compared with 0 and not with the menu codes.
inline constexpr std::string_view kContinuePrompt = "                         КОД = ";

}  // namespace toecalc::complex_texts

// Ход решения: the captions of the worked solution (the --steps file and the
// page's section), in the order the steps come; C strings, since each
// becomes a step's caption.
namespace toecalc::complex_texts::steps {
// Ход решения: degrees to radians
inline constexpr const char* kDegFactor = "Множитель перевода градусов в радианы (P = 3.14159):";
// Used by AddTurnReduced, which adds no step when the angle is unchanged.
inline constexpr const char* kTurnReduced =
    "Угол больше полного оборота приводится к одному обороту:";
// Used for code 1 only; operands of the two-number codes show the conversion inside their cosine
// and sine formulas.
inline constexpr const char* kToRadians = "Аргумент в радианах:";

// Ход решения: the typed numbers
inline constexpr const char* kToAlgebraic = "Перевод из показательной формы в алгебраическую.";
// A heading with no formula of its own, as the conversion steps that follow carry the work.
inline constexpr const char* kToExponential = "Перевод из алгебраической формы в показательную.";
// Shared by the conversion to algebraic form and by all four arithmetic operations, so the wording
// must suit each.
inline constexpr const char* kRealPart = "Вещественная часть:";
inline constexpr const char* kImagPart = "Мнимая часть:";
inline constexpr const char* kTypedAlgebraic = "Задано в алгебраической форме:";
// Goes to AddPolarInput, which prints it once above the formulas for both parts.
inline constexpr const char* kFirstExponential =
    "1-е число задано в показательной форме; его вещественная и мнимая части:";
inline constexpr const char* kSecondExponential =
    "2-е число задано в показательной форме; его вещественная и мнимая части:";

// Ход решения: the operation, on real and imaginary parts
inline constexpr const char* kProduct = "Умножение: вещественная и мнимая части произведения.";
inline constexpr const char* kQuotient =
    "Деление: квадрат модуля делителя, затем вещественная и мнимая части частного.";
inline constexpr const char* kSum = "Сложение: вещественные и мнимые части складываются.";
inline constexpr const char* kDifference = "Вычитание: вещественные и мнимые части вычитаются.";

// Ход решения: to polar form
inline constexpr const char* kModulus = "Модуль:";
// Used by ShownPolar, whose reference angle is already divided by DEG.
inline constexpr const char* kReferenceDeg = "Угол по арктангенсу (в градусах):";
// Used by AddRectToPolar, which converts to degrees in a separate last step.
inline constexpr const char* kReference = "Угол по арктангенсу (в радианах):";
// ShownPolar's set and AddRectToPolar's set differ in where Im = 0 belongs. Each caption must
// state the condition of its own branch, so the near-duplicates cannot be merged.
inline constexpr const char* kFirstQuadrant = "Re > 0, Im > 0 (I четверть): угол равен найденному:";
inline constexpr const char* kFourthQuadrant =
    "Re > 0, Im <= 0 (IV четверть): угол берётся со знаком минус:";
inline constexpr const char* kFirstQuadrantOrAxis =
    "Re > 0, Im >= 0 (I четверть): угол равен найденному:";
inline constexpr const char* kFourthQuadrantStrict =
    "Re > 0, Im < 0 (IV четверть): угол берётся со знаком минус:";
inline constexpr const char* kSecondQuadrant = "Re < 0, Im >= 0 (II четверть): угол дополняется до 180°:";
// Strict because AddRectToPolar sends Im = 0 with Re < 0 to the third-quadrant branch.
inline constexpr const char* kSecondQuadrantStrict =
    "Re < 0, Im > 0 (II четверть): угол дополняется до P:";
inline constexpr const char* kThirdQuadrant =
    "Re < 0, Im < 0 (III четверть): к углу прибавляется 180°, угол от 180° до 270°:";
inline constexpr const char* kThirdQuadrantOrAxis =
    "Re < 0, Im <= 0 (III четверть): к углу прибавляется P, угол от 180° до 270°:";
inline constexpr const char* kImaginaryAxisUp =
    "Re = 0, Im >= 0: число на положительной мнимой оси, угол 90°.";
inline constexpr const char* kImaginaryAxisDown =
    "Re = 0, Im < 0: число на отрицательной мнимой оси, угол -90°.";
// Covers both directions of the axis; the formula beside it carries the sign.
inline constexpr const char* kAxisAngle = "Re = 0: угол мнимой оси:";
inline constexpr const char* kToDegrees = "Угол в градусах:";
inline constexpr const char* kResult = "Результат:";

}  // namespace toecalc::complex_texts::steps
