/*
 * Checks RankAscending on small tables worked by hand, on fields with horses left out, and on
 * random fields against LiteralRanking, a slow reference that compares every pair. Arrays are
 * indexed by horse number, from 1. Each check reads two figures: the rank, and the tie count,
 * which covers a horse and its equals with higher numbers.
 */
#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ranking.h"

namespace perumoa {
namespace {

// Shifts the list by one, since entry 0 belongs to no horse; entries past the list stay 0.
HorseValues ValuesOf(const std::vector<double>& v)
{
    HorseValues values{};
    std::copy(v.begin(), v.end(), values.begin() + 1);
    return values;
}

// The ranking as the rule is written: count, then adjust horse after horse on the ranks as they
// stand at that moment.
RankResult LiteralRanking(const HorseValues& v, int n)
{
    RankResult r;
    for (int i = 1; i <= n; ++i) {
        int count = 0;
        // Horse i counts itself too, so equal horses all start at the last place of their group:
        // 5, 3, 5, 3 gives 4, 2, 4, 2.
        for (int j = 1; j <= n; ++j)
            count += v[j] <= v[i];
        r.Rank[i] = static_cast<std::int16_t>(count);
    }
    // Each rank must change before the next horse counts its equals. Horse 1 of 5, 3, 5, 3 finds
    // two at 4 and moves to 3; horse 3 then finds only itself and keeps 4. The result is 3, 1, 4,
    // 2.
    for (int i = 1; i <= n; ++i) {
        int tie = 0;
        for (int j = 1; j <= n; ++j)
            tie += r.Rank[j] == r.Rank[i];
        r.TieCount[i] = static_cast<std::int16_t>(tie);
        r.Rank[i] = static_cast<std::int16_t>(r.Rank[i] - (tie - 1));
    }
    return r;
}

struct RankCase {
    std::vector<double> Values;
    std::vector<int> Ranks;
    std::vector<int> Ties;
};

TEST(RankAscending, SmallestFirstAndLowerHorseFirstAmongEquals)
{
    const RankCase cases[] = {
        {{5, 3, 5, 3}, {3, 1, 4, 2}, {2, 2, 1, 1}},
        {{7}, {1}, {1}},
        {{0, 0, 0}, {1, 2, 3}, {3, 2, 1}},
        {{3, 2, 1}, {3, 2, 1}, {1, 1, 1}},
        {{2, -1, 2, 0.5, 2}, {3, 1, 4, 2, 5}, {3, 1, 2, 1, 1}},
        // compared exactly: 0.1 + 0.2 lies just above 0.3
        {{0.1 + 0.2, 0.3, 0.3}, {3, 1, 2}, {1, 2, 1}},
    };
    for (const RankCase& c : cases) {
        const int n = static_cast<int>(c.Values.size());
        const RankResult r = RankAscending(ValuesOf(c.Values), n);
        for (int h = 1; h <= n; ++h) {
            EXPECT_EQ(r.Rank[h], c.Ranks[h - 1]) << "case of " << n << ", horse " << h;
            EXPECT_EQ(r.TieCount[h], c.Ties[h - 1]) << "case of " << n << ", horse " << h;
        }
    }
}

// Horses left out (the flags' false) take no place: the others rank as if they were not there.
TEST(RankAscending, HorsesLeftOutTakeNoPlaceAndRankZero)
{
    struct MaskCase {
        std::vector<double> Values;
        std::vector<bool> Ranked;
        std::vector<int> Ranks;
        std::vector<int> Ties;
    };
    // In the second case horse 2 shares the value 0 with horse 4 but is left out, so horse 4 is
    // first with a tie count of 1.
    const MaskCase cases[] = {
        {{0, 1, 2, 3}, {false, true, true, true}, {0, 1, 2, 3}, {0, 1, 1, 1}},
        {{5, 0, 5, 0}, {true, false, true, true}, {2, 0, 3, 1}, {2, 0, 1, 1}},
        {{2, 2, 2}, {false, true, false}, {0, 1, 0}, {0, 1, 0}},
        {{1, 1}, {false, false}, {0, 0}, {0, 0}},
    };
    for (const MaskCase& c : cases) {
        const int n = static_cast<int>(c.Values.size());
        HorseFlags ranked{};
        for (int h = 1; h <= n; ++h)
            ranked[h] = c.Ranked[static_cast<std::size_t>(h - 1)];
        const RankResult r = RankAscending(ValuesOf(c.Values), n, ranked);
        for (int h = 1; h <= n; ++h) {
            EXPECT_EQ(r.Rank[h], c.Ranks[h - 1]) << "case of " << n << ", horse " << h;
            EXPECT_EQ(r.TieCount[h], c.Ties[h - 1]) << "case of " << n << ", horse " << h;
        }
    }
}

TEST(RankAscending, TouchesNothingAboveN)
{
    // Horses 4 and 5 hold the same value as the ranked three, so reading past n would make them
    // part of the tie.
    const RankResult r = RankAscending(ValuesOf({4, 4, 4, 4, 4}), 3);
    for (int h = 4; h <= MaxRunners; ++h) {
        EXPECT_EQ(r.Rank[h], 0);
        EXPECT_EQ(r.TieCount[h], 0);
    }
}

// Many random fields drawn from few values, so that most horses share their value with others.
TEST(RankAscending, EqualsTheLiteralCountAndAdjustOnRandomFieldsWithTies)
{
    std::mt19937 random(20240607);
    const double pool[] = {0.0, 0.0, 1.0, 1.5, 2.0, 4.0 / 3.0, 1.2, (1.1 + 1.3) / 2, -3.0, 7.25};
    for (int round = 0; round < 20000; ++round) {
        const int n = std::uniform_int_distribution<int>(1, MaxRunners)(random);
        // Only the first few pool values are drawn. With 1 or 2 every horse has 0.0, as the pool
        // starts with it twice, and the whole field is one tie.
        const int distinct = std::uniform_int_distribution<int>(1, 10)(random);
        std::uniform_int_distribution<int> pick(0, distinct - 1);
        HorseValues values{};
        for (int h = 1; h <= n; ++h)
            values[h] = pool[pick(random)];

        const RankResult fast = RankAscending(values, n);
        const RankResult literal = LiteralRanking(values, n);

        std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
        for (int h = 1; h <= n; ++h) {
            ASSERT_EQ(fast.Rank[h], literal.Rank[h]) << "round " << round << ", horse " << h;
            ASSERT_EQ(fast.TieCount[h], literal.TieCount[h]) << "round " << round << ", horse " << h;
            // The range checks come before the rank is used as an index into seen. Together with
            // the check for repeats they prove that the ranks are exactly 1 to n.
            ASSERT_GE(fast.Rank[h], 1);
            ASSERT_LE(fast.Rank[h], n);
            ASSERT_FALSE(seen[static_cast<std::size_t>(fast.Rank[h])]) << "rank given twice";
            seen[static_cast<std::size_t>(fast.Rank[h])] = true;
        }
    }
}

} // namespace
} // namespace perumoa
