// Lines, values and the budget's split into stakes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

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

    // 1-2 at 2.0 and 1-3 at 5.0 with 1,000 yen: 7.14 and 2.86 units round down to 700 and 200
    // (paying 1,400 and 1,000), so the unit left goes to 1-3, the line that pays least.
    leftOut[2] = true;
    const BetPlan two = PlanBets(FullSheet(), ChancesOf(0.1), OddsOf({{1, 2, 20, 30}, {1, 3, 50, 60}}), 1000,
                                 StakeSplit::EvenPayout, leftOut);
    EXPECT_EQ(Stakes(two), (std::vector<int>{700, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Stakes, PayoutsOfTheLargestBudgetNeverOverflow)
{
    // 1,000,000 yen on 1-2 at 2500.0–2600.0: 2,500,000,000 up to 2,600,000,000 yen.
    LeftOutRows leftOut{};
    leftOut.fill(true);
    leftOut[0] = false;
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1), OddsOf({{1, 2, 25000, 26000}}), MaxBudget,
                                  StakeSplit::Even, leftOut);
    ASSERT_EQ(plan.Lines[0].Stake, 1'000'000);
    EXPECT_EQ(plan.Lines[0].Payout().Low, 2'500'000'000LL);
    EXPECT_EQ(plan.Lines[0].Payout().High, 2'600'000'000LL);
    ASSERT_TRUE(plan.Hits[0]);
    EXPECT_EQ(plan.Hits[0]->Low, 2'500'000'000LL);
    EXPECT_EQ(plan.Hits[0]->High, 2'600'000'000LL);
    EXPECT_FALSE(plan.Trigami);
}

TEST(Stakes, APairWithAHorseWithoutPlaceOddsHasNoChanceEvenWhenSold)
{
    // Horses 1 to 4 with place odds, 5 without: 1-5 (row 5) is sold yet has no chance nor value.
    RaceCard card;
    card.RunnerCount = 5;
    for (std::size_t h = 1; h <= 4; ++h) {
        card.Runners[h].OddsLow = 1.5 * static_cast<double>(h);
        card.Runners[h].OddsHigh = 2.0 * static_cast<double>(h);
    }
    const PairChances chances = ComputePairChances(card);
    ASSERT_EQ(chances.Counted, 4);
    for (const StakeSplit split : {StakeSplit::Even, StakeSplit::Value}) {
        const BetPlan plan = PlanBets(FullSheet(), chances, OddsOf({{1, 2, 20, 30}, {1, 5, 300, 400}}), 1000,
                                      split);
        const BetLine& withFive = plan.Lines[4];
        ASSERT_EQ(withFive.Pair.B, 5);
        EXPECT_TRUE(withFive.Odds.Sold());
        EXPECT_FALSE(withFive.HasChance);
        EXPECT_FALSE(withFive.HasValue());
        EXPECT_TRUE(plan.Lines[0].HasChance);
        EXPECT_TRUE(plan.Lines[0].HasValue());
        if (split == StakeSplit::Value) {
            EXPECT_EQ(withFive.Stake, 0); // no value, so nothing staked however long its odds
        }
    }
}

TEST(Stakes, LeftOutIsTheSheetsRowNotTheLinesPlace)
{
    // ◎1 ○2 ▲3 △4, the second △ empty, × 6: the lines are rows 1, 2, 3, 4, 6, 8 and 10 of the sheet
    // (counted from 1), so row 10 (index 9) is 1-6, the seventh line, and row 5 (index 4), the empty
    // ◎△, is no line at all: the fifth line shown (2-4) stays.
    PredictionResult result;
    result.MarkedHorses = {1, 2, 3, 4, 0};
    result.LongShots = {6, 0, 0, 0};
    LeftOutRows leftOut{};
    leftOut[4] = leftOut[9] = true;
    const BetPlan plan = PlanBets(result, ChancesOf(0.1), {}, 700, StakeSplit::Even, leftOut);
    ASSERT_EQ(plan.Lines.size(), 7u);
    EXPECT_EQ(plan.Lines[4].Pair.A, 2);
    EXPECT_EQ(plan.Lines[4].Pair.B, 4);
    EXPECT_TRUE(plan.Lines[4].Chosen);
    EXPECT_EQ(plan.Lines[6].Pair.B, 6);
    EXPECT_FALSE(plan.Lines[6].Chosen);
    EXPECT_EQ(Stakes(plan), (std::vector<int>{200, 100, 100, 100, 100, 100, 0}));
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
    // Its hit pays 7,500: below the budget of 10,000 but above the 2,500 bought, so no トリガミ.
    EXPECT_FALSE(one.Trigami);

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
    // Horses 1 to 9 may finish. One hit: 1-2 with a third horse other than 3 and 4 (200), up to
    // 2-3 with 4 or any other (900).
    ASSERT_TRUE(plan.Hits[0]);
    EXPECT_EQ(plan.Hits[0]->Low, 200);
    EXPECT_EQ(plan.Hits[0]->High, 900);
    // Exactly two: 1, 2, 4 first (1-2 and 1-4: 200 + 300 to 250 + 300) or 1, 3, 4 (1-3 and 1-4:
    // 400 + 300 to 500 + 300). 1-3 and 2-3 together come only with 1-2: three hits.
    ASSERT_TRUE(plan.Hits[1]);
    EXPECT_EQ(plan.Hits[1]->Low, 500);
    EXPECT_EQ(plan.Hits[1]->High, 800);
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

// The hit figures against every first three of a small field, written out by hand. The stakes are
// 100 yen on each pair given; `field` is the horses with place odds.
TEST(Stakes, HitFiguresOverEveryFirstThreeOfTheField)
{
    using Range = std::optional<YenRange>;
    struct Case {
        const char* What;
        std::vector<int> Field;
        std::vector<std::tuple<int, int, int, int>> Pairs; // a, b, low, high (tenths)
        Range One, Two, Three;
    };
    const Case cases[] = {
        // 1-6 (3.0-3.5) and 2-6 (4.0-4.5) of five horses 1, 2, 3, 4, 6. One hit: 1-6 with 3 or 4
        // (300-350), 2-6 with 3 or 4 (400-450). Two: only 1, 2, 6 first, and then 1-2 is not bought
        // (300 + 400 to 350 + 450).
        {"two pairs sharing a horse",
         {1, 2, 3, 4, 6},
         {{1, 6, 30, 35}, {2, 6, 40, 45}},
         YenRange{300, 450},
         YenRange{700, 800},
         std::nullopt},
        // The same and 1-2 (2.0-2.2) bought: 1, 2, 6 first pays all three, so exactly two never
        // happens; one: 1-2 with 3 or 4 (200-220) up to 2-6 with 3 or 4 (450).
        {"the three pairs of one first three",
         {1, 2, 3, 4, 6},
         {{1, 6, 30, 35}, {2, 6, 40, 45}, {1, 2, 20, 22}},
         YenRange{200, 450},
         std::nullopt,
         YenRange{900, 1020}},
        // Three horses only: their first three is 1, 2, 3, whatever is bought.
        {"a field of three, two pairs",
         {1, 2, 3},
         {{1, 2, 20, 30}, {1, 3, 50, 60}},
         std::nullopt,
         YenRange{700, 900},
         std::nullopt},
        // 1-2 and 3-4 of four horses: any first three holds one of them and not both.
        {"pairs apart", {1, 2, 3, 4}, {{1, 2, 20, 30}, {3, 4, 50, 60}}, YenRange{200, 600}, std::nullopt, std::nullopt},
        // ◎ 1 with each other horse of four: every first three with 1 pays two, the one without pays
        // none, so one hit never happens (two: 1-2 and 1-3, 200 + 500, up to 1-3 and 1-4, 600 + 800).
        {"one horse with every other",
         {1, 2, 3, 4},
         {{1, 2, 20, 30}, {1, 3, 50, 60}, {1, 4, 70, 80}},
         std::nullopt,
         YenRange{700, 1400},
         std::nullopt},
        // Horse 6 has no place odds but a staked pair: it may finish all the same.
        {"a staked horse the chances leave out",
         {1, 2},
         {{1, 6, 30, 35}},
         YenRange{300, 350},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PairChances chances; // counted: the field
        for (const int h : c.Field)
            chances.TopThree[static_cast<std::size_t>(h)] = 0.5;
        PredictionResult sheet; // ◎ 1 ○ 2 ▲ 3 △ 4 △ 6: the pairs asked for are all on it
        sheet.MarkedHorses = {1, 2, 3, 4, 6};
        WideOddsTable odds;
        for (const auto& [a, b, low, high] : c.Pairs)
            odds.Set(a, b, {low, high});
        LeftOutRows leftOut{};
        const BetPlan all = PlanBets(sheet, chances, odds, 100, StakeSplit::Even, leftOut);
        for (const BetLine& line : all.Lines)
            leftOut[static_cast<std::size_t>(line.Pair.Row)] = !line.Odds.Sold();
        const int budget = 100 * static_cast<int>(c.Pairs.size());
        const BetPlan plan = PlanBets(sheet, chances, odds, budget, StakeSplit::Even, leftOut);
        ASSERT_EQ(plan.Total, budget);
        const Range expected[] = {c.One, c.Two, c.Three};
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << k + 1 << " hits");
            ASSERT_EQ(plan.Hits[k].has_value(), expected[k].has_value());
            if (expected[k]) {
                EXPECT_EQ(plan.Hits[k]->Low, expected[k]->Low);
                EXPECT_EQ(plan.Hits[k]->High, expected[k]->High);
            }
        }
    }
}

// 期待値 says why it stakes nothing: no pair of value 1.0 or more, or Kelly stakes each below a unit.
TEST(Stakes, ValueSplitThatStakesNothingSaysWhy)
{
    // Four pairs (1-2, 1-3, 2-3, 1-4) at 10.5 with chance 0.1: value 1.05, Kelly (1.05 − 1)/9.5 =
    // 0.00526 of the budget each: 15.8 yen of 3,000, 52.6 units of 1,000,000 (5,200 yen each).
    const WideOddsTable four = OddsOf({{1, 2, 105, 110}, {1, 3, 105, 110}, {2, 3, 105, 110}, {1, 4, 105, 110}});
    struct Case {
        const char* What;
        double Chance;
        WideOddsTable Odds;
        int Budget;
        StakeSplit Split;
        long long Total;
        const char* Note;
    };
    const Case cases[] = {
        {"no value", 0.07, AllOdds(), 10000, StakeSplit::Value, 0, NoValueNote},
        {"no odds at all", 0.5, {}, 10000, StakeSplit::Value, 0, NoValueNote},
        {"Kelly below 100 yen", 0.1, four, 3000, StakeSplit::Value, 0, ValueBelowUnitNote},
        {"Kelly of a large budget", 0.1, four, 1'000'000, StakeSplit::Value, 4 * 5200, ""},
        {"even split", 0.1, four, 3000, StakeSplit::Even, 3000, ""},
        {"even payout split", 0.07, AllOdds(), 3000, StakeSplit::EvenPayout, 3000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BetPlan plan = PlanBets(FullSheet(), ChancesOf(c.Chance), c.Odds, c.Budget, c.Split);
        EXPECT_EQ(plan.Total, c.Total);
        EXPECT_EQ(plan.Note, c.Note);
        // The note goes with the split once another is chosen.
        plan.Split = StakeSplit::Even;
        SplitStakes(plan);
        EXPECT_EQ(plan.Note, "");
    }
}

// Without any wide odds every pair is staked but nothing is known of what a hit pays: no hit
// figures and no トリガミ (each line shows "-" too).
TEST(Stakes, WithoutWideOddsNoHitFiguresAndNoTrigami)
{
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1), {}, 1300, StakeSplit::Even);
    EXPECT_EQ(plan.Total, 1300);
    EXPECT_EQ(Stakes(plan), std::vector<int>(13, 100));
    for (const std::optional<YenRange>& hits : plan.Hits)
        EXPECT_FALSE(hits);
    EXPECT_FALSE(plan.Trigami);
    for (const BetLine& line : plan.Lines)
        EXPECT_FALSE(line.Trigami(plan.Total));
}

TEST(Stakes, AHitThatPaysBackTheWholeStakeIsNoTrigami)
{
    // Four pairs of 100 yen, 1-2 at 4.0 paying exactly the 400 staked, the others more.
    LeftOutRows leftOut{};
    leftOut.fill(true);
    leftOut[0] = leftOut[1] = leftOut[2] = leftOut[3] = false;
    const BetPlan plan = PlanBets(FullSheet(), ChancesOf(0.1),
                                  OddsOf({{1, 2, 40, 45}, {1, 3, 50, 60}, {2, 3, 60, 70}, {1, 4, 70, 80}}),
                                  400, StakeSplit::Even, leftOut);
    ASSERT_EQ(plan.Total, 400);
    EXPECT_EQ(plan.Lines[0].Payout().Low, 400);
    EXPECT_FALSE(plan.Lines[0].Trigami(plan.Total));
    EXPECT_FALSE(plan.Trigami);
    EXPECT_TRUE(plan.Lines[0].Trigami(401)); // one yen more staked and it would be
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
