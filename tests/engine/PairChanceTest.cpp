// The pair-chance model: exact properties of any field, and fields small enough to work by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/PairChance.h"
#include "engine/WideOdds.h"

namespace perumoa {
namespace {

// A card of the place ranges given, horses 1, 2, ... in order; {0, 0} is a horse without odds.
RaceCard CardOf(std::initializer_list<std::pair<double, double>> odds)
{
    RaceCard card;
    for (const auto& [low, high] : odds) {
        ++card.RunnerCount;
        card.Runners[static_cast<std::size_t>(card.RunnerCount)].OddsLow = low;
        card.Runners[static_cast<std::size_t>(card.RunnerCount)].OddsHigh = high;
    }
    return card;
}

RaceCard WideField(int runners)
{
    RaceCard card;
    card.RunnerCount = static_cast<std::int16_t>(runners);
    for (int h = 1; h <= runners; ++h) {
        auto& r = card.Runners[static_cast<std::size_t>(h)];
        r.OddsLow = 1.0 + h * h * 0.35;
        r.OddsHigh = r.OddsLow * (1.2 + (h % 4) * 0.3);
    }
    return card;
}

constexpr double Exact = 1e-9;

TEST(PairChance, EveryFieldSumsToThreeAndNoPairExceedsEitherHorse)
{
    for (const RaceCard& card : {WideField(4), WideField(7), WideField(12), WideField(18),
                                 CardOf({{1.0, 1.1}, {1.1, 1.2}, {30, 80}, {50, 90}, {0, 0}, {2, 3}})}) {
        SCOPED_TRACE(card.RunnerCount);
        const PairChances chances = ComputePairChances(card);
        double horses = 0.0;
        double pairs = 0.0;
        for (int a = 1; a <= card.RunnerCount; ++a) {
            if (!chances.Has(a))
                continue;
            horses += chances.TopThree[static_cast<std::size_t>(a)];
            EXPECT_LE(chances.TopThree[static_cast<std::size_t>(a)], TopThreeChanceCap + Exact);
            double withOthers = 0.0;
            for (int b = 1; b <= card.RunnerCount; ++b) {
                if (b == a || !chances.Has(b))
                    continue;
                const double p = chances.Of(a, b);
                EXPECT_DOUBLE_EQ(p, chances.Of(b, a));
                EXPECT_LE(p, chances.TopThree[static_cast<std::size_t>(a)] + Exact);
                EXPECT_LE(p, chances.TopThree[static_cast<std::size_t>(b)] + Exact);
                withOthers += p;
                if (b > a)
                    pairs += p;
            }
            // The model fits the horse: in the first three it is with two others.
            EXPECT_NEAR(withOthers, 2.0 * chances.TopThree[static_cast<std::size_t>(a)], 1e-8);
        }
        EXPECT_NEAR(horses, 3.0, Exact);
        EXPECT_NEAR(pairs, 3.0, Exact);
    }
}

TEST(PairChance, FieldOfThreeGivesEveryPairOne)
{
    // Three horses with odds among five runners: the other two are not counted.
    const PairChances chances = ComputePairChances(CardOf({{1.1, 1.2}, {0, 0}, {5.0, 9.0}, {30, 40}, {2.0, 0}}));
    EXPECT_EQ(chances.Counted, 3);
    // Each horse of three is in the first three for certain: no cap at 0.98 here.
    for (const std::size_t h : {1u, 3u, 4u})
        EXPECT_EQ(chances.TopThree[h], 1.0) << h;
    for (const auto& [a, b] : {std::pair{1, 3}, std::pair{1, 4}, std::pair{3, 4}})
        EXPECT_NEAR(chances.Of(a, b), 1.0, Exact);
    EXPECT_EQ(chances.Of(1, 2), 0.0);
    EXPECT_EQ(chances.Of(1, 5), 0.0);
    EXPECT_FALSE(chances.Has(5)); // only one place odds
}

TEST(PairChance, FewerThanThreeCountedGiveNoChances)
{
    const PairChances chances = ComputePairChances(CardOf({{1.1, 1.2}, {0, 0}, {5.0, 9.0}, {0, 0}}));
    EXPECT_EQ(chances.Counted, 0);
    EXPECT_FALSE(chances.Has(1));
    EXPECT_EQ(chances.Of(1, 3), 0.0);
}

// In a field of four a pair misses only when one of its horses is last, so the pair's chance is
// t_a + t_b − 1 whatever the model: the chances below are worked by hand.
TEST(PairChance, FourHorseFieldByHand)
{
    // Middles 4, 4, 4, 6: 1/m = 3/12, 3/12, 3/12, 2/12 of Σ 11/12, so t = 9/11, 9/11, 9/11, 6/11.
    const PairChances even = ComputePairChances(CardOf({{3, 5}, {3.5, 4.5}, {4, 4}, {5, 7}}));
    EXPECT_NEAR(even.TopThree[1], 9.0 / 11, Exact);
    EXPECT_NEAR(even.TopThree[4], 6.0 / 11, Exact);
    EXPECT_NEAR(even.Of(1, 2), 7.0 / 11, Exact);
    EXPECT_NEAR(even.Of(2, 3), 7.0 / 11, Exact);
    EXPECT_NEAR(even.Of(3, 4), 4.0 / 11, Exact);

    // Middles 3, 4, 4, 6: t = 1, 3/4, 3/4, 1/2; the first held at 0.98 and the others scaled to
    // 2.02: 0.7575, 0.7575, 0.505.
    const PairChances capped = ComputePairChances(CardOf({{2, 4}, {4, 4}, {3, 5}, {6, 6}}));
    EXPECT_NEAR(capped.TopThree[1], 0.98, Exact);
    EXPECT_NEAR(capped.TopThree[2], 0.7575, Exact);
    EXPECT_NEAR(capped.TopThree[4], 0.505, Exact);
    EXPECT_NEAR(capped.Of(1, 2), 0.98 + 0.7575 - 1, Exact);
    EXPECT_NEAR(capped.Of(2, 3), 0.7575 + 0.7575 - 1, Exact);
    EXPECT_NEAR(capped.Of(1, 4), 0.98 + 0.505 - 1, Exact);
}

TEST(PairChance, CapHoldsEveryHorseThatRisesAboveIt)
{
    // t = 1.23, 0.96, 0.31, 0.26, 0.26: holding the first at the cap scales the second to 1.09,
    // so it is held too and the last three share 1.04.
    const std::array<double, MaxRunners + 1> t = TopThreeTargets(
        CardOf({{2.5, 2.5}, {3.2, 3.2}, {10, 10}, {12, 12}, {12, 12}}));
    EXPECT_NEAR(t[1], 0.98, Exact);
    EXPECT_NEAR(t[2], 0.98, Exact);
    EXPECT_NEAR(t[3] + t[4] + t[5], 3.0 - 1.96, Exact);
    EXPECT_NEAR(t[3] / t[5], 12.0 / 10.0, Exact);
}

TEST(WideOdds, TextsOfTheToteAndOfSpreadsheets)
{
    struct Case {
        const char* Text;
        std::optional<int> Tenths;
    };
    const Case cases[] = {{"5.1", 51},
                          {"12", 120},
                          {"1,141.1", 11411},
                          {" 3.6 ", 36},
                          {"３．６", 36},
                          {"1.0", 10},
                          {"---.-", std::nullopt},
                          {"9999.9", std::nullopt},
                          {"", std::nullopt},
                          {"-", std::nullopt},
                          {"-3.2", std::nullopt},
                          {"0.9", std::nullopt},
                          {"5.15", std::nullopt},
                          {"5.", std::nullopt},
                          {"5 1", std::nullopt},
                          {"abc", std::nullopt},
                          {",5", std::nullopt},
                          {"99999.9", 999999},
                          {"100000.0", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(WideOddsTenths(c.Text), c.Tenths);
    }
    EXPECT_EQ(WideOddsText(11411), "1141.1");
    EXPECT_EQ(WideOddsText(0), "");
}

TEST(WideOdds, TableTakesEitherOrderAndDropsWhatIsNotSold)
{
    WideOddsTable table;
    table.Set(4, 1, {51, 56});
    table.Set(2, 3, {0, 0});
    table.Set(0, 3, {51, 56});
    table.Set(19, 3, {51, 56});
    table.Set(5, 6, {60, 50}); // high below low: a slip
    EXPECT_EQ(table.Of(1, 4), (WideRange{51, 56}));
    EXPECT_EQ(table.Of(4, 1), (WideRange{51, 56}));
    table.Set(1, 18, {30, 30}); // the last horse of a full field, and a range of one figure
    table.Set(18, 17, {120, 140});
    EXPECT_EQ(table.Of(18, 1), (WideRange{30, 30}));
    EXPECT_EQ(table.Of(1, 18), (WideRange{30, 30}));
    EXPECT_EQ(table.Of(17, 18), (WideRange{120, 140}));
    EXPECT_FALSE(table.Of(5, 6).Sold());
    EXPECT_EQ(table.Count(), 3);
}

} // namespace
} // namespace perumoa
