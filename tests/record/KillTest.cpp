// A program killed (SIGKILL) while it records leaves the old record or the new one, never half of
// one: a real child process is killed at several moments and the record read back each time.
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

// Every part of the race must come from one and the same round.
void ExpectWhole(const RecordedRace& race, int round)
{
    EXPECT_EQ(race.Title, QStringLiteral("round %1").arg(round));
    const std::string mark = std::to_string(round % 90 + 10);
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(race.Cells[static_cast<std::size_t>(h)].OddsHigh, mark) << "horse " << h;
    EXPECT_EQ(race.Picks.MarkedHorses[4], round % 18 + 1);
    EXPECT_EQ(race.Pairs.size(), 13);
    EXPECT_EQ(race.Pairs.last(), race.Title);
}

TEST(RecordKill, AKilledWriterLeavesAWholeRecord)
{
    RecordFixture fixture;
    for (const int waitMs : {0, 7, 40, 150}) {
        SCOPED_TRACE(waitMs);
        QProcess child;
        child.start(QStringLiteral(PERUMOA_RECORD_WRITER), {fixture.Path()});
        ASSERT_TRUE(child.waitForStarted());
        // Let it commit at least one round, then kill it in the middle of whatever it does.
        ASSERT_TRUE(child.waitForReadyRead(10000));
        QThread::msleep(static_cast<unsigned long>(waitMs));
        child.kill(); // SIGKILL
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        const int lastCommitted = lines.last().toInt();
        ASSERT_GT(lastCommitted, 0);

        RecordStore store(fixture.Path());
        const RecordStore::OpenReport report = store.Open();
        ASSERT_EQ(Said(report.Failed), "");
        ASSERT_TRUE(report.MovedAsideTo.isEmpty()) << report.Notice.toStdString();
        const std::optional<qint64> tokyo = store.Find(
            RaceKey{QDate(2026, 12, 13), QStringLiteral("東京"), 11, 0});
        const std::optional<qint64> nakayama = store.Find(
            RaceKey{QDate(2026, 12, 13), QStringLiteral("中山"), 11, 0});
        ASSERT_TRUE(tokyo && nakayama);
        const std::optional<RecordedRace> first = store.Load(*tokyo);
        const std::optional<RecordedRace> second = store.Load(*nakayama);
        ASSERT_TRUE(first && second);
        const int round = first->Title.mid(6).toInt();
        // The last round it printed, or the one after it whose commit was done before the print.
        EXPECT_TRUE(round == lastCommitted || round == lastCommitted + 1) << round << " vs " << lastCommitted;
        ExpectWhole(*first, round);
        ExpectWhole(*second, round); // both races of a transaction, or neither
    }
}

} // namespace
} // namespace perumoa::test
