// The numeric formats of the screens: the free format of PrintFree and the
// five pictures of PrintPicture. Pure functions: text in, text out (ASCII).
#pragma once

#include <string>
#include <string_view>

namespace toecalc {

// Free format: sign position, the number, one trailing blank.
//   5 -> " 5 ", -2.5 -> "-2.5 ", 0.5 -> " .5 ", 12345678 -> " 1.234568E+07 "
std::string FreeFormat(float value);

// The five pictures of the screens.
namespace picture {
inline constexpr std::string_view kScientific = "##.#####^^^^";  // parts and moduli
inline constexpr std::string_view kFixed4_3 = "####.###";
inline constexpr std::string_view kFixed4_2 = "####.##";
inline constexpr std::string_view kFixed5_2 = "#####.##";
inline constexpr std::string_view kFixed5_3 = "#####.###";
}  // namespace picture

// One of the five pictures above.
//   (kFixed4_3, -0.5) -> "  -0.500", (kScientific, 123.456) -> " 1.23456E+02"
std::string PictureFormat(std::string_view picture, float value);

}  // namespace toecalc
