/*
 * Checks how the text cells of a race card become numbers, and the helpers that inspect pasted or
 * typed rows. ReadRaceCard takes the runner count already set in the card and fills that many
 * rows, so each test sets RunnerCount before the call. FilledRowsBelow reports text in the rows
 * past that count, which reading passes over. Rows are indexed by horse number from 1.
 */
#include <gtest/gtest.h>

#include "engine/RaceCard.h"
#include "tests/engine/EngineFixtures.h"

namespace perumoa {
namespace {

// Compares the odds exactly, without a tolerance, so a rounded or shifted odds value shows up as a
// difference.
bool SameEntry(const RunnerEntry& a, const RunnerEntry& b)
{
    return a.Figure3 == b.Figure3 && a.Figure2 == b.Figure2 && a.Figure1 == b.Figure1
           && a.OddsLow == b.OddsLow && a.OddsHigh == b.OddsHigh;
}

TEST(ReadRaceCard, StoresTheFiveNumbersOfEachRow)
{
    RaceCard card;
    card.RunnerCount = 8;
    ReadRaceCard(test::WorkedExampleCells(), card);

    // Listed from horse 1 at index 0, hence the h - 1 below. The zeros stand for cells that give
    // no number, as in the whole last row.
    const RunnerEntry expected[] = {
        {1, 2, 1, 1.1, 1.3},  {5, 3, 0, 1.5, 2.1}, {0, 0, 0, 3.0, 5.0},   {2, 2, 2, 1.4, 1.8},
        {8, 10, 6, 2.0, 3.2}, {3, 4, 5, 1.8, 2.6}, {12, 9, 11, 5.5, 9.0}, {0, 0, 0, 0, 0},
    };
    for (int h = 1; h <= 8; ++h)
        EXPECT_TRUE(SameEntry(card.Runners[h], expected[h - 1])) << "horse " << h;
}

TEST(ReadRaceCard, FigureCellsAreRoundedAndOddsCellsAreNot)
{
    RaceCard card;
    card.RunnerCount = 7;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A leading blank and a bare
    // trailing point are accepted, while 1.25 and 12.5 stay as they are.
    ReadRaceCard(test::CellsOf({{"2.5", " 3.5", "1.", "1.25", "12.5"}}), card);
    EXPECT_TRUE(SameEntry(card.Runners[1], {2, 4, 1, 1.25, 12.5}));
}

// Rows above the runner count are neither read nor changed, however filled.
TEST(ReadRaceCard, LeavesRowsAboveTheRunnerCountAsStored)
{
    for (const int n : {7, 10, 17, 18}) {
        RaceCard card;
        card.RunnerCount = static_cast<std::int16_t>(n);
        // Odds of 9.5 cannot come from the cells, whose odds are whole numbers, so even row 9,
        // with the same figures, shows whether it was read.
        const RunnerEntry earlier{9, 9, 9, 9.5, 9.5};
        for (int h = 1; h <= MaxRunners; ++h)
            card.Runners[h] = earlier;

        // All rows hold text whatever n is, so only the runner count can stop the reading.
        ReadRaceCard(test::FullFieldCells(MaxRunners), card);

        for (int h = 1; h <= MaxRunners; ++h) {
            const auto figure = static_cast<std::int16_t>(h);
            const RunnerEntry read{figure, figure, figure, double(h), double(h + 1)};
            EXPECT_TRUE(SameEntry(card.Runners[h], h <= n ? read : earlier))
                << "runners " << n << ", horse " << h;
        }
        EXPECT_EQ(card.RunnerCount, n);
    }
}

TEST(ReadRaceCard, AnEmptyRowStoresZeros)
{
    RaceCard card;
    card.RunnerCount = 8;
    // Filled beforehand, so the test fails if empty cells merely leave the old values in place.
    card.Runners[3] = {5, 5, 5, 2.0, 3.0};
    ReadRaceCard(CardCells{}, card);
    EXPECT_TRUE(SameEntry(card.Runners[3], {}));
}

TEST(FilledRowsBelow, NamesEveryRowAfterTheRunnerCountThatHoldsAnything)
{
    CardCells cells{};
    cells[3].Figure1 = "2";        // above the count
    cells[9].OddsHigh = "1.5";     // any one cell
    cells[10].Figure3 = " \u3000"; // blanks only, the ideographic space too: nothing
    cells[12].Figure2 = "x";       // any text, numbers or not
    cells[18].OddsLow = "\t1";
    const struct {
        int RunnerCount;
        std::vector<int> Rows;
    } cases[] = {{8, {9, 12, 18}}, {9, {12, 18}}, {12, {18}}, {18, {}}, {0, {3, 9, 12, 18}}};
    // With 8 runners row 3 is within the count and row 10 holds only blanks, leaving 9, 12 and 18.
    // With 9 runners row 9 itself drops out.
    for (const auto& c : cases)
        EXPECT_EQ(FilledRowsBelow(cells, c.RunnerCount), c.Rows) << c.RunnerCount;
}

// One such cell is enough, and empty cells do not count, so a row of empty cells is no heading.
TEST(IsHeadingRow, SomeCellThatDoesNotOpenLikeANumber)
{
    const struct {
        std::vector<std::string> Cells;
        bool Heading;
    } cases[] = {
        {{"馬番", "前3走"}, true},
        {{"1", "2", "複勝"}, true},
        {{"1", " 2", "", "1.5", "-3"}, false},
        {{"１", "＋２", "．５", "\u3000３"}, false},
        {{"", ""}, false},
        {{"1a"}, false}, // opens like a number
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHeadingRow(c.Cells), c.Heading) << c.Cells.front();
    // Blanks in front and further text behind 馬番 are accepted, but a part of the word is not.
    EXPECT_TRUE(NamesHorseColumn("馬番"));
    EXPECT_TRUE(NamesHorseColumn(" 馬番号"));
    EXPECT_FALSE(NamesHorseColumn("番"));
}

} // namespace
} // namespace perumoa
