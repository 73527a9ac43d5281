// The recovery file against real processes killed by SIGKILL: what was typed comes back exactly
// after OK (Enter) in "前回の入力を復元しますか？", which names the card; キャンセル keeps the file until
// the window's normal end; a normal end removes it; each running window keeps its own file, which no
// other window offers or removes while it runs; a lock naming this process but no window of it is
// one a killed process left; a lock of another machine is never stale.
#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "formats/CardFile.h"
#include "tests/common/FakeFileDialogs.h"
#include "tests/ui_main/MainWindowHarness.h"
#include "ui/common/MainMenu.h"
#include "ui/main/CardCommands.h"
#include "ui/main/RecoveryKeeper.h"

namespace perumoa::test {
namespace {

using Answer = MessageBoxes::Answer;

// A probe window in its own process, with the home of the test.
struct Probe {
    QProcess process;
    QString snapshot; // its window's card as it printed it
    int asked = -1;   // questions at its start

    // Starts it with the recovery folder `folder` and waits until it has typed its card.
    void Start(const QTemporaryDir& home, const QString& folder, const QStringList& args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
#ifndef Q_OS_WIN // the Windows build draws on its own platform, the only one it carries
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PERUMOA_RECOVERY_PROBE), QStringList{folder} + args);
        ASSERT_TRUE(process.waitForStarted());
        QByteArray out;
        while (out.count('\n') < 2 && process.waitForReadyRead(60000))
            out += process.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n');
        ASSERT_TRUE(lines.size() >= 2 && lines[0].startsWith("ASKED ") && lines[1].startsWith("SNAPSHOT "))
            << out.constData() << process.readAllStandardError().constData();
        asked = lines[0].mid(6).toInt();
        snapshot = QString::fromUtf8(lines[1].mid(9).trimmed());
    }

    void Kill()
    {
        process.kill(); // SIGKILL: no handler runs, nothing is tidied up
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    }
};

// A window of this process starting in that home: its answer to the restore question is `answer`.
struct StartedWindow {
    MainWindowHarness h;
    RecoveryKeeper keeper;

    StartedWindow(const QString& folder, Answer answer) : keeper(*h.window, h.boxes, folder)
    {
        h.window->PrepareInitialGrid();
        h.Answer({answer});
        keeper.OfferAndStart();
    }
};

struct RecoveryTest : ::testing::Test {
    QTemporaryDir home;
    Probe probe;

    QString Folder() const { return home.filePath(QStringLiteral("data/perumoa")); }
    QString RecoveryPath(const QString& name = QStringLiteral("recovery.json")) const
    {
        return QDir(Folder()).filePath(name);
    }

    void StartProbe(const QStringList& args = {}) { probe.Start(home, Folder(), args); }
    void KillProbe() { probe.Kill(); }

    // What the file keeps, once it is there and satisfies `ready`, within a few seconds.
    RecoveredCard WaitForRecovery(const QString& path, const std::function<bool(const RecoveredCard&)>& ready)
    {
        RecoveredCard kept;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QByteArray bytes;
                return !ReadCardBytes(path, bytes) && !ParseRecovery(bytes, kept) && ready(kept);
            },
            5000))
            << path.toStdString();
        return kept;
    }

    // The probe's card on disk is its window's card.
    void WaitForRecoveryFile(const QString& path)
    {
        WaitForRecovery(path, [](const RecoveredCard& kept) { return kept.Card.Cells[10].OddsLow == "0"; });
    }
    void WaitForRecoveryFile() { WaitForRecoveryFile(RecoveryPath()); }
};

TEST_F(RecoveryTest, TypedCardComesBackAfterSigkill)
{
    StartProbe();
    WaitForRecoveryFile();
    KillProbe();
    ASSERT_TRUE(QFile::exists(RecoveryPath()));

    MainWindowHarness h;
    h.window->PrepareInitialGrid();
    RecoveryKeeper keeper(*h.window, h.boxes, Folder());
    h.Answer({Answer::Ok});
    keeper.OfferAndStart();
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].kind, FakeMessageBoxes::Kind::Question);
    EXPECT_EQ(h.boxes.shown[0].text, QStringLiteral("前回の入力を復元しますか？"));
    EXPECT_EQ(h.boxes.shown[0].title, QStringLiteral("入力の復元"));
    EXPECT_EQ(h.boxes.shown[0].byDefault, Answer::Ok) << "Enter restores";
    EXPECT_EQ(h.CardSnapshot(), probe.snapshot);
    EXPECT_EQ(h.Text(1, 1), QStringLiteral("12"));
    EXPECT_FALSE(h.Cell(1, 1)->isEnabled());
}

