#include "engine/TextNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace perumoa {
namespace {

// Decodes one UTF-8 code point at text[i], advancing i; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;   // smallest code point that needs this many bytes
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; least = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; least = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; least = 0x10000; }
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // An overlong form must not pass for an ASCII digit, sign or point.
    return cp < least ? char32_t{0xFFFD} : cp;
}

// Full-width digits, sign and point (as an input method types them) count as ASCII.
char32_t Narrow(char32_t cp)
{
    if (cp >= 0xFF10 && cp <= 0xFF19) return U'0' + (cp - 0xFF10);
    switch (cp) {
    case 0xFF0E: return U'.';
    case 0xFF0D: case 0x2212: return U'-';
    case 0xFF0B: return U'+';
    default: return cp;
    }
}

bool IsDropped(char32_t cp)
{
    return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == 0x3000;
}

} // namespace

double TextToNumber(std::string_view utf8)
{
    std::string number;   // digits and at most one point, without the sign
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool anyDigit = false;
    bool integerNonZero = false;

    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Narrow(NextCodePoint(utf8, i));
        if (IsDropped(cp))
            continue;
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
    if (number.back() == '.')
        number.pop_back();
    if (number.front() == '.')
        number.insert(number.begin(), '0');

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = integerNonZero ? DBL_MAX : 0.0;
    if (value == 0.0)
        return 0.0;   // no negative zero
    return negative ? -value : value;
}

namespace {

// Nearest integer, a half going to the even neighbour, whatever the floating-point
// environment's rounding mode is. Built from trunc and exact differences, not std::round:
// mingw-w64's round() adds 0.5 first and so takes 0.49999999999999994 up to 1.
double RoundHalfEven(double x)
{
    const double whole = std::trunc(x);
    const double fraction = std::fabs(x - whole);   // exact
    const double away = whole + (x < 0 ? -1.0 : 1.0);
    if (fraction < 0.5)
        return whole;
    if (fraction > 0.5)
        return away;
    return std::fmod(whole, 2.0) == 0.0 ? whole : away;
}

} // namespace

std::int16_t TextToFigure(std::string_view utf8)
{
    const double rounded = RoundHalfEven(TextToNumber(utf8));
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    if (rounded <= lo) return std::numeric_limits<std::int16_t>::min();
    if (rounded >= hi) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

} // namespace perumoa
