#pragma once
// From the sheet's pairs to what to buy: each pair's wide odds, chance and value, and a budget
// split into stakes of 100 yen. Each line's value is chance × odds at both ends of its range. The
// budget is split over the chosen pairs that can be bought (with wide odds given, a pair without
// odds is not sold and gets nothing), never above the budget, in 100-yen units, by one of:
//   均等     the same stake each; units that do not go round go one each to the first lines;
//   払戻均等 stakes in proportion to 1/low odds, so that each line pays about the same at its low
//            odds (the units left after rounding down go to the line that pays least);
//   期待値   only pairs whose value at the low odds is 1.0 or more, each staking the budget times
//            its Kelly fraction (p·o − 1)/(o − 1) at the low odds o, all scaled down to the budget
//            when they ask for more (the units left then go by the largest remainder).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Judging.h"
#include "engine/PairChance.h"
#include "engine/WideOdds.h"

namespace perumoa {

enum class StakeSplit { Even, EvenPayout, Value };
inline constexpr std::array<const char*, 3> StakeSplitNames{"均等", "払戻均等", "期待値"};
// The split named so; nothing for any other name.
std::optional<StakeSplit> StakeSplitNamed(std::string_view name);

inline constexpr int StakeUnit = 100;
inline constexpr int DefaultBudget = 1000;
inline constexpr int MaxBudget = 1'000'000;

// The one rule of a budget, for the window and the command line alike: 100 to 1,000,000 yen in
// steps of 100.
bool IsBudget(long long yen);
// A budget as typed: digits (full-width ones too), commas between them, blanks and a closing "円"
// allowed; nothing when the text is no number or its yen break the rule.
std::optional<int> BudgetOfText(std::string_view text);
// Why a typed budget is refused: "予算は 100～1,000,000 円の 100 円単位で指定して下さい（150）".
std::string BudgetRefusalText(std::string_view typed);

struct YenRange {
    long long Low = 0;
    long long High = 0;
};

struct BetLine {
    Bet Pair;               // the sheet's pair (kind, horses, row)
    WideRange Odds;         // no odds: not sold or not given
    double Chance = 0.0;    // the pair's chance; see HasChance
    bool HasChance = false; // both horses counted by the chance model
    bool Chosen = true;     // the user may leave a pair out
    int Stake = 0;          // yen, a multiple of StakeUnit

    bool HasValue() const { return HasChance && Odds.Sold(); }
    double ValueLow() const { return Chance * Odds.Low / 10.0; }
    double ValueHigh() const { return Chance * Odds.High / 10.0; }
    // What the line pays if it hits, at both ends of its odds.
    YenRange Payout() const { return {Stake * 1LL * Odds.Low / 10, Stake * 1LL * Odds.High / 10}; }
    // A hit pays less than the race's whole stake (not known without the pair's odds).
    bool Trigami(long long total) const { return Stake > 0 && Odds.Sold() && Payout().Low < total; }
};

struct BetPlan {
    std::vector<BetLine> Lines; // the sheet's pairs in its order (at most 13)
    int Budget = DefaultBudget;
    StakeSplit Split = StakeSplit::Even;
    bool OddsGiven = false; // the race's wide odds are known: a pair without them is not sold
    long long Total = 0;    // the stakes together
    // The horses with place odds (those the chances count): with the horses of the staked pairs,
    // the ones that may finish in the first three.
    std::array<bool, MaxRunners + 1> Finishers{};
    // For k = 1, 2, 3 hits ([k - 1]): over every first three of those horses with exactly k staked
    // pairs among its three pairs, the least it pays (at the pairs' low odds) and the most (at their
    // high odds); nothing when no first three makes k hits, or no staked pair has odds. A dead heat, which
    // can pay four or five pairs, is left out.
    std::array<std::optional<YenRange>, 3> Hits{};
    bool Trigami = false; // some staked line pays less than the total when it hits
    // Why 期待値 stakes nothing (no pair of value 1.0 or more, or each Kelly stake below 100 yen):
    // UTF-8, empty when it stakes something or another split is chosen.
    std::string Note;
};

// What the hit figures leave out, said where they are shown.
inline constexpr const char* DeadHeatText =
    "的中の払戻は3着までに同着のない場合です（同着では4組・5組の的中もあります）";

inline constexpr const char* NoValueNote = "期待値1.0以上の組がありません";
inline constexpr const char* ValueBelowUnitNote =
    "期待値の配分が100円に届きません（予算を増やすか、均等・払戻均等を選んで下さい）";

// The rows (BetLine::Pair.Row, 0..12) the user left out.
using LeftOutRows = std::array<bool, 13>;

// The sheet's pairs with their odds, chances, values and stakes.
BetPlan PlanBets(const PredictionResult& result, const PairChances& chances, const WideOddsTable& odds,
                 int budget, StakeSplit split, const LeftOutRows& leftOut = {});

// The stakes of the plan's lines by its budget and split, and the totals, again (after a line is
// chosen or left out, or the budget or split changed).
void SplitStakes(BetPlan& plan);
// The total, the hits and トリガミ of the plan's lines as their stakes stand (a purchase shown as it
// was bought, its stakes not split again).
void CountTotals(BetPlan& plan);

// Yen as the windows and the command line show them: "1,000", "-2,300".
std::string YenWithCommas(long long yen);

} // namespace perumoa
