// The captions of the worked solution (Ход решения) of operations 2 and 3,
// in the order the steps come.
#pragma once

namespace toecalc::linsys_steps_texts {

// Ход решения: the system
inline constexpr const char* kTyped =
    "Расширенная матрица системы, как введена (коэффициенты | правые части):";
// The 6 is spelled out in the text, so it must change together with the limit up to which the
// recorders keep matrices: 6 equations still show them, 7 give this line.
inline constexpr const char* kLarge =
    "Система больше 6 уравнений: матрицы не показываются, только ведущие элементы и неизвестные.";

// Ход решения: operation 3, Gaussian elimination with partial pivoting
inline constexpr const char* kPivotColumn = "Столбец";
inline constexpr const char* kPivotStays =
    "ведущий элемент - наибольший по модулю в столбце, он уже на диагонали:";
// Ends without the row number, which belongs between this and kExchangeRows: "в строке 3; строки
// меняются местами:".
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
// With both elements 0 the rotation length would be 0 too, so the kernel skips the divisions; c =
// 1, s = 0 leaves both rows as they were.
inline constexpr const char* kNoRotation = "оба элемента равны 0: c = 1, s = 0.";
inline constexpr const char* kAfterRow = "Матрица после вращений со строкой";
inline constexpr const char* kRealSingular =
    "Проверка до вращений (исключение Гаусса на рабочей копии): ведущий элемент - шум "
    "округления, система не решается с одинарной точностью.";
// Fits the case where the rotations' worst residual share exceeds 1E-5 and the elimination's is
// strictly smaller, say 3E-4 against 2E-7; on a tie the rotations' X stays.
inline constexpr const char* kEliminationChosen =
    "Решение вращениями потеряло цифры уравнения с малыми коэффициентами; показано решение "
    "исключением Гаусса, которое удовлетворяет уравнениям лучше:";

// Ход решения: the solution
inline constexpr const char* kTriangular = "Треугольная система:";
inline constexpr const char* kBackSubstitution = "Обратный ход:";
inline constexpr const char* kModulus = "Модуль:";
// The angle before its quadrant is considered, taken without sign; the captions below turn it into
// the final one.
inline constexpr const char* kReferenceDeg = "Угол по арктангенсу (в градусах):";
inline constexpr const char* kFirstQuadrant = "Re > 0, Im >= 0: угол равен найденному:";
inline constexpr const char* kFourthQuadrant = "Re > 0, Im < 0: угол со знаком минус:";
// Re = -1, Im = 1: 45° found, 180 - 45 = 135°.
inline constexpr const char* kSecondQuadrant = "Re < 0, Im >= 0: угол дополняется до 180°:";
// Re = -1, Im = -1: 45 + 180 = 225°, not -135°.
inline constexpr const char* kThirdQuadrant = "Re < 0, Im < 0: к углу прибавляется 180°:";
inline constexpr const char* kImaginaryAxis = "Re = 0: число на мнимой оси, угол ±90°.";
inline constexpr const char* kResult = "Результат:";

}  // namespace toecalc::linsys_steps_texts
