/*
 * Checks how an odds file is laid over a card that already has figures, odds and a heading. The
 * venue and race come from the file's name, the runner count, title and odds from its contents.
 * The tests of ApplyOddsFile start from the same filled card, so a changed value can be told from
 * an untouched one. The outcome depends on the file: it is applied in full, applied in part with a
 * refusal, or not applied at all.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli/OddsOption.h"
#include "pat98/VenueCodes.h"
#include "tests/common/OddsFileFixture.h"

namespace perumoa::cli {
namespace {

using test::MakeOddsFile;
using test::StandardFixture;
using test::WriteOddsFile;

// All 18 rows are filled, so rows that should be emptied show it. None of the odds checked after a
// successful read is 9.9.
CardInput CardWithFigures()
{
    CardInput card;
    card.RunnerCount = 18;
    card.Heading = RaceHeading{"中山", 3, "前のレース"};
    for (int h = 1; h <= MaxRunners; ++h)
        card.Cells[h] = RunnerCells{"1", "2", "3", "9.9", "9.9"};
    return card;
}

TEST(OddsOption, CodesFromTheFileName)
{
    // The venue is the first character after the dash and the race the third, with A for 10, B for
    // 11 and so on, in either case. A code out of range gives 0 for itself only: D would be race
    // 13, B venue 11. A name of another shape gives 0 for both.
    const struct {
        const char* name;
        int venue;
        int race;
    } cases[] = {
        {"ZO-5XB.JRA", 5, 11}, {"zo-a1a.jra", 10, 10}, {"ZO-50D.JRA", 5, 0},
        {"ZO-B1A.JRA", 0, 10}, {"odds.jra", 0, 0},     {"ZO-5XBB.JRA", 0, 0},
    };
    for (const auto& c : cases) {
        const OddsFileName::Codes codes = OddsFileName::Parse(QString::fromLatin1(c.name));
        EXPECT_EQ(codes.Venue, c.venue) << c.name;
        EXPECT_EQ(codes.Race, c.race) << c.name;
    }
}

TEST(OddsOption, NineOrMoreRunnersFillTheOddsAndTheHeading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZO-5XB.JRA");
    ASSERT_TRUE(WriteOddsFile(path, MakeOddsFile(StandardFixture(10, QStringLiteral("ジャパンカップ")))));
    CardInput card = CardWithFigures();
    EXPECT_FALSE(ApplyOddsFile(path, card).has_value());
    EXPECT_EQ(card.RunnerCount, 10);
    EXPECT_EQ(card.Heading.Venue, "東京");
    EXPECT_EQ(card.Heading.RaceNumber, 11);
    EXPECT_EQ(card.Heading.Title, QStringLiteral("ジャパンカップ").toStdString()); // blanks cut
    EXPECT_EQ(card.Cells[1].OddsLow, "1.1");
    // Runner 10 is the last in the file; from row 11 on, the old 9.9 must be gone.
    EXPECT_EQ(card.Cells[10].OddsHigh, "11.1");
    EXPECT_EQ(card.Cells[11].OddsLow, ""); // emptied above the runner count
    EXPECT_EQ(card.Cells[18].OddsHigh, "");
    EXPECT_EQ(card.Cells[11].Figure3, "1"); // figures untouched
    EXPECT_EQ(card.Cells[1].Figure1, "3");
}

TEST(OddsOption, FewerThanNineRunnersSetCountAndTitleOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZO-5XB.JRA");
    ASSERT_TRUE(WriteOddsFile(path, MakeOddsFile(StandardFixture(8))));
    CardInput card = CardWithFigures();
    const MaybeRefusal refused = ApplyOddsFile(path, card);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(ExitStatusOf(*refused), ExitNoWide);
    EXPECT_EQ(refused->Message, QStringLiteral("ワイド発売はありません！"));
    // A refusal does not mean an unchanged card here: the count went from 18 to 8 and the race
    // from 3 to 11, while the venue and the odds stayed.
    EXPECT_EQ(card.RunnerCount, 8);
    EXPECT_EQ(card.Heading.RaceNumber, 11);
    EXPECT_EQ(card.Heading.Venue, "中山"); // as before, like the window
    EXPECT_EQ(card.Cells[1].OddsLow, "9.9");
}

TEST(OddsOption, UnreadableFileLeavesTheCardAlone)
{
    QTemporaryDir dir;
    CardInput card = CardWithFigures();
    // The folder is empty, so there is nothing to read. This refusal has another exit status than
    // the one for too few runners, and it leaves the card whole.
    const MaybeRefusal refused = ApplyOddsFile(dir.filePath("ZO-5XB.JRA"), card);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(ExitStatusOf(*refused), ExitUsage);
    EXPECT_FALSE(refused->Message.isEmpty());
    EXPECT_EQ(card.RunnerCount, 18);
    EXPECT_EQ(card.Heading.Title, "前のレース");
}

} // namespace
} // namespace perumoa::cli
