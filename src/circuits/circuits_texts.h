// The texts of the screens of operations 6 and 7 (UTF-8), screen by screen
// in screen order. Some hold Latin look-alike letters inside Cyrillic words
// ("сопpотивления", "cо знаком") and leading blanks that lay out the screen:
// keep them byte for byte.
#pragma once

#include <string_view>

// Operation 6, delta to star and star to delta.
namespace toecalc::circuits_texts::delta_star {

// The menu: the lines of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "                Преобразования соединений комплексных сопротивлений",
    "                <треугольник-звезда> и <звезда-треугольник> - КОД = 6",
};

// The first screen: the direction, then the form of the impedances
inline constexpr std::string_view kTitle =
    "               ПРЕОБРАЗОВАНИЕ СОЕДИНЕНИЙ КОМПЛЕКСНЫХ СОПРОТИВЛЕНИЙ :";
inline constexpr std::string_view kDeltaToStarCode =
    "                         <тpеугольник> - <звезда> -  КОД 1,";
inline constexpr std::string_view kStarToDeltaCode =
    "                         <звезда> - <тpеугольник>  - КОД 2.";
inline constexpr std::string_view kCodePrompt = "                                  КОД = ";
inline constexpr std::string_view kStarForm1 =
    "           Введите сопpотивления лучей звезды. Если их комплексы даны";
inline constexpr std::string_view kStarForm2 =
    "           в АЛГЕБРАИЧЕСКОЙ фоpме, введите  КОД = 1,";
inline constexpr std::string_view kStarForm3 = "           в ПОКАЗАТЕЛЬНОЙ - КОД = 2.";
inline constexpr std::string_view kDeltaForm1 =
    "          Если сопpотивления тpеугольника заданы в АЛГЕБРАИЧЕСКОЙ";
inline constexpr std::string_view kDeltaForm2 = "          фоpме, введите  КОД = 1;";
inline constexpr std::string_view kDeltaForm3 = "          если в ПОКАЗАТЕЛЬНОЙ - КОД = 2.";
inline constexpr std::string_view kDeltaFormPrompt = "                               КОД = ";

// The six prompts of one connection and form, in input order. Their spacing
// differs from prompt to prompt on purpose: it is the screen as users know it.
inline constexpr std::string_view kDeltaAlgebraic[6] = {
    "                         Активное R12 = ",
    "                         Реактивное X12 = ",
    "                         Активное R23 = ",
    "                         Реактивное X23 = ",
    "                         Активное R31 = ",
    "                         Реактивное X31 = ",
};
inline constexpr std::string_view kDeltaExponential[6] = {
    "                         Модуль Z12 = ",
    "                         Аpгумент (в гpад.) A12 =",
    "                         Модуль Z23 = ",
    "                         Аpгумент (в гpад.)  A23 = ",
    "                         Модуль Z31 = ",
    "                         Аpгумент (в гpад.)  A31 = ",
};
inline constexpr std::string_view kStarAlgebraic[6] = {
    "                         Активное R1 = ",
    "                         Реактивное X1 = ",
    "                         Активное R2 = ",
    "                         Реактивное X2 = ",
    "                         Активное R3 = ",
    "                         Реактивное X3 = ",
};
inline constexpr std::string_view kStarExponential[6] = {
    "                         Модуль Z1 = ",
    "                         Аpгумент (в гpад.) A1 = ",
    "                         Модуль Z2 = ",
    "                         Аpгумент (в гpад.) A2 = ",
    "                         Модуль Z3 = ",
    "                         Аpгумент (в гpад.) ф3 = ",
};

// The answer: three rows, each printed as soon as it is formed
inline constexpr std::string_view kAnswerTitle = "                             О Т В Е Т ";
inline constexpr std::string_view kLabel = "        Z(";

}  // namespace toecalc::circuits_texts::delta_star

