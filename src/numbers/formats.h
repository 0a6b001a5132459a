// The numeric formats of the screens: the free format of PrintFree and the
// five pictures of PrintPicture. Pure functions: text in, text out (ASCII).
#pragma once

#include <string>
#include <string_view>

namespace toecalc {

// Free format: sign position, the number, one trailing blank.
//   5 -> " 5 ", -2.5 -> "-2.5 ", 0.5 -> " .5 ", 12345678 -> " 1.234568E+07 "
std::string FreeFormat(float value);

// One of "##.#####^^^^", "####.###", "####.##", "#####.##", "#####.###".
//   ("####.###", -0.5) -> "  -0.500", ("##.#####^^^^", 123.456) -> " 1.23456E+02"
std::string PictureFormat(std::string_view picture, float value);

}  // namespace toecalc
