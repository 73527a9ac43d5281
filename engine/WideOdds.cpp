/*
 * Keeps one odds range per pair of horses and converts single odds figures between text and whole
 * tenths. Set and Of both put the smaller horse first, so (3, 7) and (7, 3) reach the same cell.
 * Figures stay integers throughout, so nothing is rounded on the way.
 */
#include "engine/WideOdds.h"

#include <algorithm>
#include <cstddef>

#include "engine/CodePoints.h"

namespace perumoa {
namespace {

bool InRange(int a, int b) { return a >= 1 && b >= 1 && a <= MaxRunners && b <= MaxRunners && a != b; }

} // namespace

void WideOddsTable::Set(int a, int b, WideRange range)
{
    if (!InRange(a, b))
        return;
    // Unsold ranges are all stored as zeros, so tables compare equal whatever was passed in; this
    // also clears odds set earlier.
    if (!range.Sold())
        range = {};
    Pairs[static_cast<std::size_t>(std::min(a, b))][static_cast<std::size_t>(std::max(a, b))] = range;
}

WideRange WideOddsTable::Of(int a, int b) const
{
    if (!InRange(a, b))
        return {};
    return Pairs[static_cast<std::size_t>(std::min(a, b))][static_cast<std::size_t>(std::max(a, b))];
}

int WideOddsTable::Count() const
{
    int count = 0;
    for (const auto& row : Pairs)
        count += static_cast<int>(std::count_if(row.begin(), row.end(), [](WideRange r) { return r.Sold(); }));
    return count;
}

std::string WideOddsText(int tenths)
{
    if (tenths <= 0)
        return {};
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

} // namespace perumoa

namespace perumoa {

std::optional<int> WideOddsTenths(std::string_view text)
{
    constexpr int NotSold = 99'999; // "9999.9"
    long long whole = 0;
    int tenth = -1; // -1: no decimal point yet, -2: point without its digit
    int digits = 0;
    bool ended = false; // blanks after the figure
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = Narrow(NextCodePoint(text, i));
        if (IsBlank(cp) || cp == U'\t' || cp == U'\r' || cp == U'\n') {
            // Blanks before the first digit are skipped; after one they close the figure, so "5 1"
            // is refused.
            ended = digits > 0;
            continue;
        }
        if (ended)
            return std::nullopt;
        if (cp >= U'0' && cp <= U'9') {
            const int d = static_cast<int>(cp - U'0');
            // "1,141.1" builds whole = 1141, the point sets tenth to -2 and the last digit makes
            // it 1, giving 11411. Checking the limit at each digit keeps whole from overflowing.
            if (tenth == -2)
                tenth = d;
            else if (tenth >= 0 || (whole = whole * 10 + d) > MaxWideTenths)
                return std::nullopt; // a second decimal, or beyond any odds
            ++digits;
        } else if ((cp == U',' || cp == 0xFF0C) && digits > 0 && tenth == -1) {
            continue; // a thousands comma, "1,141.1"
        } else if (cp == U'.' && digits > 0 && tenth == -1) {
            tenth = -2;
        } else {
            return std::nullopt; // "---.-", a minus sign, letters
        }
    }
    if (digits == 0 || tenth == -2)
        return std::nullopt;
    // Without a point tenth is still -1 and counts as 0: "12" gives 120.
    const long long tenths = whole * 10 + std::max(tenth, 0);
    if (tenths < 10 || tenths > MaxWideTenths || tenths == NotSold)
        return std::nullopt;
    return static_cast<int>(tenths);
}

} // namespace perumoa