TEST_F(RecoveryTest, CancelKeepsTheFileUntilTheWindowsNormalEnd)
{
    StartProbe();
    WaitForRecoveryFile();
    KillProbe();
    QByteArray left;
    ASSERT_FALSE(ReadCardBytes(RecoveryPath(), left));

    auto declined = std::make_unique<StartedWindow>(Folder(), Answer::Cancel);
    MainWindowHarness& h = declined->h;
    EXPECT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_NE(h.CardSnapshot(), probe.snapshot);

    // The new card is kept in a file of its own; the declined one stays as it was.
    h.Type(1, 3, QStringLiteral("5"));
    WaitForRecovery(RecoveryPath(QStringLiteral("recovery-2.json")),
                    [](const RecoveredCard& kept) { return kept.Card.Cells[3].Figure3 == "5"; });
    QByteArray still;
    ASSERT_FALSE(ReadCardBytes(RecoveryPath(), still));
    EXPECT_EQ(still, left);
    // Held by that window: another started meanwhile is not offered it.
    StartedWindow beside(Folder(), Answer::Ok);
    EXPECT_TRUE(beside.h.boxes.shown.empty());
    beside.keeper.Discard();

    // Gone without its normal end: both its files stay, and the next start offers the declined card
    // again; that window's normal end removes it with its own file.
    declined.reset();
    auto again = std::make_unique<StartedWindow>(Folder(), Answer::Cancel);
    EXPECT_EQ(again->h.boxes.shown.size(), 1u);
    again->keeper.Discard();
    EXPECT_FALSE(QFile::exists(RecoveryPath()));
    // What the declining window typed is offered at the start after.
    again.reset();
    StartedWindow last(Folder(), Answer::Ok);
    EXPECT_EQ(last.h.boxes.shown.size(), 1u);
    EXPECT_EQ(last.h.Text(1, 3), QStringLiteral("5"));
}

