/*
 * Turns the sheet's pairs into a staked plan and works out what that plan can pay. PlanBets fills
 * one line per pair and hands the plan to SplitStakes, which clears old stakes, divides the budget
 * in units among the lines that can be bought and ends in CountTotals. CountTotals depends only on
 * the stakes as they stand, so it also serves alone. The splitters write through pointers into the
 * plan's Lines, so that vector must not grow or shrink while they run. The rest reads a typed
 * budget and prints yen.
 */
#include "engine/Stakes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

namespace perumoa {
namespace {

// When no odds were given at all, a chosen line stays buyable without them; once the race has
// odds, a line lacking its own is left out.
bool Buyable(const BetLine& line, const BetPlan& plan)
{
    return line.Chosen && (!plan.OddsGiven || line.Odds.Sold());
}

// The same number of units each; the units left go one each to the first lines.
void SplitEvenly(const std::vector<BetLine*>& lines, int units)
{
    // Guards the division by the number of lines below.
    if (lines.empty())
        return;
    const int each = units / static_cast<int>(lines.size());
    // With 1000 yen over three lines there are 10 units: each is 3 and left is 1, so the stakes
    // are 400, 300 and 300. The count may run below zero, which adds nothing more.
    int left = units % static_cast<int>(lines.size());
    for (BetLine* line : lines)
        line->Stake = (each + (left-- > 0 ? 1 : 0)) * StakeUnit;
}

// Units in proportion to 1/low odds, rounded down; the units left go, one at a time, to the line
// that pays least at its low odds.
void SplitByPayout(const std::vector<BetLine*>& lines, int units)
{
    if (lines.empty())
        return;
    // Needs Low above 0 on each line; SplitStakes removes the unsold ones before calling.
    double inverse = 0.0;
    for (const BetLine* line : lines)
        inverse += 1.0 / line->Odds.Low;
    int given = 0;
    for (BetLine* line : lines) {
        // With 10 units and low odds 2.0 and 5.0 the shares are 7.14 and 2.86, rounded down to 7
        // and 2. The unit left goes to the second line, which pays 1000 against 1400, and ends at
        // 300 yen.
        const int share = static_cast<int>(std::floor(units * (1.0 / line->Odds.Low) / inverse));
        line->Stake = share * StakeUnit;
        given += share;
    }
    // The payouts are compared afresh for each unit, because the stake just raised changes which
    // line pays least. On a tie the earlier line gets it.
    for (; given < units; ++given) {
        BetLine* least = *std::min_element(lines.begin(), lines.end(), [](const BetLine* x, const BetLine* y) {
            return x->Payout().Low < y->Payout().Low;
        });
        least->Stake += StakeUnit;
    }
}

// Each line the budget times its Kelly fraction at the low odds, all scaled to the budget when
// they ask for more; rounded down to units, the units left after scaling by the largest remainder.
// Answers why nothing is staked, or empty.
std::string SplitByValue(const std::vector<BetLine*>& all, int units)
{
    std::vector<BetLine*> lines;
    std::vector<double> want;
    for (BetLine* line : all) {
        const double o = line->Odds.Low / 10.0;
        // A value of at least 1.0 keeps the fraction below from going negative, and odds of 1.0
        // would make its divisor zero.
        if (!line->HasValue() || line->ValueLow() < 1.0 || o <= 1.0)
            continue;
        lines.push_back(line);
        // The wish is in units, not yen: a chance of 0.3 at odds 4.0 gives 0.2 / 3 = 0.067, which
        // with 100 units asks for 6.67.
        want.push_back(std::clamp((line->Chance * o - 1.0) / (o - 1.0), 0.0, 1.0) * units);
    }
    if (lines.empty())
        return NoValueNote;
    const double asked = std::accumulate(want.begin(), want.end(), 0.0);
    // Only wishes above the budget are scaled. Otherwise the part of the budget not asked for
    // stays unspent.
    const bool capped = asked > units;
    int given = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (capped)
            want[i] *= units / asked;
        // The small addition keeps a wish that floating point left a hair under a whole number
        // from losing a unit. What remains in want is the fraction that ranks the lines below.
        const int share = static_cast<int>(std::floor(want[i] + 1e-9));
        lines[i]->Stake = share * StakeUnit;
        want[i] -= share;
        given += share;
    }
    if (!capped)
        return given > 0 ? std::string() : std::string(ValueBelowUnitNote);
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so that equal remainders are served in the sheet's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return want[x] > want[y]; });
    for (std::size_t k = 0; k < order.size() && given < units; ++k, ++given)
        lines[order[k]]->Stake += StakeUnit;
    return given > 0 ? std::string() : std::string(ValueBelowUnitNote);
}

void Widen(std::optional<YenRange>& range, long long low, long long high)
{
    // The first payout sets both ends; starting from zero would pin the low end at 0.
    if (!range)
        range = YenRange{low, high};
    range->Low = std::min(range->Low, low);
    range->High = std::max(range->High, high);
}

// Every first three of the finishers: the staked pairs among its three pairs are the hits, and
// their payouts together what it pays.
void CountHits(BetPlan& plan)
{
    plan.Hits = {};
    struct Paid {
        int Lines = 0;
        YenRange Yen;
    };
    std::array<std::array<Paid, MaxRunners + 1>, MaxRunners + 1> paid{}; // [smaller][larger]
    // A copy, so that horses added from staked pairs don't stay in the plan when the stakes change
    // later.
    std::array<bool, MaxRunners + 1> finishers = plan.Finishers;
    for (const BetLine& line : plan.Lines) {
        // The range check also keeps the horse numbers inside the arrays indexed below.
        if (line.Stake <= 0 || !line.Odds.Sold() || line.Pair.A < 1 || line.Pair.B < 1
            || line.Pair.A > MaxRunners || line.Pair.B > MaxRunners)
            continue;
        finishers[static_cast<std::size_t>(line.Pair.A)] = finishers[static_cast<std::size_t>(line.Pair.B)] = true;
        Paid& pair = paid[static_cast<std::size_t>(std::min(line.Pair.A, line.Pair.B))]
                         [static_cast<std::size_t>(std::max(line.Pair.A, line.Pair.B))];
        ++pair.Lines;
        pair.Yen.Low += line.Payout().Low;
        pair.Yen.High += line.Payout().High;
    }
    // Taking x < y < z visits each set of three once and matches the [smaller][larger] order of
    // paid.
    for (std::size_t x = 1; x <= MaxRunners; ++x) {
        for (std::size_t y = x + 1; y <= MaxRunners && finishers[x]; ++y) {
            for (std::size_t z = y + 1; z <= MaxRunners && finishers[y]; ++z) {
                if (!finishers[z])
                    continue;
                int hits = 0;
                YenRange yen;
                for (const Paid* pair : {&paid[x][y], &paid[x][z], &paid[y][z]}) {
                    // A pair counts as one hit however many lines stake it, while the payouts of
                    // all those lines are added. With 3-9 and 3-12 staked, the finishers 3, 9, 12
                    // make two hits and widen Hits[1].
                    hits += pair->Lines > 0 ? 1 : 0;
                    yen.Low += pair->Yen.Low;
                    yen.High += pair->Yen.High;
                }
                if (hits >= 1 && hits <= 3)
                    Widen(plan.Hits[static_cast<std::size_t>(hits - 1)], yen.Low, yen.High);
            }
        }
    }
}

} // namespace

