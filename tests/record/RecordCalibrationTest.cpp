// The pair chances of recorded races checked against their results, from the cards the record
// kept, after the program started again: the three races worked out by hand in the engine's test
// (every horse at the same place odds: each pair 0.5 in a field of four, 1/7 in one of seven).
#include <gtest/gtest.h>

#include "record/RecordFigures.h"
#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

RecordedRace EvenRace(int day, int runners, std::array<std::int16_t, 5> marks)
{
    PredictionResult picks;
    picks.MarkedHorses = marks;
    CardCells cells{};
    for (int h = 1; h <= runners; ++h)
        cells[static_cast<std::size_t>(h)] = {"1", "2", "3", "2.0", "2.0"};
    return MakeRecordedRace(QDate(2026, 12, day), RaceHeading{"東京", 11, "特別"}, runners, cells, picks);
}

TEST(RecordCalibration, TheChancesOfTheRecordedCardsCheckedAfterARestart)
{
    RecordFixture fixture;
    std::vector<qint64> ids;
    {
        RecordStore store(fixture.Path());
        ASSERT_TRUE(store.Open().Ok());
        const std::array<std::pair<RecordedRace, RaceOutcome>, 4> races{{
            {EvenRace(12, 4, {1, 2, 3, 0, 0}), {{2, 4, 1}, {{2, 4, 150}, {1, 2, 200}, {1, 4, 300}}, {}}},
            // A dead heat for third: five pairs paid.
            {EvenRace(13, 4, {1, 2, 3, 0, 0}),
             {{1, 2, 3, 4}, {{1, 2, 120}, {1, 3, 130}, {1, 4, 140}, {2, 3, 150}, {2, 4, 160}}, {}}},
            // Horse 7 did not run: its pairs come back, 1 - 7 and 2 - 7 of the sheet too.
            {EvenRace(14, 7, {1, 2, 7, 0, 0}), {{1, 2, 3}, {{1, 2, 500}, {1, 3, 600}, {2, 3, 700}}, {7}}},
            // Its card damaged below: judged, but no chance to check.
            {EvenRace(15, 4, {1, 2, 3, 0, 0}), {{1, 2, 3}, {{1, 2, 100}, {1, 3, 100}, {2, 3, 100}}, {}}},
        }};
        for (auto [race, outcome] : races) {
            ASSERT_EQ(Said(store.Record(race)), "");
            ASSERT_EQ(Said(store.SetOutcome(race.Id, outcome)), "");
            ids.push_back(race.Id);
        }
        // 1 - 3 of the second race bought, 300 yen at 2.2: its value 0.5 × 2.2 = 1.1.
        ASSERT_TRUE(
            store.SetPurchase(ids[1], Purchase{{{1, 3, 300, 2.2, 2.6}}, {}, {}}, KeptForecast::Replace).Done());
    }
    ASSERT_EQ(DamageRecord(fixture.Path(),
                           QStringLiteral("UPDATE races SET cells = '[[\"x\"]]' WHERE id = %1").arg(ids[3])),
              QString());

    RecordStore reopened(fixture.Path());
    ASSERT_TRUE(reopened.Open(RecordOpening::Read).Ok());
    const RecordRead<std::vector<JudgedRow>> rows = reopened.Judged({}, true);
    ASSERT_TRUE(rows.Ok()) << Said(rows.Failed);
    const RecordFigures figures = FiguresOf(rows);
    EXPECT_EQ(figures.Totals.Races, 4);
    const Calibration c = ChancesOf(rows);
    EXPECT_EQ(c.All.Pairs, 27);
    EXPECT_EQ(c.All.Hits, 11);
    EXPECT_NEAR(c.All.LogLoss(), (12 * std::log(2.0) + 3 * std::log(7.0) + 12 * std::log(7.0 / 6)) / 27, 1e-9);
    EXPECT_NEAR(c.All.Brier(), (12 * 0.25 + 3 * 36.0 / 49 + 12 * 1.0 / 49) / 27, 1e-9);
    EXPECT_EQ(c.All.Bands[7].Pairs, 12); // [0.40, 0.60)
    EXPECT_DOUBLE_EQ(c.All.Bands[7].Return(), (150 + 200 + 300 + 120 + 130 + 140 + 150 + 160) / 1200.0);
    EXPECT_EQ(c.All.Bands[4].Pairs, 15); // [0.10, 0.20)
    EXPECT_EQ(c.Shown.Pairs, 7);
    EXPECT_EQ(c.Shown.Hits, 5);
    EXPECT_DOUBLE_EQ(c.Shown.Bands[7].Return(), (200 + 120 + 130 + 150) / 600.0);
    // The value bands from the purchase's odds: the pair bought, and the same pair shown.
    ASSERT_TRUE(c.HasWideOdds && c.HasBought);
    EXPECT_EQ(c.BoughtValue.Pairs(), 1);
    EXPECT_EQ(c.BoughtValue.Bands[2].Stake, 300);
    EXPECT_EQ(c.BoughtValue.Bands[2].Paid, 390);
    EXPECT_EQ(c.ShownValue.Pairs(), 1);
    EXPECT_EQ(c.ShownValue.Bands[2].Paid, 130);
}

} // namespace
} // namespace perumoa::test
