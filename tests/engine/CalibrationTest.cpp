// The pair chances checked against what happened, worked out by hand on three small races whose
// horses all have the same place odds, so that every pair's chance is a plain fraction: in a field
// of four each pair is in two of the four equally likely first threes (0.5), in a field of seven in
// five of thirty-five (1/7).
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/Calibration.h"

namespace perumoa {
namespace {

RaceCard EvenCard(int runners)
{
    RaceCard card;
    card.RunnerCount = static_cast<std::int16_t>(runners);
    for (int h = 1; h <= runners; ++h) {
        card.Runners[static_cast<std::size_t>(h)].OddsLow = 2.0;
        card.Runners[static_cast<std::size_t>(h)].OddsHigh = 2.0;
    }
    return card;
}

SheetBets Bets(std::array<std::int16_t, 5> marks)
{
    PredictionResult picks;
    picks.MarkedHorses = marks;
    return BetsOfSheet(picks);
}

struct ThreeRaces {
    // 1: four horses, 2-4-1 home; the sheet bets 1-2, 1-3, 2-3 at known wide odds.
    RaceCard Card1 = EvenCard(4);
    SheetBets Bets1 = Bets({1, 2, 3, 0, 0});
    RaceOutcome Outcome1{{2, 4, 1}, {{2, 4, 150}, {1, 2, 200}, {1, 4, 300}}, {}};
    WideOddsTable Odds1;
    // 2: four horses, a dead heat for third: five pairs paid; 1-3 bought, 300 yen at 2.2.
    RaceCard Card2 = EvenCard(4);
    SheetBets Bets2 = Bets({1, 2, 3, 0, 0});
    RaceOutcome Outcome2{{1, 2, 3, 4}, {{1, 2, 120}, {1, 3, 130}, {1, 4, 140}, {2, 3, 150}, {2, 4, 160}}, {}};
    std::vector<BoughtPair> Bought2{{1, 3, 300, 2.2, 2.6}};
    // 3: seven horses, 7 did not run: its six pairs are refunded, on the sheet 1-7 and 2-7 too.
    RaceCard Card3 = EvenCard(7);
    SheetBets Bets3 = Bets({1, 2, 7, 0, 0});
    RaceOutcome Outcome3{{1, 2, 3}, {{1, 2, 500}, {1, 3, 600}, {2, 3, 700}}, {7}};

