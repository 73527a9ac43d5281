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
        if (slips.empty() || slips.back().Lines.size() == SlipLineCount)
            slips.emplace_back();
        slips.back().Lines.push_back(line);
        slips.back().Stake += line.Stake;
    }
    return slips;
}

} // namespace perumoa
