#pragma once
// A race day as one plan: a budget for the day with a cap per race, and the day's stakes as bet
// slips in the order the betting service's entry form takes them (venue, race, bet type, pair,
// stake in 100-yen units), at most 50 lines a slip.
#include <cstdint>
#include <optional>
#include <vector>

namespace perumoa {

// The day's budget and the cap of one race, in yen; 0 when not set.
struct DayBudget {
    std::int64_t Day = 0;
    std::int64_t Cap = 0;

    bool Set() const { return Day > 0; }
};

// What a race of the day may stake: the smaller of the cap (when set) and what the day has left
// after what was bought for its other races, in whole 100 yen, never below 0. Nothing when no day
// budget is set.
std::optional<std::int64_t> RaceBudgetOfDay(const DayBudget& budget, std::int64_t boughtForOtherRaces);

// One line of a slip: a wide pair of a race and its stake.
struct SlipLine {
    int Venue = 0; // 1..10, 札幌 … 小倉
    int Race = 0;  // 1..12
    int A = 0;     // the smaller horse number
    int B = 0;
    std::int64_t Stake = 0; // yen, in 100-yen units

    std::int64_t Units() const { return Stake / 100; }
};

inline constexpr std::size_t SlipLineCount = 50; // lines the entry form takes at once

struct Slip {
    std::vector<SlipLine> Lines;
    std::int64_t Stake = 0;
};

// The lines (those with a stake) in the form's order, by venue, race and pair, on slips of at
// most SlipLineCount lines each, with each slip's total.
std::vector<Slip> SlipsOf(std::vector<SlipLine> lines);

} // namespace perumoa
