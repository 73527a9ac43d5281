/*
 * Takes card cells as typed text through ReadRaceCard and ScoreRunners and checks the working
 * figures of each horse. Figures give an average and its rank, place odds give a midpoint and its
 * rank, and the two ranks decide agreement. A horse in agreement takes its odds rank as placing
 * key, the others take 100, and the final rank follows from the keys. The tests go from a full
 * worked example to single rules, ties, and entries left from an earlier forecast.
 */
#include <gtest/gtest.h>

#include "engine/Scoring.h"
#include "tests/engine/EngineFixtures.h"

namespace perumoa {
namespace {

// The runner count has to be on the card before ScoreRunners, which gets n in no other way. The
// score is taken by value, so a caller can start several runs from the same earlier result without
// changing it.
RunnerScore Score(const CardCells& cells, int n, RunnerScore score = {})
{
    RaceCard card;
    card.RunnerCount = static_cast<std::int16_t>(n);
    ReadRaceCard(cells, card);
    ScoreRunners(card, score);
    return score;
}

// Two horses show how the last columns hang together. Horse 3 is first by figures but sixth by
// odds, so it does not agree and gets key 100. Horse 7 has key 7 yet final rank 6, because only
// six keys are 7 or less. Horses 3 and 8 share key 100 and so share final rank 8.
struct ExampleRow {
    int Missing, Races;
    double Average;
    int FigureRank, FigureTies;
    double Low, High, Mid;
    int OddsRank, OddsTies, Agreement, PlacingKey, FinalRank;
};

TEST(ScoreRunners, WorkedExampleOfEightRunners)
{
    // Horse 8 has no place odds: it is ranked nowhere, and the seven others rank among themselves.
    const ExampleRow table[] = {
        {0, 3, 4.0 / 3, 2, 1, 1.1, 1.3, 1.2, 1, 1, 1, 1, 1},   {1, 2, 4, 4, 2, 1.5, 2.1, 1.8, 3, 1, 1, 3, 3},
        {3, 1, 0, 1, 1, 3.0, 5.0, 4.0, 6, 1, 0, 100, 8},       {0, 3, 2, 3, 1, 1.4, 1.8, 1.6, 2, 1, 1, 2, 2},
        {0, 3, 8, 6, 1, 2.0, 3.2, 2.6, 5, 1, 1, 5, 5},         {0, 3, 4, 5, 1, 1.8, 2.6, 2.2, 4, 1, 1, 4, 4},
        {0, 3, 32.0 / 3, 7, 1, 5.5, 9.0, 7.25, 7, 1, 1, 7, 6}, {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 8},
    };
    const RunnerScore s = Score(test::WorkedExampleCells(), 8);
    for (int h = 1; h <= 8; ++h) {
        const ExampleRow& e = table[h - 1];
        SCOPED_TRACE(testing::Message() << "horse " << h);
        EXPECT_EQ(s.MissingCount[h], e.Missing);
        EXPECT_EQ(s.RaceCount[h], e.Races);
        EXPECT_EQ(s.AverageFigure[h], e.Average);
        EXPECT_EQ(s.FigureRank[h], e.FigureRank);
        EXPECT_EQ(s.FigureTieCount[h], e.FigureTies);
        EXPECT_EQ(s.MidOdds[h], (e.Low + e.High) / 2); // exactly, in double precision
        EXPECT_DOUBLE_EQ(s.MidOdds[h], e.Mid);
        EXPECT_EQ(s.OddsRank[h], e.OddsRank);
        EXPECT_EQ(s.OddsTieCount[h], e.OddsTies);
        EXPECT_EQ(s.Agreement[h], e.Agreement);
        EXPECT_EQ(s.PlacingKey[h], e.PlacingKey);
        EXPECT_EQ(s.FinalRank[h], e.FinalRank);
    }
}

TEST(ScoreRunners, EmptyCardRanksNobodyAndNobodyAgrees)
{
    for (const int n : {7, 8, 18}) {
        const RunnerScore s = Score(CardCells{}, n);
        for (int h = 1; h <= n; ++h) {
            SCOPED_TRACE(testing::Message() << n << " runners, horse " << h);
            EXPECT_EQ(s.AverageFigure[h], 0.0);
            EXPECT_EQ(s.MidOdds[h], 0.0);
            EXPECT_EQ(s.FigureRank[h], 0);
            EXPECT_EQ(s.OddsRank[h], 0);
            EXPECT_EQ(s.FigureTieCount[h], 0);
            EXPECT_EQ(s.OddsTieCount[h], 0);
            EXPECT_EQ(s.Agreement[h], 0);
            // The key 100 lies above any odds rank, so horses in agreement come first. With all n
            // horses at 100, none is ahead of another and they share the last place, n.
            EXPECT_EQ(s.PlacingKey[h], 100);
            EXPECT_EQ(s.FinalRank[h], n);
        }
    }
}

// Both rankings must break ties the same way, lower horse first. If only one did, some horses
// would have an odds rank worse than their figure rank and lose their agreement.
TEST(ScoreRunners, IdenticalFiguresAndOddsPlaceTheHorsesInNumberOrder)
{
    CardCells cells{};
    for (int h = 1; h <= MaxRunners; ++h)
        cells[h] = {"3", "3", "3", "2.0", "4.0"};
    const RunnerScore s = Score(cells, MaxRunners);
    for (int h = 1; h <= MaxRunners; ++h) {
        EXPECT_EQ(s.FigureRank[h], h);
        EXPECT_EQ(s.OddsRank[h], h);
        EXPECT_EQ(s.Agreement[h], 1);
        EXPECT_EQ(s.FinalRank[h], h);
    }
}

TEST(ScoreRunners, MissingFiguresDoNotLowerTheAverage)
{
    struct Case {
        RunnerCells Cells;
        int Missing, Races;
        double Average;
    };
    // The average divides by the races that count, 3 less the missing ones but at least 1: 4, 0, 2
    // gives 6 / 2 = 3, and three empty cells give 0 / 1 = 0. A 0, an empty cell, text and 0.4
    // count as missing, while negative figures count as races, so 3 and -3 average 0 over two.
    const Case cases[] = {
        {{"0", "0", "7", "", ""}, 2, 1, 7},     {{"", "", "", "", ""}, 3, 1, 0},
        {{"4", "0", "2", "", ""}, 1, 2, 3},     {{"1", "", "2", "", ""}, 1, 2, 1.5},
        {{"3", "-3", "", "", ""}, 1, 2, 0},     {{"a", "0.4", " 9", "", ""}, 2, 1, 9},
        {{"99", "99", "99", "", ""}, 0, 3, 99}, {{"-9", "-9", "-9", "", ""}, 0, 3, -9},
    };
    for (const Case& c : cases) {
        const RunnerScore s = Score(test::CellsOf({c.Cells}), 8);
        EXPECT_EQ(s.MissingCount[1], c.Missing) << c.Cells.Figure3 << ',' << c.Cells.Figure2;
        EXPECT_EQ(s.RaceCount[1], c.Races) << c.Cells.Figure3 << ',' << c.Cells.Figure2;
        EXPECT_EQ(s.AverageFigure[1], c.Average) << c.Cells.Figure3 << ',' << c.Cells.Figure2;
    }
}

// Agreement is the odds rank not worse than the figure rank, unless the horse has neither an
// average nor odds, or has no low place odds (scratched, or the odds not typed).
TEST(ScoreRunners, AgreementRule)
{
    struct Case {
        const char* What;
        RunnerCells Horse1, Horse2;
        int Agreement1, Agreement2;
    };
    // An average of 0 still ranks when the horse has odds. In "odds, no average" horse 1 is first
    // by figures with 0 but second by odds, 3 against 2, so it does not agree. A low price alone
    // is enough to take part: 1.5 with no high gives the midpoint 0.75, first by odds.
    const Case cases[] = {
        {"ranks equal", {"1", "", "", "1", "1"}, {"2", "", "", "2", "2"}, 1, 1},
        {"odds rank better", {"2", "", "", "1", "1"}, {"1", "", "", "2", "2"}, 1, 0},
        {"no average and no odds", {"", "", "", "", ""}, {"5", "", "", "2", "2"}, 0, 1},
        // horse 1 is ranked nowhere, so horse 2 is first by both
        {"average, no odds", {"5", "", "", "", ""}, {"1", "", "", "2", "2"}, 0, 1},
        {"figures, odds not typed", {"1", "2", "1", "", ""}, {"5", "", "", "2", "2"}, 0, 1},
        {"scratched: figures, low odds 0", {"1", "1", "1", "0", "2.5"}, {"5", "", "", "2", "2"}, 0, 1},
        {"low odds only", {"1", "", "", "1.5", ""}, {"5", "", "", "2", "2"}, 1, 1},
        {"odds, no average", {"", "", "", "3", "3"}, {"5", "", "", "2", "2"}, 0, 1},
        {"figures that sum to 0, no odds", {"3", "-3", "", "", ""}, {"5", "", "", "2", "2"}, 0, 1},
    };
    for (const Case& c : cases) {
        // Six more horses with larger averages and odds keep the pair at ranks 1 and 2.
        CardCells cells = test::CellsOf({c.Horse1, c.Horse2});
        for (int h = 3; h <= 8; ++h)
            cells[h] = {"50", "", "", "90", "90"};
        const RunnerScore s = Score(cells, 8);
        EXPECT_EQ(s.Agreement[1], c.Agreement1) << c.What;
        EXPECT_EQ(s.Agreement[2], c.Agreement2) << c.What;
        EXPECT_EQ(s.PlacingKey[1], c.Agreement1 ? s.OddsRank[1] : 100) << c.What;
    }
}

// Midpoints equal in decimal but not in double precision are not tied.
TEST(ScoreRunners, MidpointsAreComparedExactlyInDoublePrecision)
{
    const RunnerCells a{"", "", "", "1.1", "1.3"};
    const RunnerCells b{"", "", "", "1.2", "1.2"};
    // Both orders are needed to rule out a tie. With a first, a tie would put a at rank 1 as the
    // lower horse; with b first, the ranks would look right but b would have a tie count of 2.
    for (const bool bFirst : {false, true}) {
        const RunnerScore s = Score(bFirst ? test::CellsOf({b, a}) : test::CellsOf({a, b}), 8);
        const int hb = bFirst ? 1 : 2;
        const int ha = bFirst ? 2 : 1;
        EXPECT_GT(s.MidOdds[ha], 1.2);
        EXPECT_EQ(s.MidOdds[hb], 1.2);
        EXPECT_EQ(s.OddsRank[hb], 1) << "the six horses without odds are ranked nowhere";
        EXPECT_EQ(s.OddsRank[ha], 2);
        EXPECT_EQ(s.OddsTieCount[hb], 1);
    }

    // All three midpoints are 1.8 in decimal, but 1.7 + 1.9 comes out just below 3.6 in double
    // precision, so horse 3 goes ahead of the two that tie.
    const RunnerScore s = Score(
        test::CellsOf({{"", "", "", "1.5", "2.1"}, {"", "", "", "1.6", "2.0"}, {"", "", "", "1.7", "1.9"}}), 3);
    EXPECT_EQ(s.OddsRank[3], 1); // 1.7 to 1.9 comes first
    EXPECT_EQ(s.OddsRank[1], 2); // 1.5 to 2.1 and 1.6 to 2.0 tie, the lower horse first
    EXPECT_EQ(s.OddsRank[2], 3);
    EXPECT_EQ(s.OddsTieCount[1], 2);
    EXPECT_EQ(s.OddsTieCount[2], 1);
    EXPECT_EQ(s.MidOdds[1], s.MidOdds[2]);
    EXPECT_LT(s.MidOdds[3], s.MidOdds[1]);
}

// Rows above the runner count play no part, and the working entries above it keep what an
// earlier forecast with more runners left there.
TEST(ScoreRunners, RowsAboveTheRunnerCountPlayNoPart)
{
    const RunnerScore earlier = Score(test::FullFieldCells(MaxRunners), MaxRunners);

    CardCells crowded = test::FullFieldCells(MaxRunners);
    CardCells bare = test::FullFieldCells(12);
    // Both runs start from the same 18-horse result, so a difference between them could come only
    // from the cells.
    const RunnerScore withRows = Score(crowded, 12, earlier);
    const RunnerScore withoutRows = Score(bare, 12, earlier);
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(withRows.FigureRank[h], withoutRows.FigureRank[h]);
        EXPECT_EQ(withRows.OddsRank[h], withoutRows.OddsRank[h]);
        EXPECT_EQ(withRows.FinalRank[h], withoutRows.FinalRank[h]);
        EXPECT_EQ(withRows.FinalRank[h], h);
    }
    // These are still the figures of the earlier race, so whoever reads a reused score must stop
    // at the runner count.
    for (int h = 13; h <= MaxRunners; ++h) {
        EXPECT_EQ(withRows.FinalRank[h], earlier.FinalRank[h]);
        EXPECT_EQ(withRows.MidOdds[h], earlier.MidOdds[h]);
    }
}

} // namespace
} // namespace perumoa
