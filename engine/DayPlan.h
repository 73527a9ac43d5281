#pragma once
// A race day as one plan: a budget for the day with a cap per race, and the day's stakes as bet
// slips in the order the betting service's entry form takes them (venue, race, bet type, pair,
// stake in 100-yen units), at most 50 lines a slip.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Judging.h"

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

// The stakes of the pairs together, in yen.
std::int64_t StakeOf(const std::vector<BoughtPair>& pairs);

// What the pairs bought pay back once the result is in: stake / 100 × the payout for a pair that
// hit, and the stake itself for a pair refunded (a horse that did not run).
std::int64_t PaidBack(const std::vector<BoughtPair>& pairs, const RaceOutcome& outcome);

// One race of the day as its money stands.
struct DayRace {
    std::int64_t Planned = 0;             // the plan's stakes together; 0 without a plan
    std::optional<std::int64_t> Bought;   // what was bought; none when nothing was
    std::optional<std::int64_t> Returned; // what the purchase paid back; none until the result is in
};

// The day's totals: what is planned and bought over its races, what the purchases paid back, the
// balance (paid back less bought, a race not yet run counting as spent) and, when a day budget is
// set, what is left of it after what was bought (below 0 when more was bought than the budget).
struct DayTotals {
    std::int64_t Planned = 0;
    std::int64_t Bought = 0;
    std::int64_t Returned = 0;
    std::optional<std::int64_t> Left;

    std::int64_t Balance() const { return Returned - Bought; }
};

DayTotals TotalsOfDay(const DayBudget& budget, const std::vector<DayRace>& races);

// What the race at `index` of the day may stake: RaceBudgetOfDay with what was bought for the day's
// other races (its own purchase left out, so a bought race may stake its purchase again).
std::optional<std::int64_t> RaceBudgetInDay(const DayBudget& budget, const std::vector<DayRace>& races,
                                            std::size_t index);

} // namespace perumoa