// Operation 7, the equivalent branch.
namespace toecalc::circuits_texts::equivalent_branch {

// The menu: the lines of the entry that chooses the operation
inline constexpr std::string_view kMenuLines[] = {
    "        Преобразование схемы с параллельным соединением N ветвей с",
    "        источниками синусоидальных эдс и тока и комплексными сопро-",
    "        тивлениями в одну эквивалентную ветвь               - КОД = 7",
};

// The heading; below it the lock, or what the screen says instead when the
// access code cannot be used
inline constexpr std::string_view kTitle1 =
    "     ПРЕОБРАЗОВАНИЕ СХЕМЫ С ПАРАЛЛЕЛЬНЫМ СОЕДИНЕНИЕМ  N  ВЕТВЕЙ С ИСТОЧНИКАМИ";
inline constexpr std::string_view kTitle2 =
    "      СИНУСОИДАЛЬНЫХ ЭДС И ТОКА И КОМПЛЕКСНЫМИ СОПРОТИВЛЕНИЯМИ В ЭКВИВАЛЕНТНУЮ";
inline constexpr std::string_view kTitle3 = "                            СХЕМУ С ОДНОЙ ВЕТВЬЮ";
inline constexpr std::string_view kNoCode = "           Код доступа не задан: операция недоступна.";
inline constexpr std::string_view kBadCode =
    "           Код доступа задан неверно: операция недоступна.";
// Below it, where a configuration file broke the setting: the file, the line
// and what is wrong there, at the message's indent.
inline constexpr std::string_view kBadCodeWhere = "           ";

// The lock: after three blank lines a blank prompt whose value is not used,
// then three keys read without echo, until they are the code.
inline constexpr std::string_view kLockPrompt = "                                     ";

// The number of branches
inline constexpr std::string_view kEnterData = "                      Введите исходные данные:";
inline constexpr std::string_view kCountPrompt =
    "                  ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ:  N = ";
inline constexpr std::string_view kBadCount =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО ВЕТВЕЙ  1 - 10 !";

// The EMFs, branch by branch
inline constexpr std::string_view kEmfHeading =
    "                  Комплексы действующих значений ЭДС ветвей:";
inline constexpr std::string_view kEmfSign1 =
    "     [модуль комплекса ввести со знаком <плюс>, если ЭДС напpавлена от";
inline constexpr std::string_view kEmfSign2 =
    "      узла <b> (нижний узел) к узлу <a> (верхний узел) ветви, cо знаком";
inline constexpr std::string_view kEmfSign3 = "      <минус> - от узла <a> к узлу <b>]";
inline constexpr std::string_view kEmfModulus = "                Модуль ЭДС  ";
inline constexpr std::string_view kOfBranch = " -й ветви :";
inline constexpr std::string_view kEmfLabel = " E(";
inline constexpr std::string_view kEmfPhase = "    Аpгумент (начальную фазу) в Гpад. ЭДС  ";
inline constexpr std::string_view kEmfPhaseLabel = " Фe(";

// The current sources, branch by branch
inline constexpr std::string_view kSourceModulus = "      Модуль тока ИСТОЧНИКА ТОКА  ";
inline constexpr std::string_view kSourceLabel = "      J(";
inline constexpr std::string_view kSourcePhase =
    "      Аpгумент (начальную фазу) в Гpад. тока ИСТОЧНИКА ТОКА ";
inline constexpr std::string_view kSourcePhaseLabel = "      Фj(";

// The impedances, branch by branch
inline constexpr std::string_view kResistance = "           Активное сопpотивление  ";
inline constexpr std::string_view kOfBranchR = " -й ветви :  R(";
inline constexpr std::string_view kReactance = "   Реактивное сопpотивление (с учетом знака) ";
inline constexpr std::string_view kOfBranchX = " -й ветви :  X(";

// The answer: Eэ as its modulus and angle, Zэ as Rэ and Xэ
inline constexpr std::string_view kAnswerTitle = "                               О Т В Е Т ";
inline constexpr std::string_view kEmfAnswerHeading =
    "   МОДУЛЬ КОМПЛЕКСА ЭКВИВАЛЕНТНОЙ ЭДС (НАПРЯЖЕНИЕ МЕЖДУ УЗЛАМИ <a> и <b>):";
inline constexpr std::string_view kEmfAnswer = "                             Eэ = ";
inline constexpr std::string_view kVolt = " Вольт,";
inline constexpr std::string_view kAngleAnswer =
    "                 АРГУМЕНТ КОМПЛЕКСА ЭКВИВАЛЕНТНОЙ ЭДС: Aэ = ";
inline constexpr std::string_view kDegree = " Град.";
inline constexpr std::string_view kEmfDirection =
    "                 (эдс Eэ направлена от узла <b>  к  узлу <a>)";
inline constexpr std::string_view kImpedanceName = "Zэ";
inline constexpr std::string_view kResistanceAnswer =
    "                ЭКВИВАЛЕНТНОЕ АКТИВНОЕ СОПРОТИВЛЕНИЕ:  Rэ = ";
inline constexpr std::string_view kOhmComma = " Ом,";
inline constexpr std::string_view kReactanceAnswer =
    "               ЭКВИВАЛЕНТНОЕ РЕАКТИВНОЕ СОПРОТИВЛЕНИЕ: Xэ = ";
inline constexpr std::string_view kOhmStop = " Ом.";

}  // namespace toecalc::circuits_texts::equivalent_branch

// Ход решения: the captions of the worked solution (the --steps file and the
// page's section), in the order the steps come; C strings, since each
// becomes a step's caption.
namespace toecalc::circuits_texts::steps {
// Ход решения: operation 6
inline constexpr const char* kDegFactor = "Сопротивления заданы в показательной форме.";
inline constexpr const char* kSlotParts = "Активное и реактивное сопротивления:";
inline constexpr const char* kRaysToAdmittances =
    "Звезда в треугольник: программа переходит к проводимостям лучей Y = 1 / Z "
    "(Z12 = Z1 + Z2 + Z1 · Z2 / Z3 получается как 1 / (Y1 · Y2 / (Y1 + Y2 + Y3))).";
inline constexpr const char* kRayAdmittance = "Проводимость луча:";
inline constexpr const char* kProductOverSum = "Произведение, делённое на сумму:";
inline constexpr const char* kProduct = "Произведение:";
inline constexpr const char* kSum = "Сумма трёх:";
inline constexpr const char* kSumSquare = "Квадрат модуля суммы:";
inline constexpr const char* kQuotient = "Частное (умножение на сопряжённую сумму):";
inline constexpr const char* kSideFromAdmittance = "Сопротивление стороны Z = 1 / Y:";
inline constexpr const char* kPolar = "Показательная форма:";

// Ход решения: operation 7
inline constexpr const char* kBranch = "Ветвь";
inline constexpr const char* kBranchImpedance = "модуль сопротивления:";
inline constexpr const char* kBranchAdmittance = "проводимость Y = 1 / Z = G + jB:";
inline constexpr const char* kBranchEmf = "ЭДС в алгебраической форме (фаза в радианах):";
inline constexpr const char* kSumEY = "Сумма E · Y по ветвям и сумма токов источников тока J:";
inline constexpr const char* kSumY = "Сумма проводимостей:";
inline constexpr const char* kAdmittanceSquare = "Квадрат модуля суммы проводимостей:";
inline constexpr const char* kEquivalentEmf = "Эквивалентная ЭДС Eэ = (Σ E · Y + Σ J) / Σ Y:";
inline constexpr const char* kEquivalentImpedance = "Эквивалентное сопротивление Zэ = 1 / Σ Y:";

}  // namespace toecalc::circuits_texts::steps
