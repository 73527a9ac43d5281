/*
 * Works out what a race may still stake, splits stakes into slips and totals a day's money.
 * RaceBudgetInDay sums the other races' purchases and leaves the limit to RaceBudgetOfDay.
 */
#include "engine/DayPlan.h"

#include <algorithm>
#include <tuple>

namespace perumoa {

std::optional<std::int64_t> RaceBudgetOfDay(const DayBudget& budget, std::int64_t boughtForOtherRaces)
{
    if (!budget.Set())
        return std::nullopt;
    std::int64_t left = budget.Day - boughtForOtherRaces;
    if (budget.Cap > 0)
        left = std::min(left, budget.Cap);
    // Integer division rounds down to whole 100 yen: 10000 less 7350 leaves 2650, which becomes
    // 2600. An overspent day gives 0.
    return std::max<std::int64_t>(0, left / 100 * 100);
}

std::vector<Slip> SlipsOf(std::vector<SlipLine> lines)
{
    std::erase_if(lines, [](const SlipLine& line) { return line.Stake <= 0; });
    std::stable_sort(lines.begin(), lines.end(), [](const SlipLine& x, const SlipLine& y) {
        return std::tie(x.Venue, x.Race, x.A, x.B) < std::tie(y.Venue, y.Race, y.A, y.B);
    });
    std::vector<Slip> slips;
    for (const SlipLine& line : lines) {
        // The size is tested before the line is added, so 120 lines make slips of 50, 50 and 20,
        // and no lines make no slip.
        if (slips.empty() || slips.back().Lines.size() == SlipLineCount)
            slips.emplace_back();
        slips.back().Lines.push_back(line);
        slips.back().Stake += line.Stake;
    }
    return slips;
}

std::int64_t StakeOf(const std::vector<BoughtPair>& pairs)
{
    std::int64_t stake = 0;
    for (const BoughtPair& pair : pairs)
        stake += pair.Stake;
    return stake;
}

std::int64_t PaidBack(const std::vector<BoughtPair>& pairs, const RaceOutcome& outcome)
{
    std::int64_t refunded = 0;
    for (const BoughtPair& pair : pairs)
        if (IsRefunded(outcome, pair.A, pair.B))
            refunded += pair.Stake;
    // Empty sheet bets are passed because only the purchase's Return is used here.
    return JudgeBought(pairs, SheetBets{}, outcome).Return + refunded;
}

DayTotals TotalsOfDay(const DayBudget& budget, const std::vector<DayRace>& races)
{
    DayTotals totals;
    for (const DayRace& race : races) {
        totals.Planned += race.Planned;
        totals.Bought += race.Bought.value_or(0);
        totals.Returned += race.Returned.value_or(0);
    }
    if (budget.Set())
        totals.Left = budget.Day - totals.Bought;
    return totals;
}

std::optional<std::int64_t> RaceBudgetInDay(const DayBudget& budget, const std::vector<DayRace>& races,
                                            std::size_t index)
{
    std::int64_t others = 0;
    // An index outside the list leaves out no race, so all purchases count against the budget.
    for (std::size_t i = 0; i < races.size(); ++i)
        if (i != index)
            others += races[i].Bought.value_or(0);
    return RaceBudgetOfDay(budget, others);
}

} // namespace perumoa
