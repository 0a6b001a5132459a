#include "app/program.h"

#include "shell/operations.h"

namespace toecalc {

namespace {

void ShowTitle(Console& con) {
  con.MoveCursor(4, 6);
  con.Line();
  con.Line("         Т Е О Р Е Т И Ч Е С К И Е   О С Н О В Ы   Э Л Е К Т Р О Т Е Х Н И К И");
  con.Line();
  con.Line("                   Учебный комплекс toecalc: математика расчета");
  con.Line("                      линейных электрических цепей на ЭВМ");
  con.Line();
  con.Line("                      Автор: коллектив разработчиков toecalc");
  con.Line("                      Учебная программа для высших учебных заведений");
  con.Line("                   Кафедра теоретических основ электротехники, 2026");
  con.Line();
  con.Line();
  con.Line("           КОМПЬЮТЕРНЫЕ ПРОГРАММЫ ДЛЯ ВЫЧИСЛИТЕЛЬНЫХ МАТЕМАТИЧЕСКИХ ОПЕРАЦИЙ");
  con.BlankLines(6);
  con.InputReal("               Для выбора типа вычислений нажмите ВВОД !");
}

void ShowMenu(Console& con) {
  con.ClearScreen();
  con.BlankLines(2);
  con.Line("                             Т И П  О П Е Р А Ц И И");
  con.Line();
  con.Line("           Опеpации с комплексными числами (пеpевод в показательную");
  con.Line("           и алгебpаическую фоpмы записи, сложение и вычитание,");
  con.Line("           умножение и деление комплексных чисел)           - КОД = 1");
  con.Line();
  con.Line("                       Решение системы N- уpавнений с вещественными");
  con.Line("                       коэффициентами                       - КОД = 2");
  con.Line();
  con.Line("                       Решение системы N - уpавнений с комплексными");
  con.Line("                       коэффициентами                       - КОД = 3");
  con.Line();
  con.Line("                   Вычисление гипеpболических функций с комплексным");
  con.Line("                   аpгументом                               - КОД = 4");
  con.Line();
  con.Line("        Вычисление функций Бесселя с комплексным аpгументом - КОД = 5");
  con.Line();
  con.Line("                Преобразования соединений комплексных сопротивлений");
  con.Line("                <треугольник-звезда> и <звезда-треугольник> - КОД = 6");
  con.Line();
  con.Line("        Преобразование схемы с параллельным соединением N ветвей с");
  con.Line("        источниками синусоидальных эдс и тока и комплексными сопро-");
  con.Line("        тивлениями в одну эквивалентную ветвь               - КОД = 7");
  con.Line();
}

}  // namespace

void RunProgram(Console& con, const AccessSetting& access_code) {
  for (;;) {
    con.ClearScreen();
    con.SetUpScreen();
    ShowTitle(con);
    ShowMenu(con);
    const Constants k = MenuConstants();
    con.Line();
    const float code = con.InputReal("                             Введите  КОД  операции ");
    if (code == 1) ComplexOpsDialog(con, k);
    if (code == 2) RealSystemDialog(con, k);
    if (code == 3) ComplexSystemDialog(con, k);
    if (code == 4) HyperbolicDialog(con, k);
    if (code == 5) BesselDialog(con, k);
    if (code == 6) DeltaStarDialog(con, k);
    if (code == 7) EquivalentBranchDialog(con, k, access_code);
    // Any other code starts the whole run again, without a message.
  }
}

}  // namespace toecalc
