// The day's budget and the bet slips.
#include <gtest/gtest.h>

#include "engine/DayPlan.h"

namespace perumoa {
namespace {

// A day of 3,000 yen with a cap of 1,500 a race: what each race may stake as purchases are
// recorded (a race's own purchase is never counted against it).
TEST(DayPlan, EachRaceStartsAtTheCapOrWhatTheDayHasLeft)
{
    const DayBudget day{3000, 1500};
    const struct {
        std::int64_t BoughtElsewhere;
        std::int64_t May;
    } cases[] = {
        {0, 1500},    // nothing bought yet: the cap
        {1200, 1500}, // 1,800 left, still above the cap
        {2000, 1000}, // 1,000 left
        {2950, 0},    // 50 yen left is no stake
        {3500, 0},    // bought past the day's budget: nothing, never below
    };
    for (const auto& c : cases)
        EXPECT_EQ(RaceBudgetOfDay(day, c.BoughtElsewhere), c.May) << c.BoughtElsewhere;
    EXPECT_EQ(RaceBudgetOfDay(DayBudget{3000, 0}, 1200), 1800);      // no cap: what is left
    EXPECT_EQ(RaceBudgetOfDay(DayBudget{0, 1500}, 0), std::nullopt); // no day budget: as before
}

TEST(DayPlan, SixtyLinesMakeASlipOfFiftyAndOneOfTenInTheFormsOrder)
{
    std::vector<SlipLine> lines;
    // Given out of order: 中山 (6) before 東京 (5) and races backwards; one line without a stake.
    for (int race = 12; race >= 7; --race)
        for (int b = 2; b <= 11; ++b)
            lines.push_back({race % 2 ? 6 : 5, race, 1, b, 100LL * b});
    lines.push_back({5, 1, 3, 4, 0});
    const std::vector<Slip> slips = SlipsOf(lines);
    ASSERT_EQ(slips.size(), 2U);
    ASSERT_EQ(slips[0].Lines.size(), 50U);
    ASSERT_EQ(slips[1].Lines.size(), 10U);
    // 東京 8R, 10R, 12R, then 中山 7R, 9R, 11R; pairs 1-2 … 1-11 within each race.
    EXPECT_EQ(std::tie(slips[0].Lines[0].Venue, slips[0].Lines[0].Race, slips[0].Lines[0].B),
              std::tuple(5, 8, 2));
    EXPECT_EQ(std::tie(slips[0].Lines[29].Venue, slips[0].Lines[29].Race, slips[0].Lines[29].B),
              std::tuple(5, 12, 11));
    EXPECT_EQ(std::tie(slips[0].Lines[30].Venue, slips[0].Lines[30].Race), std::tuple(6, 7));
    EXPECT_EQ(std::tie(slips[1].Lines[0].Venue, slips[1].Lines[0].Race, slips[1].Lines[0].B),
              std::tuple(6, 11, 2));
    // Each race stakes 100 × (2 + … + 11) = 6,500 yen: five races on the first slip, one on the second.
    EXPECT_EQ(slips[0].Stake, 5 * 6500);
    EXPECT_EQ(slips[1].Stake, 6500);
    EXPECT_EQ(slips[1].Lines.back().Units(), 11);
}

// A day of three races, 3,000 yen with a cap of 1,500 a race, bought one after another: what each
// may stake at each step, and the day's totals once two results are in (figures worked by hand).
TEST(DayPlan, ThreeRacesOfADayStakeWithinItsBudgetAndAddUp)
{
    const DayBudget day{3000, 1500};
    std::vector<DayRace> races{{1200, {}, {}}, {1500, {}, {}}, {800, {}, {}}};
    const auto mayStake = [&] {
        std::vector<std::int64_t> may;
        for (std::size_t i = 0; i < races.size(); ++i)
            may.push_back(RaceBudgetInDay(day, races, i).value_or(-1));
        return may;
    };
    EXPECT_EQ(mayStake(), (std::vector<std::int64_t>{1500, 1500, 1500}));
    races[0].Bought = 1200; // the others: 1,800 left, above the cap
    EXPECT_EQ(mayStake(), (std::vector<std::int64_t>{1500, 1500, 1500}));
    races[1].Bought = 1000; // the third: 3,000 − 2,200
    EXPECT_EQ(mayStake(), (std::vector<std::int64_t>{1500, 1500, 800}));
    races[2].Bought = 800; // reopened, the third starts on its own 800 again
    EXPECT_EQ(mayStake(), (std::vector<std::int64_t>{1200, 1000, 800}));

    // The first: 1-2 hit at 230 per 100 (7 × 230), 3-4 missed. The second: 2-5 hit at 150 (6 × 150)
    // and 5-9 refunded, 9 not running. The third has no result yet.
    const std::vector<BoughtPair> first{{1, 2, 700}, {3, 4, 500}};
    const RaceOutcome firstResult{{1, 2, 6}, {{1, 2, 230}, {1, 6, 410}, {2, 6, 380}}, {}};
    const std::vector<BoughtPair> second{{2, 5, 600}, {9, 5, 400}};
    const RaceOutcome secondResult{{2, 5, 7}, {{2, 5, 150}, {2, 7, 300}, {5, 7, 520}}, {9}};
    EXPECT_EQ(StakeOf(first), 1200);
    EXPECT_EQ(PaidBack(first, firstResult), 1610);
    EXPECT_EQ(PaidBack(second, secondResult), 900 + 400);
    races[0].Returned = PaidBack(first, firstResult);
    races[1].Returned = PaidBack(second, secondResult);
    const DayTotals totals = TotalsOfDay(day, races);
    EXPECT_EQ(totals.Planned, 3500);
    EXPECT_EQ(totals.Bought, 3000);
    EXPECT_EQ(totals.Returned, 2910);
    EXPECT_EQ(totals.Balance(), -90);
    EXPECT_EQ(totals.Left, 0);
    races[2].Bought = 1000; // more than the day had: the left goes below 0, as it is
    EXPECT_EQ(TotalsOfDay(day, races).Left, -200);
    EXPECT_EQ(TotalsOfDay(DayBudget{}, races).Left, std::nullopt);
}

} // namespace
} // namespace perumoa