std::optional<StakeSplit> StakeSplitNamed(std::string_view name)
{
    // The index of the name becomes the enum value, so StakeSplitNames and StakeSplit must keep
    // the same order.
    for (std::size_t i = 0; i < StakeSplitNames.size(); ++i)
        if (name == StakeSplitNames[i])
            return static_cast<StakeSplit>(i);
    return std::nullopt;
}

void SplitStakes(BetPlan& plan)
{
    plan.Note.clear();
    std::vector<BetLine*> buyable;
    for (BetLine& line : plan.Lines) {
        // Cleared for every line, so one now left out keeps no earlier stake.
        line.Stake = 0;
        if (Buyable(line, plan))
            buyable.push_back(&line);
    }
    // The division drops any part below one unit: 1050 yen gives 10 units, and a negative budget
    // gives none.
    const int units = std::clamp(plan.Budget, 0, MaxBudget) / StakeUnit;
    switch (plan.Split) {
    case StakeSplit::Even:
        SplitEvenly(buyable, units);
        break;
    case StakeSplit::EvenPayout:
        // Without given odds Buyable lets unsold lines through, and their Low of 0 would be a
        // divisor in SplitByPayout.
        std::erase_if(buyable, [](const BetLine* line) { return !line->Odds.Sold(); });
        SplitByPayout(buyable, units);
        break;
    case StakeSplit::Value:
        plan.Note = SplitByValue(buyable, units);
        break;
    }
    CountTotals(plan);
}

