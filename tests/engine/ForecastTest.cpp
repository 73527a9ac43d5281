#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/Forecast.h"
#include "engine/SheetCaptions.h"
#include "tests/engine/EngineFixtures.h"

namespace perumoa {
namespace {

using Marks = std::array<std::int16_t, 5>;
using Slots = std::array<std::int16_t, 4>;

// Successive forecasts of one card, as the window makes them.
struct ForecastRun : RaceForecast {
    void Forecast(const CardCells& cells, int n)
    {
        Card.RunnerCount = static_cast<std::int16_t>(n);
        static_cast<RaceForecast&>(*this) = ForecastRace(cells, Card);
    }
};

TEST(ForecastRace, WorkedExampleFromCellTextsToCaptions)
{
    ForecastRun run;
    run.Forecast(test::WorkedExampleCells(), 8);
    EXPECT_EQ(run.Result.MarkedHorses, (Marks{1, 4, 2, 6, 5}));
    EXPECT_EQ(run.Result.LongShots, (Slots{2, 6, 5, 7}));
    EXPECT_EQ(run.Picks.RunLength, 6);
    EXPECT_EQ(run.Picks.Placing[8], 8);
    EXPECT_EQ(run.Picks.Placing[7], 0);

    const SheetCaptions sheet = BuildSheetCaptions(run.Result, {"東京", 11, "ジャパンカップ"});
    EXPECT_EQ(sheet.LongShotRows[0], "7\u3000番");
    EXPECT_EQ(sheet.LongShotRows[1], "-");
    EXPECT_EQ(sheet.HonmeiPairs[0], "1 - 7");
}

// Odds the wrong way round are named, horse by horse, with the numbers as read (to a tenth as the
// grid shows odds); a horse missing
// either odds, or with them the right way round or equal, is not.
TEST(ForecastRace, ReversedOddsAreNamedByHorse)
{
    const struct {
        std::array<std::array<const char*, 2>, 3> odds; // horses 1..3, low and high
        const char* text;
    } cases[] = {
        {{{{"1.1", "1.3"}, {"1.5", "2.1"}, {"3.5", "0.5"}}}, "3番の複勝オッズが 3.5～0.5 です。"},
        {{{{"４", "２"}, {"1.5", "2.1"}, {"3.5", "0.5"}}}, "1番の複勝オッズが 4.0～2.0、3番が 3.5～0.5 です。"},
        {{{{"5.0", "2.0"}, {"1.5", "2.1"}, {"12.25", "12"}}},
         "1番の複勝オッズが 5.0～2.0、3番が 12.25～12.0 です。"},
        {{{{"1.1", "1.1"}, {"1.5", ""}, {"", "0.5"}}}, ""},
    };
    for (const auto& c : cases) {
        CardCells cells{};
        for (std::size_t h = 0; h < 3; ++h)
            cells[h + 1] = {"1", "1", "1", c.odds[h][0], c.odds[h][1]};
        EXPECT_EQ(ReversedOddsText(cells, 3), c.text);
        EXPECT_EQ(ReversedOddsText(cells, 2),
                  c.odds[0][0] == std::string("４")    ? "1番の複勝オッズが 4.0～2.0 です。"
                  : c.odds[0][0] == std::string("5.0") ? "1番の複勝オッズが 5.0～2.0 です。"
                                                       : "");
    }
}

// Why a forecast marks no horse: no place odds at all, or none of the horses with odds agrees.
TEST(ForecastRace, AForecastWithoutMarksSaysWhy)
{
    ForecastRun run;
    run.Forecast(test::WorkedExampleCells(), 8);
    EXPECT_EQ(NoMarkReason(run), "");
    CardCells noOdds = test::WorkedExampleCells();
    for (RunnerCells& row : noOdds)
        row.OddsLow.clear(), row.OddsHigh.clear();
    run.Forecast(noOdds, 8);
    EXPECT_EQ(NoMarkReason(run), "複勝オッズが入っていません");
    run.Forecast(CardCells{}, 10);
    EXPECT_EQ(NoMarkReason(run), "複勝オッズが入っていません");
    // Horse 1's odds meet at 0 and it has no figures, so it never agrees; horse 2 ranks behind it
    // by its odds and ahead of it by its figures.
    CardCells behind{};
    behind[1] = {"", "", "", "1", "-1"};
    behind[2] = {"-1", "-1", "-1", "1.0", "1.2"};
    run.Forecast(behind, 2);
    EXPECT_EQ(NoMarkReason(run), "複勝オッズの順位が前3走の順位以内の馬がいません");
}

TEST(ForecastRace, EmptyCardGivesNoPicks)
{
    ForecastRun run;
    run.Forecast(CardCells{}, 10);
    EXPECT_EQ(run.Result.MarkedHorses, Marks{});
    EXPECT_EQ(run.Result.LongShots, Slots{});
    EXPECT_EQ(run.Picks.RunLength, 1);
    EXPECT_EQ(run.Picks.Placing[10], 10); // held, but shown nowhere
}

// A horse without low place odds takes no place in either ranking (its ranks are 0), so it moves
// no other horse's marks, and it is never marked and never a long shot. Horses 1 to 8 carry
// figures h + 1 and odds rising with h; horse 9's row varies, and the eight agree whatever it holds.
TEST(ForecastRace, AHorseWithoutPlaceOddsIsNeitherMarkedNorALongShot)
{
    struct Case {
        const char* What;
        RunnerCells Ninth;
        int Agreement, FigureRank, OddsRank;
        Marks Marked;
        Slots LongShots;
    };
    const Case cases[] = {
        // Scratched: the import wrote low odds 0 and the figures typed before stay.
        {"scratched, with figures", {"1", "1", "1", "0", "1.5"}, 0, 0, 0, {1, 2, 3, 4, 5}, {6, 7, 8, 0}},
        {"scratched, the worst figures", {"12", "12", "12", "0.0", "0.0"}, 0, 0, 0, {1, 2, 3, 4, 5}, {6, 7, 8, 0}},
        {"no figures, odds 0", {"", "", "", "0", "0"}, 0, 0, 0, {1, 2, 3, 4, 5}, {6, 7, 8, 0}},
        {"figures, odds not typed", {"1", "1", "1", "", ""}, 0, 0, 0, {1, 2, 3, 4, 5}, {6, 7, 8, 0}},
        {"with odds, in agreement", {"1", "1", "1", "1.0", "1.5"}, 1, 1, 1, {9, 1, 2, 3, 4}, {5, 6, 7, 8}},
        {"with odds, out of agreement", {"1", "1", "1", "20", "30"}, 0, 1, 9, {1, 2, 3, 4, 5}, {6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        CardCells cells{};
        for (int h = 1; h <= 8; ++h) {
            const std::string figure = std::to_string(h + 1);
            cells[static_cast<std::size_t>(h)] = {figure, figure, figure, std::to_string(h + 1),
                                                  std::to_string(h + 2)};
        }
        cells[9] = c.Ninth;
        ForecastRun run;
        run.Forecast(cells, 9);
        SCOPED_TRACE(c.What);
        EXPECT_EQ(run.Score.FigureRank[9], c.FigureRank);
        EXPECT_EQ(run.Score.OddsRank[9], c.OddsRank);
        if (c.OddsRank == 0) {
            EXPECT_EQ(run.Score.FigureTieCount[9], 0);
            EXPECT_EQ(run.Score.OddsTieCount[9], 0);
        }
        EXPECT_EQ(run.Score.Agreement[9], c.Agreement);
        EXPECT_EQ(run.Score.PlacingKey[9], c.Agreement ? c.OddsRank : 100);
        for (int h = 1; h <= 8; ++h)
            EXPECT_EQ(run.Score.Agreement[h], 1) << "horse " << h;
        EXPECT_EQ(run.Picks.RunLength, 9);
        EXPECT_EQ(run.Result.MarkedHorses, c.Marked);
        EXPECT_EQ(run.Result.LongShots, c.LongShots);
    }
}

// The second forecast on the same state, with fewer runners or fewer horses in agreement, gives
// what it gives on a fresh state; only the card rows above its runner count keep the first's.
TEST(ForecastRace, ASmallerSecondForecastLeavesNothingOfTheFirst)
{
    struct Case {
        const char* What;
        CardCells Cells;
        int N;
    };
    const Case seconds[] = {
        {"worked example", test::WorkedExampleCells(), 8},
        {"empty card", CardCells{}, 8},
        {"three of ten in agreement",
         test::CellsOf({{"1", "", "", "1", "1"}, {"2", "", "", "2", "2"}, {"3", "", "", "3", "3"}}), 10},
        {"seven runners", test::FullFieldCells(7), 7},
    };
    for (const Case& second : seconds) {
        ForecastRun run;
        run.Forecast(test::FullFieldCells(MaxRunners), MaxRunners);
        ASSERT_EQ(run.Result.LongShots, (Slots{15, 16, 17, 18}));
        run.Forecast(second.Cells, second.N);

        ForecastRun fresh;
        fresh.Forecast(second.Cells, second.N);
        SCOPED_TRACE(second.What);
        EXPECT_EQ(run.Result.MarkedHorses, fresh.Result.MarkedHorses);
        EXPECT_EQ(run.Result.LongShots, fresh.Result.LongShots);
        EXPECT_EQ(run.Picks.Placing, fresh.Picks.Placing);
        EXPECT_EQ(run.Picks.RunLength, fresh.Picks.RunLength);
        for (int h = 1; h <= second.N; ++h)
            EXPECT_EQ(run.Score.FinalRank[h], fresh.Score.FinalRank[h]);
        EXPECT_EQ(run.Card.Runners[MaxRunners].Figure1, MaxRunners);
    }
}

} // namespace
} // namespace perumoa
