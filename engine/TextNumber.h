#pragma once
// The one rule by which any text, typed into the grid or read from a file, becomes a number.
#include <cstdint>
#include <string_view>

namespace perumoa {

// Drops blanks, tabs and line feeds anywhere in the text (the ideographic space too), then takes
// the longest leading run of an optional sign, digits and at most one decimal point. Full-width
// digits, sign and point typed through the input method count as their ASCII forms. Text without
// such a run gives 0. The value is the double nearest to the decimal text. UTF-8 in.
double TextToNumber(std::string_view utf8);

// TextToNumber rounded to the nearest integer, a half going to the even neighbour; values beyond
// the 16-bit range saturate.
std::int16_t TextToFigure(std::string_view utf8);

} // namespace perumoa
