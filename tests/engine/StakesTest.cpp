// Lines, values and the budget's split into stakes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <tuple>

#include "engine/Stakes.h"

namespace perumoa {
namespace {

// ◎ 1 ○ 2 ▲ 3 △ 4 △ 5 and × 6 7 8 9: thirteen pairs, ◎○ (1-2) first and ◎× (1-9) last.
PredictionResult FullSheet()
{
    PredictionResult result;
    result.MarkedHorses = {1, 2, 3, 4, 5};
    result.LongShots = {6, 7, 8, 9};
    return result;
}

// Every pair of horses 1..9 at the same chance unless given.
PairChances ChancesOf(double every, std::initializer_list<std::tuple<int, int, double>> pairs = {})
{
    PairChances chances;
    chances.Counted = 9;
    for (std::size_t a = 1; a <= 9; ++a) {
        chances.TopThree[a] = 0.3;
        for (std::size_t b = 1; b <= 9; ++b)
            chances.Pair[a][b] = every;
    }
    for (const auto& [a, b, p] : pairs)
        chances.Pair[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            chances.Pair[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = p;
    return chances;
}

WideOddsTable OddsOf(std::initializer_list<std::tuple<int, int, int, int>> pairs)
{
    WideOddsTable table;
    for (const auto& [a, b, low, high] : pairs)
        table.Set(a, b, {low, high});
    return table;
}

// Odds on all thirteen pairs, 2.0–3.0 up to 14.0–15.0 down the sheet.
WideOddsTable AllOdds()
{
    WideOddsTable table;
    int tenths = 20;
    for (const auto& [a, b] : {std::pair{1, 2},
                               {1, 3},
                               {2, 3},
                               {1, 4},
                               {1, 5},
                               {2, 4},
                               {2, 5},
                               {3, 4},
                               {3, 5},
                               {1, 6},
                               {1, 7},
                               {1, 8},
                               {1, 9}}) {
        table.Set(a, b, {tenths, tenths + 10});
        tenths += 10;
    }
    return table;
}

std::vector<int> Stakes(const BetPlan& plan)
{
    std::vector<int> stakes;
    for (const BetLine& line : plan.Lines)
        stakes.push_back(line.Stake);
    return stakes;
}

TEST(Stakes, LinesFollowTheSheetWithOddsChanceAndValue)
{
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1, {{1, 2, 0.5}}), OddsOf({{2, 1, 36, 39}}), 1000,
                                  StakeSplit::Even);
    ASSERT_EQ(plan.Lines.size(), 13u);
    EXPECT_STREQ(PairKindNames[static_cast<std::size_t>(plan.Lines[0].Pair.Kind)], "◎○");
    EXPECT_STREQ(PairKindNames[static_cast<std::size_t>(plan.Lines[12].Pair.Kind)], "◎×");
    EXPECT_EQ(plan.Lines[12].Pair.B, 9);
    const BetLine& first = plan.Lines[0];
    EXPECT_EQ(first.Odds, (WideRange{36, 39}));
    EXPECT_DOUBLE_EQ(first.ValueLow(), 1.8);
    EXPECT_DOUBLE_EQ(first.ValueHigh(), 1.95);
    EXPECT_FALSE(plan.Lines[1].HasValue()); // no odds: "-" and no value
    EXPECT_TRUE(plan.Lines[1].HasChance);
    // Only 1-2 is sold once odds are given: the whole budget goes there.
    EXPECT_EQ(first.Stake, 1000);
    EXPECT_EQ(plan.Total, 1000);
}

TEST(Stakes, NeverAboveTheBudgetAndAlwaysInHundreds)
{
    const WideOddsTable odds = AllOdds();
    for (const StakeSplit split : {StakeSplit::Even, StakeSplit::EvenPayout, StakeSplit::Value})
        for (const int budget : {0, 99, 100, 1000, 1050, 1299, 1300, 5555, 100000, MaxBudget})
            for (const double chance : {0.05, 0.3, 0.9}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(split) << " " << budget << " " << chance);
                LeftOutRows leftOut{};
                leftOut[3] = true;
                const BetPlan plan = PlanBets(FullSheet(), ChancesOf(chance), odds, budget, split, leftOut);
                long long total = 0;
                for (const BetLine& line : plan.Lines) {
                    EXPECT_EQ(line.Stake % StakeUnit, 0);
                    EXPECT_GE(line.Stake, 0);
                    total += line.Stake;
                }
                EXPECT_EQ(plan.Lines[3].Stake, 0); // left out
                EXPECT_EQ(total, plan.Total);
                EXPECT_LE(total, budget);
                if (split != StakeSplit::Value) {
                    EXPECT_EQ(total, budget / StakeUnit * StakeUnit); // spent down to the last unit
                }
            }
}

TEST(Stakes, EvenSplitGivesTheUnitsLeftToTheFirstLines)
{
    LeftOutRows leftOut{};
    leftOut[1] = true;
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1), {}, 1450, StakeSplit::Even, leftOut);
    // Twelve chosen pairs and fourteen units: two each to the first two, one to the rest.
    EXPECT_EQ(Stakes(plan), (std::vector<int>{200, 0, 200, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(plan.Total, 1400);
    EXPECT_FALSE(plan.OddsGiven); // without odds every chosen pair can be bought
    // What a hit pays is not known: no hits of 0 yen and no トリガミ.
    EXPECT_FALSE(plan.Hits[0]);
    EXPECT_FALSE(plan.Hits[1]);
    EXPECT_FALSE(plan.Hits[2]);
    EXPECT_FALSE(plan.Trigami);
    EXPECT_FALSE(plan.Lines[0].Trigami(plan.Total));
}

TEST(Stakes, EvenPayoutStakesTheShortOddsMore)
{
    LeftOutRows leftOut{};
    leftOut.fill(true);
    leftOut[0] = leftOut[1] = leftOut[2] = false;
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1),
                                  OddsOf({{1, 2, 20, 25}, {1, 3, 40, 50}, {2, 3, 80, 90}}), 1400,
                                  StakeSplit::EvenPayout, leftOut);
    EXPECT_EQ(Stakes(plan)[0], 800);
    EXPECT_EQ(Stakes(plan)[1], 400);
    EXPECT_EQ(Stakes(plan)[2], 200);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(plan.Lines[static_cast<std::size_t>(row)].Payout().Low, 1600);
    // A unit that does not go round goes to the line that pays least (the first of equals).
    const BetPlan more = PlanBets(FullSheet(), ChancesOf(0.1),
                                  OddsOf({{1, 2, 20, 25}, {1, 3, 40, 50}, {2, 3, 80, 90}}), 1500,
                                  StakeSplit::EvenPayout, leftOut);
    EXPECT_EQ(Stakes(more)[0] + Stakes(more)[1] + Stakes(more)[2], 1500);
    EXPECT_EQ(Stakes(more), (std::vector<int>{900, 400, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Stakes, ValueSplitBuysOnlyValueByKelly)
{
    // Chance 0.07 at 2.0 up to 14.0–15.0: value 1.05 at the high end of the last, below 1.0 at every
    // low end: nothing bought.
    const BetPlan none = PlanBets(FullSheet(), ChancesOf(0.07), AllOdds(), 10000, StakeSplit::Value);
    EXPECT_EQ(none.Total, 0);
    EXPECT_FALSE(none.Hits[0]);

    // 1-2 at 3.0 with chance 0.5: value 1.5, Kelly (1.5 − 1)/2 = 0.25 of 10,000; 1-3 at 4.0 with
    // chance 0.2: value 0.8, nothing; a value of 1.0 only at the high end buys nothing.
    const WideOddsTable odds = OddsOf({{1, 2, 30, 40}, {1, 3, 40, 60}, {2, 3, 40, 60}});
    const BetPlan one = PlanBets(FullSheet(), ChancesOf(0.2, {{1, 2, 0.5}, {2, 3, 0.2}}), odds, 10000,
                                 StakeSplit::Value);
    EXPECT_EQ(Stakes(one)[0], 2500);
    EXPECT_EQ(one.Total, 2500);

    // Fractions asking for more than the budget are scaled down to it: 0.8 and 0.6 of 1,000.
    const BetPlan capped = PlanBets(FullSheet(), ChancesOf(0.05, {{1, 2, 0.9}, {1, 3, 0.7}}),
                                    OddsOf({{1, 2, 30, 40}, {1, 3, 40, 60}}), 1000, StakeSplit::Value);
    EXPECT_EQ(capped.Total, 1000);
    EXPECT_EQ(Stakes(capped)[0], 600); // 850 and 600 asked: 586 and 414, rounded by remainder
    EXPECT_EQ(Stakes(capped)[1], 400);
}

TEST(Stakes, HitsTogetherAndTrigami)
{
    LeftOutRows leftOut{};
    leftOut.fill(true);
    leftOut[0] = leftOut[1] = leftOut[2] = leftOut[3] = false; // 1-2, 1-3, 2-3, 1-4
    WideOddsTable odds = OddsOf({{1, 2, 20, 25}, {1, 3, 40, 50}, {2, 3, 80, 90}, {1, 4, 30, 30}});
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1), odds, 400, StakeSplit::Even, leftOut);
    ASSERT_EQ(plan.Total, 400);
    // One hit: 200 (1-2 at 2.0) up to 900 (2-3 at 9.0).
    ASSERT_TRUE(plan.Hits[0]);
    EXPECT_EQ(plan.Hits[0]->Low, 200);
    EXPECT_EQ(plan.Hits[0]->High, 900);
    // Two: pairs that share a horse, least 1-2 with 1-4 (200 + 300), most 1-3 with 2-3 (500 + 900).
    ASSERT_TRUE(plan.Hits[1]);
    EXPECT_EQ(plan.Hits[1]->Low, 500);
    EXPECT_EQ(plan.Hits[1]->High, 1400);
    // Three: only 1-2, 1-3, 2-3 (horses 1, 2, 3 first three).
    ASSERT_TRUE(plan.Hits[2]);
    EXPECT_EQ(plan.Hits[2]->Low, 200 + 400 + 800);
    EXPECT_EQ(plan.Hits[2]->High, 250 + 500 + 900);
    // 1-2 and 1-4 pay less than the 400 staked.
    EXPECT_TRUE(plan.Trigami);
    EXPECT_TRUE(plan.Lines[0].Trigami(plan.Total));
    EXPECT_FALSE(plan.Lines[2].Trigami(plan.Total));

    // Two pairs that share no horse never hit together.
    leftOut.fill(true);
    leftOut[0] = leftOut[8] = false; // 1-2 and 3-5
    odds.Set(3, 5, {50, 60});
    const BetPlan apart = PlanBets(FullSheet(), ChancesOf(0.1), odds, 200, StakeSplit::Even, leftOut);
    EXPECT_TRUE(apart.Hits[0]);
    EXPECT_FALSE(apart.Hits[1]);
    EXPECT_FALSE(apart.Hits[2]);
}

TEST(Stakes, SplitsByName)
{
    EXPECT_EQ(StakeSplitNamed("払戻均等"), StakeSplit::EvenPayout);
    EXPECT_EQ(StakeSplitNamed("期待値"), StakeSplit::Value);
    EXPECT_EQ(StakeSplitNamed("均等"), StakeSplit::Even);
    EXPECT_FALSE(StakeSplitNamed("kelly"));
}

TEST(Stakes, YenWithCommasGroupsThreeDigits)
{
    const std::pair<long long, const char*> cases[] = {{0, "0"},          {100, "100"},
                                                       {1000, "1,000"},   {99999, "99,999"},
                                                       {-2300, "-2,300"}, {1234567, "1,234,567"}};
    for (const auto& [yen, text] : cases)
        EXPECT_EQ(YenWithCommas(yen), text) << yen;
}

// The one budget rule: 100 to 1,000,000 yen in steps of 100, as typed in the window or given to
// --budget; anything else is no budget, never one rounded or clamped into the rule.
TEST(Stakes, ABudgetIsAHundredToAMillionYenInHundreds)
{
    const struct {
        const char* Typed;
        std::optional<int> Yen;
    } cases[] = {
        {"100", 100},
        {"1000", 1000},
        {"1,000", 1000},
        {"1,000,000", 1'000'000},
        {"2500 円", 2500},
        {" 3000", 3000},
        {"１２００", 1200},
        {"1,000円", 1000},
        {"150", std::nullopt},
        {"999999", std::nullopt},
        {"0", std::nullopt},
        {"50", std::nullopt},
        {"1000100", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1,", std::nullopt},
        {",100", std::nullopt},
        {"-100", std::nullopt},
        {"10.0", std::nullopt},
        {"10000000000000000000", std::nullopt},
        {"1,,000", std::nullopt},
        {"円", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BudgetOfText(c.Typed), c.Yen) << c.Typed;
    EXPECT_TRUE(IsBudget(100));
    EXPECT_TRUE(IsBudget(MaxBudget));
    EXPECT_FALSE(IsBudget(150));
    EXPECT_FALSE(IsBudget(MaxBudget + 100));
    EXPECT_EQ(BudgetRefusalText("150"), "予算は 100～1,000,000 円の 100 円単位で指定して下さい（150）");
}

} // namespace
} // namespace perumoa
