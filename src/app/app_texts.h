// The texts of the title screen and of the menu, in screen order (UTF-8).
// Some hold Latin look-alike letters inside Cyrillic words, and leading
// blanks lay out the screen: keep them byte for byte. Each operation's own
// lines on the menu come from its folder (*_operations.cpp).
#pragma once

#include <string_view>

namespace toecalc::app_texts {

// The title screen, from row 5; the blank lines between are the program's.
inline constexpr std::string_view kTitleCourse =
    "         Т Е О Р Е Т И Ч Е С К И Е   О С Н О В Ы   Э Л Е К Т Р О Т Е Х Н И К И";
inline constexpr std::string_view kTitleSuite1 =
    "                   Учебный комплекс toecalc: математика расчета";
inline constexpr std::string_view kTitleSuite2 =
    "                      линейных электрических цепей на ЭВМ";
inline constexpr std::string_view kTitleAuthor =
    "                      Автор: коллектив разработчиков toecalc";
inline constexpr std::string_view kTitleInstitution =
    "                      Учебная программа для высших учебных заведений";
inline constexpr std::string_view kTitleDepartment =
    "                   Кафедра теоретических основ электротехники, 2026";
inline constexpr std::string_view kTitlePrograms =
    "           КОМПЬЮТЕРНЫЕ ПРОГРАММЫ ДЛЯ ВЫЧИСЛИТЕЛЬНЫХ МАТЕМАТИЧЕСКИХ ОПЕРАЦИЙ";
inline constexpr std::string_view kTitlePrompt =
    "               Для выбора типа вычислений нажмите ВВОД !";

// The menu: its heading, the operations' entries, the prompt for the code.
inline constexpr std::string_view kMenuHeading =
    "                             Т И П  О П Е Р А Ц И И";
inline constexpr std::string_view kMenuPrompt =
    "                             Введите  КОД  операции ";

}  // namespace toecalc::app_texts
