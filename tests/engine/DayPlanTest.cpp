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

} // namespace
} // namespace perumoa