// Wine after a restart, and Windows after a reboot, can give the new perumoa the process number of
// one that was killed: its lock then names this very process.
TEST_F(RecoveryTest, LockNamingThisProcessButNoWindowOfItIsStale)
{
    CardDocument card;
    card.RunnerCount = 10;
    card.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    card.Cells[1] = {"3", "1", "2", "1.5", "2.0"};
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(RecoveryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RecoveryJson({card, QString(), std::nullopt}));
    file.close();
    QByteArray lockBytes; // a lock as this process writes one
    {
        QLockFile own(home.filePath(QStringLiteral("own.lock")));
        ASSERT_TRUE(own.tryLock(0));
        QFile written(home.filePath(QStringLiteral("own.lock")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        lockBytes = written.readAll();
    }
    // Windows names the machine in upper case (%COMPUTERNAME%): the host is matched whatever its case.
    QList<QByteArray> lines = lockBytes.split('\n');
    ASSERT_GE(lines.size(), 3);
    lines[2] = lines[2].toUpper();
    lockBytes = lines.join('\n');
    QFile lock(RecoveryPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lockBytes);
    lock.close();

    StartedWindow started(Folder(), Answer::Ok);
    ASSERT_EQ(started.h.boxes.shown.size(), 1u);
    EXPECT_EQ(started.h.boxes.shown[0].text,
              QStringLiteral("前回の入力を復元しますか？\n\n東京11R ジャパンカップ"));
    EXPECT_EQ(started.h.Text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(started.keeper.Path(), RecoveryPath());

    // A lock a window of this process holds is no such lock: a second window keeps a file of its own.
    StartedWindow second(Folder(), Answer::Ok);
    EXPECT_TRUE(second.h.boxes.shown.empty());
    EXPECT_EQ(second.keeper.Path(), RecoveryPath(QStringLiteral("recovery-2.json")));
}

// A lock on a shared home written by a window of another machine: whether that window still runs
// cannot be told from here, so however old the lock is, its file is never offered nor touched.
TEST_F(RecoveryTest, LockOfAnotherMachineIsNeverStale)
{
    CardDocument card;
    card.RunnerCount = 10;
    card.Heading = RaceHeading{"東京", 11, "ジャパンカップ"};
    card.Cells[1] = {"3", "1", "2", "1.5", "2.0"};
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QByteArray kept = RecoveryJson({card, QString(), std::nullopt});
    const QByteArray lockBytes("4242\nperumoa\nanother-machine\n");
    QFile file(RecoveryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kept);
    file.close();
    QFile lock(RecoveryPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lockBytes);
    lock.close();
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite)); // last changed an hour ago
    ASSERT_TRUE(
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();
    ASSERT_GT(QFileInfo(lock).lastModified().secsTo(QDateTime::currentDateTime()), 3000);

    {
        StartedWindow started(Folder(), Answer::Ok);
        EXPECT_TRUE(started.h.boxes.shown.empty());
        EXPECT_EQ(started.keeper.Path(), RecoveryPath(QStringLiteral("recovery-2.json")));
        EXPECT_EQ(started.h.Text(1, 1), QString());
        started.keeper.Discard();
    }
    for (const auto& [path, bytes] :
         {std::pair{RecoveryPath(), kept}, std::pair{RecoveryPath() + QStringLiteral(".lock"), lockBytes}}) {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(left.readAll(), bytes) << path.toStdString();
    }
}

TEST_F(RecoveryTest, NormalEndRemovesTheFile)
{
    StartProbe({QStringLiteral("end")});
    WaitForRecoveryFile();
    ASSERT_TRUE(probe.process.waitForFinished(60000));
    EXPECT_EQ(probe.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(RecoveryPath()));
    EXPECT_FALSE(QFile::exists(RecoveryPath() + QStringLiteral(".lock")));

    // No file, no question.
    MainWindowHarness h;
    RecoveryKeeper keeper(*h.window, h.boxes, Folder());
    keeper.OfferAndStart();
    EXPECT_TRUE(h.boxes.shown.empty());
}

TEST_F(RecoveryTest, SecondWindowLeavesTheRunningWindowsFileAlone)
{
    StartProbe();
    WaitForRecoveryFile();
    // Its lock as an hour-old window leaves it: age alone never makes a live window's lock stale.
    QFile lock(RecoveryPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();

    // A second window beside it is asked nothing (it would answer キャンセル) and keeps a file of its own.
    Probe second;
    second.Start(home, Folder(), {QStringLiteral("other")});
    EXPECT_EQ(second.asked, 0);
    WaitForRecoveryFile(RecoveryPath(QStringLiteral("recovery-2.json")));
    ASSERT_NE(second.snapshot, probe.snapshot);

    // The first crashes: the next start offers its card, not the card of the window still running.
    KillProbe();
    StartedWindow third(Folder(), Answer::Ok);
    EXPECT_EQ(third.h.boxes.shown.size(), 1u);
    EXPECT_EQ(third.h.CardSnapshot(), probe.snapshot);
    EXPECT_EQ(third.keeper.Path(), RecoveryPath());

    // The second crashes too: a start after that offers the second's card.
    second.Kill();
    StartedWindow fourth(Folder(), Answer::Ok);
    EXPECT_EQ(fourth.h.boxes.shown.size(), 1u);
    EXPECT_EQ(fourth.h.CardSnapshot(), second.snapshot);
    EXPECT_EQ(fourth.keeper.Path(), RecoveryPath(QStringLiteral("recovery-2.json")));

    // Nothing more to offer while both run; each end removes its own file.
    StartedWindow fifth(Folder(), Answer::Cancel);
    EXPECT_TRUE(fifth.h.boxes.shown.empty());
    third.keeper.Discard();
    fourth.keeper.Discard();
    EXPECT_FALSE(QFile::exists(RecoveryPath()));
    EXPECT_FALSE(QFile::exists(RecoveryPath(QStringLiteral("recovery-2.json"))));
}

TEST_F(RecoveryTest, RestoredCardStillBelongsToItsFile)
{
    const QString cardPath = home.filePath(QStringLiteral("東京11R.perumoa.json"));
    CardDocument card;
    card.RunnerCount = 10;
    card.Cells[1] = {"3", "1", "2", "1.5", "2.0"};
    card.Cells[2] = {"", "", "", "3.0", "4.5"};
    ASSERT_FALSE(WriteCardFile(cardPath, card));
    {
        MainWindowHarness h;
        h.window->PrepareInitialGrid();
        RecoveryKeeper keeper(*h.window, h.boxes, Folder());
        keeper.OfferAndStart();
        ASSERT_TRUE(h.window->OpenFile(cardPath));
        h.Type(1, 2, QStringLiteral("4")); // not saved yet
        WaitForRecovery(RecoveryPath(),
                        [](const RecoveredCard& kept) { return kept.Card.Cells[2].Figure3 == "4"; });
    } // gone without its normal end, as in a crash: the file stays, the lock goes

    StartedWindow restarted(Folder(), Answer::Ok);
    MainWindowHarness& h = restarted.h;
    FakeFileDialogs files;
    h.window->SetFileDialogs(files);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].text, QStringLiteral("前回の入力を復元しますか？\n\n東京11R.perumoa.json"));
    EXPECT_EQ(h.Text(1, 2), QStringLiteral("4"));
    EXPECT_EQ(h.LabelText(QStringLiteral("CardName")), QStringLiteral("東京11R.perumoa.json"));
    EXPECT_TRUE(h.window->CardFiles().Unsaved()) << "what was typed after the last save is still unsaved";

    // 上書き保存 (Ctrl+S) writes where the card came from, without asking for a name.
    h.window->Menu().SaveCard->trigger();
    EXPECT_EQ(files.asked, 0);
    CardDocument saved;
    ASSERT_FALSE(ReadCardFile(cardPath, saved));
    EXPECT_EQ(saved.Cells[2].Figure3, "4");
    EXPECT_EQ(saved.Cells[1].OddsHigh, "2.0");
    EXPECT_FALSE(h.window->CardFiles().Unsaved());
}

} // namespace
} // namespace perumoa::test
