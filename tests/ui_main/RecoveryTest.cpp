// The recovery file against a real process killed by SIGKILL: what was typed comes back exactly
// after OK in "前回の入力を復元しますか？"; キャンセル drops it; a normal end removes it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "patdata/CardFile.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/main/RecoveryKeeper.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

struct RecoveryTest : ::testing::Test {
    QTemporaryDir home;
    QProcess probe;
    QString snapshot; // the probe's window as it printed it

    QString RecoveryPath() const { return home.filePath(QStringLiteral("data/perumoa/recovery.json")); }

    // Starts the probe in a home of its own and waits until it has typed its card.
    void StartProbe(const QStringList& args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(PERUMOA_RECOVERY_PROBE), args);
        ASSERT_TRUE(probe.waitForStarted());
        QByteArray out;
        while (!out.contains('\n') && probe.waitForReadyRead(10000))
            out += probe.readAllStandardOutput();
        ASSERT_TRUE(out.startsWith("SNAPSHOT ")) << out.constData() << probe.readAllStandardError().constData();
        snapshot = QString::fromUtf8(out.mid(9).trimmed());
    }

    // The card on disk is the window's card, within a few seconds.
    void WaitForRecoveryFile()
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                CardDocument card;
                return QFile::exists(RecoveryPath()) && !ReadCardFile(RecoveryPath(), card)
                       && card.Cells[10].OddsLow == "0";
            },
            5000));
    }

    void KillProbe()
    {
        probe.kill(); // SIGKILL: no handler runs, nothing is tidied up
        ASSERT_TRUE(probe.waitForFinished());
        EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    }
};

TEST_F(RecoveryTest, TypedCardComesBackAfterSigkill)
{
    StartProbe();
    WaitForRecoveryFile();
    KillProbe();
    ASSERT_TRUE(QFile::exists(RecoveryPath()));

    MainWindowHarness h;
    h.window->PrepareInitialGrid();
    RecoveryKeeper keeper(*h.window, h.boxes, RecoveryPath());
    h.Answer({Answer::Ok});
    keeper.OfferAndStart();
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text, QStringLiteral("前回の入力を復元しますか？"));
    EXPECT_EQ(h.boxes.shown[0].title, QStringLiteral("入力の復元"));
    EXPECT_EQ(h.CardSnapshot(), snapshot);
    EXPECT_EQ(h.Text(1, 1), QStringLiteral("12"));
    EXPECT_FALSE(h.Cell(1, 1)->isEnabled());
}

TEST_F(RecoveryTest, CancelDropsTheRecoveredCard)
{
    StartProbe();
    WaitForRecoveryFile();
    KillProbe();

    MainWindowHarness h;
    h.window->PrepareInitialGrid();
    const QString before = h.CardSnapshot();
    RecoveryKeeper keeper(*h.window, h.boxes, RecoveryPath());
    h.Answer({Answer::Cancel});
    keeper.OfferAndStart();
    EXPECT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.CardSnapshot(), before);
    EXPECT_FALSE(QFile::exists(RecoveryPath()));

    // From then on the new card is kept.
    h.Type(1, 3, QStringLiteral("5"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(RecoveryPath()); }, 3000));
}

TEST_F(RecoveryTest, NormalEndRemovesTheFile)
{
    StartProbe({QStringLiteral("end")});
    WaitForRecoveryFile();
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(RecoveryPath()));

    // No file, no question.
    MainWindowHarness h;
    RecoveryKeeper keeper(*h.window, h.boxes, RecoveryPath());
    keeper.OfferAndStart();
    EXPECT_TRUE(h.boxes.shown.empty());
}

} // namespace
} // namespace perumoa::test
