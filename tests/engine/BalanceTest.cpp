// The balance by day, month and year: which races make a period and where each counts.
#include <gtest/gtest.h>

#include "engine/Balance.h"

namespace perumoa {
namespace {

// Fills only the four totals the book is checked on, at 100 yen a bet. Any return above 0 counts
// as one hit, so Judged(5, 800) is 500 yen staked and one hit.
RaceJudgement Judged(int bets, std::int64_t paid)
{
    RaceJudgement race;
    race.Bets = bets;
    race.Hits = paid > 0 ? 1 : 0;
    race.Stake = 100LL * bets;
    race.Return = paid;
    return race;
}

TEST(Balance, AnyRaceWithABetOrAPurchaseMakesItsPeriodAndNoneOther)
{
    BalanceBook book(BalancePeriod::Month);
    book.Add(2026, 4, 5, Judged(5, 800), std::nullopt);
    book.Add(2026, 3, 29, Judged(0, 0), std::nullopt); // no horse marked, nothing bought: no race
    book.Add(2026, 2, 1, Judged(0, 0), Judged(3, 0));  // every shown pair refunded, but bought
    book.Add(2026, 4, 30, Judged(13, 0), Judged(2, 1500));
    const std::vector<BalanceRow> rows = book.Rows();
    ASSERT_EQ(rows.size(), 2U);
    // The rows come out oldest first, though April was added before February. Day is 0 because a
    // month's row stands for no single day.
    EXPECT_EQ(std::tuple(rows[0].Year, rows[0].Month, rows[0].Day), std::tuple(2026, 2, 0));
    EXPECT_EQ(rows[0].Method.Races, 0);
    EXPECT_EQ(rows[0].Bought.Stake, 300);
    EXPECT_EQ(std::tuple(rows[1].Year, rows[1].Month, rows[1].Day), std::tuple(2026, 4, 0));
    // Both April races add up: stakes 500 + 1300 = 1800 against a return of 800, so -1000. Only
    // the second has a purchase, 1500 back on 200.
    EXPECT_EQ(rows[1].Method.Races, 2);
    EXPECT_EQ(rows[1].Method.Stake, 1800);
    EXPECT_EQ(rows[1].Method.Balance(), -1000);
    EXPECT_EQ(rows[1].Bought.Races, 1);
    EXPECT_EQ(rows[1].Bought.Balance(), 1300);
}

TEST(Balance, TheLastDayOfAYearAndTheFirstOfTheNextAreTwoYears)
{
    for (const BalancePeriod period : {BalancePeriod::Day, BalancePeriod::Month, BalancePeriod::Year}) {
        BalanceBook book(period);
        // The later date goes in first, so the expected order cannot come from the order of
        // adding.
        book.Add(2027, 1, 1, Judged(1, 0), std::nullopt);
        book.Add(2026, 12, 31, Judged(1, 0), std::nullopt);
        const std::vector<BalanceRow> rows = book.Rows();
        ASSERT_EQ(rows.size(), 2U);
        EXPECT_EQ(rows[0].Year, 2026);
        EXPECT_EQ(rows[1].Year, 2027);
        EXPECT_EQ(rows[0].Month, period == BalancePeriod::Year ? 0 : 12);
        EXPECT_EQ(rows[0].Day, period == BalancePeriod::Day ? 31 : 0);
    }
}

} // namespace
} // namespace perumoa
