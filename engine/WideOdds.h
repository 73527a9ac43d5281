#pragma once
// The wide odds of a race: per pair of horses the range low–high, in tenths (5.1 is 51), as the
// odds are quoted with one decimal. A pair without odds (not sold, a scratched horse, or not
// given) holds 0.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RaceCard.h"

namespace perumoa {

struct WideRange {
    int Low = 0; // tenths; 0 = no odds
    int High = 0;
    bool Sold() const { return Low > 0 && High >= Low; }
    bool operator==(const WideRange&) const = default;
};

// The highest odds the table takes, 99,999.9 (the tote shows at most 9999.9 and "9999.9" itself
// stands for not sold; higher ones are typing slips).
inline constexpr int MaxWideTenths = 999'999;

class WideOddsTable {
public:
    // Horses 1..18, a ≠ b in either order; anything else is ignored (Of answers no odds).
    void Set(int a, int b, WideRange range);
    WideRange Of(int a, int b) const;
    // Pairs with odds.
    int Count() const;
    bool Empty() const { return Count() == 0; }
    bool operator==(const WideOddsTable&) const = default;

private:
    std::array<std::array<WideRange, MaxRunners + 1>, MaxRunners + 1> Pairs{}; // [smaller][larger]
};

// One odds text as the tote, a page or a spreadsheet writes it: "5.1", "12", "1,141.1", with
// full-width digits and blanks around. Not sold ("---.-", "9999.9", "", "-"), a scratched horse's
// negative odds and anything that is not an odds figure: nothing. Odds below 1.0 are refused too.
std::optional<int> WideOddsTenths(std::string_view text);

// "5.1", "1141.1": the odds as a file keeps them; "" for 0.
std::string WideOddsText(int tenths);

} // namespace perumoa
