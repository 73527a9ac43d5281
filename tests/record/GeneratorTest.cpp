// The generated races: the same seed gives the same season, and every race is one the record
// and the backtest accept.
#include <gtest/gtest.h>

#include "tools/racegen/RaceGenerator.h"

namespace perumoa {
namespace {

TEST(RaceGenerator, SameSeedSameSeasonAndEveryResultSound)
{
    RaceGenerator a(42);
    RaceGenerator b(42);
    RaceGenerator other(43);
    bool differs = false;
    int deadHeats = 0;
    for (int i = 0; i < 2000; ++i) {
        const GeneratedRace race = a.Next();
        EXPECT_EQ(WriteBacktestLine(race), WriteBacktestLine(b.Next()));
        differs = differs || WriteBacktestLine(race) != WriteBacktestLine(other.Next());
        ASSERT_GE(race.RunnerCount, 8);
        ASSERT_LE(race.RunnerCount, MaxRunners);
        ASSERT_EQ(CheckOutcome(race.Outcome, race.RunnerCount).value_or(""), "") << WriteBacktestLine(race);
        for (int h = 1; h <= race.RunnerCount; ++h) {
            ASSERT_LE(race.Cells[static_cast<std::size_t>(h)].Figure1.size(), FigureCellLength);
            ASSERT_LE(race.Cells[static_cast<std::size_t>(h)].OddsHigh.size(), OddsCellLength);
        }
        deadHeats += race.Outcome.Placed.size() > 3;
    }
    EXPECT_TRUE(differs);
    EXPECT_GT(deadHeats, 0);
}

} // namespace
} // namespace perumoa
