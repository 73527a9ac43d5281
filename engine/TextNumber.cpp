/*
 * Gathers the digits of a text, code point by code point, into a plain ASCII string and has
 * std::from_chars convert that, so the program's locale plays no part. The scan ends at the first
 * character that cannot continue the number, and what was gathered until then counts. TextToFigure
 * takes that double, rounds it half to even and clamps it to 16 bits.
 */
#include "engine/TextNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/CodePoints.h"

namespace perumoa {
namespace {

bool IsDropped(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == 0x3000; }

} // namespace

double TextToNumber(std::string_view utf8)
{
    std::string number; // digits and at most one point, without the sign
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool anyDigit = false;
    bool integerNonZero = false;

    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Narrow(NextCodePoint(utf8, i));
        if (IsDropped(cp))
            continue;
        // A sign counts once and only before the first digit or point: "5-3" gives 5, and "--5"
        // gives 0.
        if ((cp == U'-' || cp == U'+') && !signSeen && number.empty()) {
            signSeen = true;
            negative = cp == U'-';
            continue;
        }
        if (cp >= U'0' && cp <= U'9') {
            anyDigit = true;
            if (!pointSeen && cp != U'0')
                integerNonZero = true;
            number.push_back(static_cast<char>(cp));
            continue;
        }
        if (cp == U'.' && !pointSeen) {
            pointSeen = true;
            number.push_back('.');
            continue;
        }
        break;
    }
    if (!anyDigit)
        return 0.0;
    // "5." becomes "5" and ".5" becomes "0.5". A lone point has already returned 0 for want of a
    // digit.
    if (number.back() == '.')
        number.pop_back();
    if (number.front() == '.')
        number.insert(number.begin(), '0');

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    (void)ptr;
    // from_chars reports too large and too small alike and leaves value untouched. A non-zero
    // digit before the point tells them apart.
    if (ec == std::errc::result_out_of_range)
        value = integerNonZero ? DBL_MAX : 0.0;
    if (value == 0.0)
        return 0.0; // no negative zero
    return negative ? -value : value;
}

namespace {

// Nearest integer, a half going to the even neighbour, whatever the floating-point
// environment's rounding mode is. Built from trunc and exact differences, not std::round:
// mingw-w64's round() adds 0.5 first and so takes 0.49999999999999994 up to 1.
double RoundHalfEven(double x)
{
    const double whole = std::trunc(x);
    const double fraction = std::fabs(x - whole); // exact
    const double away = whole + (x < 0 ? -1.0 : 1.0);
    if (fraction < 0.5)
        return whole;
    if (fraction > 0.5)
        return away;
    // 2.5 stays at 2, while -3.5 has the odd whole -3 and goes to -4.
    return std::fmod(whole, 2.0) == 0.0 ? whole : away;
}

} // namespace

std::int16_t TextToFigure(std::string_view utf8)
{
    const double rounded = RoundHalfEven(TextToNumber(utf8));
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // Clamped before the cast, since converting an out-of-range double to an integer is undefined.
    if (rounded <= lo)
        return std::numeric_limits<std::int16_t>::min();
    if (rounded >= hi)
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

} // namespace perumoa