    ThreeRaces()
    {
        Odds1.Set(1, 2, {15, 18}); // value 0.5 × 1.5 = 0.75
        Odds1.Set(1, 3, {18, 22}); // 0.9
        Odds1.Set(2, 3, {30, 35}); // 1.5
    }
    CalibrationRace Race(std::size_t i) const
    {
        switch (i % 3) {
        case 0:
            return {&Card1, &Bets1, &Outcome1, &Odds1, nullptr};
        case 1:
            return {&Card2, &Bets2, &Outcome2, nullptr, &Bought2};
        default:
            return {&Card3, &Bets3, &Outcome3, nullptr, nullptr};
        }
    }
};

constexpr std::size_t Half = 7;    // the band [0.40, 0.60)
constexpr std::size_t Seventh = 4; // the band [0.10, 0.20)

TEST(Calibration, ThreeRacesWorkedOutByHand)
{
    const ThreeRaces races;
    Calibration total;
    AddCalibrations(total, 3, 1, [&](std::size_t i) { return CalibrateRace(races.Race(i)); });

    // All: 6 + 6 + 15 pairs (race 3 without horse 7's six), hits 3 + 5 + 3.
    const CalibrationSet& all = total.All;
    EXPECT_EQ(all.Pairs, 27);
    EXPECT_EQ(all.Hits, 11);
    EXPECT_NEAR(all.MeanChance(), (12 * 0.5 + 15.0 / 7) / 27, 1e-9);
    const double logLoss = (12 * std::log(2.0) + 3 * std::log(7.0) + 12 * std::log(7.0 / 6)) / 27;
    EXPECT_NEAR(all.LogLoss(), logLoss, 1e-9);
    // Even odds make the model the naive one: 3 / C(4, 2) = 0.5, 3 / C(7, 2) = 1/7 (7 is counted).
    EXPECT_NEAR(all.NaiveLogLoss(), logLoss, 1e-9);
    EXPECT_NEAR(all.Brier(), (12 * 0.25 + 3 * 36.0 / 49 + 12 * 1.0 / 49) / 27, 1e-9);
    EXPECT_EQ(all.Bands[Half].Pairs, 12);
    EXPECT_EQ(all.Bands[Half].Hits, 8);
    EXPECT_NEAR(all.Bands[Half].MeanChance(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(all.Bands[Half].Return(), (150 + 200 + 300 + 120 + 130 + 140 + 150 + 160) / 1200.0);
    EXPECT_EQ(all.Bands[Seventh].Pairs, 15);
    EXPECT_EQ(all.Bands[Seventh].Hits, 3);
    EXPECT_DOUBLE_EQ(all.Bands[Seventh].Return(), (500 + 600 + 700) / 1500.0);
    for (std::size_t b : {0, 1, 2, 3, 5, 6, 8})
        EXPECT_EQ(all.Bands[b].Pairs, 0) << b;

    // Shown: 1-2, 1-3, 2-3 twice, then 1-2 alone (1-7 and 2-7 refunded).
    const CalibrationSet& shown = total.Shown;
    EXPECT_EQ(shown.Pairs, 7);
    EXPECT_EQ(shown.Hits, 5);
    EXPECT_NEAR(shown.Brier(), (4 * 0.25 + 2 * 0.25 + 36.0 / 49) / 7, 1e-9);
    EXPECT_EQ(shown.Bands[Half].Pairs, 6);
    EXPECT_EQ(shown.Bands[Half].Hits, 4);
    EXPECT_DOUBLE_EQ(shown.Bands[Half].Return(), (200 + 120 + 130 + 150) / 600.0);
    EXPECT_DOUBLE_EQ(shown.Bands[Seventh].Return(), 5.0);

    // Value: race 1's three pairs by its wide odds, race 2's 1-3 by the odds it was bought at.
    ASSERT_TRUE(total.HasWideOdds && total.HasBought);
    const auto& value = total.ShownValue.Bands;
    EXPECT_EQ(value[0].Pairs, 1); // 0.75: 1-2 hit, 200 yen
    EXPECT_DOUBLE_EQ(value[0].Return(), 2.0);
    EXPECT_EQ(value[1].Pairs, 1); // 0.9: missed
    EXPECT_EQ(value[1].Paid, 0);
    EXPECT_EQ(value[2].Pairs, 1); // 0.5 × 2.2 = 1.1: hit, 130
    EXPECT_DOUBLE_EQ(value[2].Return(), 1.3);
    EXPECT_EQ(value[3].Pairs, 1); // 1.5: missed
    const auto& bought = total.BoughtValue.Bands;
    EXPECT_EQ(total.BoughtValue.Pairs(), 1);
    EXPECT_EQ(bought[2].Stake, 300);
    EXPECT_EQ(bought[2].Paid, 390); // 3 × 130
}

TEST(Calibration, TheSameFiguresOnAnyNumberOfThreads)
{
    const ThreeRaces races;
    const auto run = [&](unsigned threads) {
        Calibration total;
        AddCalibrations(total, 3000, threads, [&](std::size_t i) { return CalibrateRace(races.Race(i)); });
        return total;
    };
    const Calibration one = run(1);
    for (unsigned threads : {2u, 3u, 8u}) {
        const Calibration many = run(threads);
        EXPECT_EQ(std::memcmp(&one.All, &many.All, sizeof one.All), 0) << threads;
        EXPECT_EQ(std::memcmp(&one.Shown, &many.Shown, sizeof one.Shown), 0) << threads;
        EXPECT_EQ(std::memcmp(&one.ShownValue, &many.ShownValue, sizeof one.ShownValue), 0) << threads;
    }
    EXPECT_EQ(one.All.Pairs, 27 * 1000);
}

TEST(Calibration, BandEdgesAreTheLowerOnesAndOneIsInTheLastBand)
{
    const std::array<std::pair<double, std::size_t>, 6> cases{
        {{0.0, 0}, {0.0099, 0}, {0.01, 1}, {0.3, 6}, {0.5999, 7}, {1.0, 8}}};
    for (const auto& [chance, band] : cases) {
        CalibrationSet set;
        set.AddPair(chance, 0.5, false, 0);
        EXPECT_EQ(set.Bands[band].Pairs, 1) << chance;
    }
    // A chance of 1 that missed is held at 1 − 1e-6: the loss is large but finite.
    CalibrationSet sure;
    sure.AddPair(1.0, 1.0, false, 0);
    EXPECT_NEAR(sure.LogLoss(), -std::log(1e-6), 1e-6);
}

TEST(Calibration, RacesWithoutChancesAddNothing)
{
    RaceCard card = EvenCard(4);
    card.Runners[3] = {};
    card.Runners[4] = {}; // two horses with place odds: no model
    const SheetBets bets = Bets({1, 2, 3, 0, 0});
    const RaceOutcome outcome{{1, 2, 3}, {{1, 2, 200}, {1, 3, 300}, {2, 3, 400}}, {}};
    const Calibration c = CalibrateRace({&card, &bets, &outcome, nullptr, nullptr});
    EXPECT_EQ(c.All.Pairs, 0);
    EXPECT_EQ(c.Shown.Pairs, 0);
    // Three with odds: the pairs with the fourth horse (no odds) are in neither set.
    card.Runners[3] = {0, 0, 0, 2.0, 2.0};
    const Calibration three = CalibrateRace({&card, &bets, &outcome, nullptr, nullptr});
    EXPECT_EQ(three.All.Pairs, 3);
    EXPECT_EQ(three.Shown.Pairs, 3);
}

CalibrationSet BandOf(std::size_t band, std::int64_t pairs, double chance, std::int64_t hits)
{
    CalibrationSet set;
    set.Bands[band].Pairs = pairs;
    set.Bands[band].ChanceSum = chance * static_cast<double>(pairs);
    set.Bands[band].Hits = hits;
    return set;
}

TEST(CalibrationVerdict, NamesTheBandFurthestOffWhenBeyondTwoStandardErrors)
{
    // 214 pairs at 0.39: the standard error is √(0.39·0.61/214) = 0.0333; 64 hits (0.30) are 0.09 off.
    EXPECT_EQ(CalibrationVerdict(BandOf(6, 214, 0.39, 64)),
              "0.30以上0.40未満の組は確率ほど当たっていません（確率 0.39、的中 0.30、214組）");
    // 80 hits (0.37) are within two errors.
    EXPECT_EQ(CalibrationVerdict(BandOf(6, 214, 0.39, 80)), "確率はおおむね当たっています");
    // Too many hits is named too; the last band is open above.
    EXPECT_EQ(CalibrationVerdict(BandOf(8, 100, 0.65, 85)),
              "0.60以上の組は確率より多く当たっています（確率 0.65、的中 0.85、100組）");
    // 99 pairs are too few to judge, however far off.
    EXPECT_EQ(CalibrationVerdict(BandOf(8, 99, 0.65, 0)), "組が少なく、まだ判断できません");
    // Of two large bands the one further off is named; a small band is passed over.
    CalibrationSet two = BandOf(6, 1000, 0.35, 300);   // 0.05 off
    two.Bands[3] = BandOf(3, 1000, 0.07, 50).Bands[3]; // 0.02 off
    two.Bands[8] = BandOf(8, 50, 0.7, 0).Bands[8];     // far off but small
    EXPECT_EQ(CalibrationVerdict(two),
              "0.30以上0.40未満の組は確率ほど当たっていません（確率 0.35、的中 0.30、1000組）");
}

} // namespace
} // namespace perumoa