void CountTotals(BetPlan& plan)
{
    plan.Total = 0;
    for (const BetLine& line : plan.Lines)
        plan.Total += line.Stake;
    // Compares each line with the whole stake, so the sum above must be complete first.
    plan.Trigami = std::any_of(plan.Lines.begin(), plan.Lines.end(),
                               [&](const BetLine& line) { return line.Trigami(plan.Total); });
    CountHits(plan);
}

BetPlan PlanBets(const PredictionResult& result, const PairChances& chances, const WideOddsTable& odds,
                 int budget, StakeSplit split, const LeftOutRows& leftOut)
{
    BetPlan plan;
    plan.Budget = budget;
    plan.Split = split;
    plan.OddsGiven = !odds.Empty();
    const SheetBets bets = BetsOfSheet(result);
    for (int i = 0; i < bets.Count; ++i) {
        BetLine line;
        line.Pair = bets.Items[static_cast<std::size_t>(i)];
        line.Odds = odds.Of(line.Pair.A, line.Pair.B);
        line.HasChance = chances.Has(line.Pair.A) && chances.Has(line.Pair.B);
        line.Chance = chances.Of(line.Pair.A, line.Pair.B);
        // Looked up by the pair's row, not by the line's position in the plan.
        line.Chosen = !leftOut[static_cast<std::size_t>(line.Pair.Row)];
        plan.Lines.push_back(line);
    }
    // Must be filled before SplitStakes, whose hit count reads it.
    for (int h = 1; h <= MaxRunners; ++h)
        if (chances.Has(h))
            plan.Finishers[static_cast<std::size_t>(h)] = true;
    SplitStakes(plan);
    return plan;
}

bool IsBudget(long long yen) { return yen >= StakeUnit && yen <= MaxBudget && yen % StakeUnit == 0; }

std::optional<int> BudgetOfText(std::string_view text)
{
    constexpr std::string_view FullWidthZero = "\xEF\xBC\x90"; // "０"; "９" is 0x99
    constexpr std::string_view Yen = "円";
    const auto trimBack = [&text] {
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
    };
    trimBack();
    if (text.ends_with(Yen))
        text.remove_suffix(Yen.size());
    // Trimmed a second time for blanks between the number and the sign, as in "1,000 円".
    trimBack();
    long long yen = 0;
    int digits = 0;
    bool commaLast = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int digit = -1;
        if (text[i] >= '0' && text[i] <= '9')
            digit = text[i] - '0';
        else if (text.substr(i, 2) == FullWidthZero.substr(0, 2) && i + 2 < text.size()
                 && static_cast<unsigned char>(text[i + 2]) >= 0x90
                 && static_cast<unsigned char>(text[i + 2]) <= 0x99) {
            digit = static_cast<unsigned char>(text[i + 2]) - 0x90;
            i += 2;
        } else if (text[i] == ',' && digits > 0 && !commaLast) {
            // A comma needs a digit before it and, by the check after the loop, one behind it; the
            // size of the groups is not checked.
            commaLast = true;
            continue;
        } else if ((text[i] == ' ' || text[i] == '\t') && digits == 0) {
            continue;
        } else {
            return std::nullopt;
        }
        commaLast = false;
        // Leading zeros count too. Nine digits keep the sum far inside its type before IsBudget
        // judges it.
        if (++digits > 9)
            return std::nullopt;
        yen = yen * 10 + digit;
    }
    if (digits == 0 || commaLast || !IsBudget(yen))
        return std::nullopt;
    return static_cast<int>(yen);
}

std::string BudgetRefusalText(std::string_view typed)
{
    return "予算は " + YenWithCommas(StakeUnit) + "～" + YenWithCommas(MaxBudget) + " 円の "
           + YenWithCommas(StakeUnit) + " 円単位で指定して下さい（" + std::string(typed) + "）";
}

std::string YenWithCommas(long long yen)
{
    std::string digits = std::to_string(yen < 0 ? -yen : yen);
    // Working from the back keeps the positions still to come valid. The sign is added last so
    // that no comma can follow it: -2300 becomes "2,300", then "-2,300".
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), 1, ',');
    return yen < 0 ? '-' + digits : digits;
}

} // namespace perumoa
