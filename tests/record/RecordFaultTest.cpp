// The record under the faults a desktop meets: a full disk, a read-only folder, a damaged file. An
// intact record is never set aside, and a read never creates, moves or writes a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/common/RefusalText.h"
#include "tests/record/RecordFixture.h"

namespace perumoa::test {
namespace {

// A record of `count` races with their results, closed again (its -wal and -shm files gone).
void MakeRecord(const QString& path, int count)
{
    RecordStore store(path);
    ASSERT_TRUE(store.Open().Ok());
    std::vector<RecordedRace> races;
    std::vector<std::optional<RaceOutcome>> outcomes;
    for (int i = 0; i < count; ++i) {
        races.push_back(ExampleRace(QDate(2026, 1, 1).addDays(i).toString(Qt::ISODate)));
        outcomes.push_back(ExampleOutcome());
    }
    ASSERT_EQ(Said(store.RecordMany(races, outcomes)), "");
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_LINUX
// A folder mounted for the test (a small tmpfs, or a read-only bind of itself), unmounted after.
// Mounting wants root: where it is not allowed, Mounted() is false and the test is skipped.
class Mount {
public:
    explicit Mount(QString folder) : m_folder(std::move(folder)) {}
    ~Mount()
    {
        if (m_mounted)
            umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool Tmpfs(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = mount("tmpfs", m_folder.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
        return m_mounted;
    }
    bool ReadOnly()
    {
        const QByteArray at = m_folder.toLocal8Bit();
        m_mounted = mount(at.constData(), at.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (m_mounted && mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return false;
        return m_mounted;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

// Fills the disk of `folder` until a write fails: less than a page is left.
void FillDisk(const QString& folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(512, 'f');
    while (filler.write(page) == page.size()) {}
}
#endif

TEST(RecordFaults, AFullDiskLeavesTheRecordWhereItIsAndItOpensAgainOnceThereIsRoom)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "a small disk of its own is a tmpfs mounted by the test: Linux only";
#else
    QTemporaryDir dir;
    Mount disk(dir.path());
    if (!disk.Tmpfs("2m"))
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));
    MakeRecord(path, 300);
    const QByteArray before = Bytes(path);
    FillDisk(dir.path());
    {
        RecordStore store(path);
        const RecordStore::OpenReport report = store.Open();
        ASSERT_TRUE(report.Failed);
        EXPECT_FALSE(store.IsOpen());
        EXPECT_TRUE(report.MovedAsideTo.isEmpty());
        EXPECT_TRUE(report.Notice.isEmpty());
        const QString said = report.Failed->Message;
        EXPECT_TRUE(said.contains(path)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("ファイルはそのまま"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("ディスク"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("予想"))) << said.toStdString();
        // A read goes on from the file as it stands.
        RecordStore reader(path);
        ASSERT_EQ(Said(reader.Open(RecordOpening::Read).Failed), "");
        EXPECT_EQ(reader.Judged().size(), 300u);
    }
    EXPECT_EQ(Bytes(path), before);
    for (const QString& file : FilesIn(dir.path()))
        EXPECT_FALSE(file.contains(QStringLiteral("damaged"))) << file.toStdString();

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("filler"))));
    RecordStore store(path);
    ASSERT_EQ(Said(store.Open().Failed), "");
    EXPECT_EQ(store.List().size(), 300u);
#endif
}

TEST(RecordFaults, AReadOnlyFolderLetsTheRecordBeReadAndIsNeverWritten)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP()
        << "a read-only folder is a read-only bind mount or a folder without write permission: Linux only";
#else
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("record.sqlite"));
    MakeRecord(path, 3);
    Mount readOnly(folder);
    // root writes through permission bits, so root mounts the folder read-only instead
    if (geteuid() == 0 ? !readOnly.ReadOnly() : chmod(folder.toLocal8Bit().constData(), 0555) != 0)
        GTEST_SKIP() << "the folder cannot be made read-only here";
    const QStringList files = FilesIn(folder);
    const QByteArray before = Bytes(path);

    RecordStore reader(path);
    ASSERT_EQ(Said(reader.Open(RecordOpening::Read).Failed), "");
    EXPECT_EQ(reader.List().size(), 3u);
    const RecordRead<std::vector<JudgedRow>> judged = reader.Judged();
    EXPECT_EQ(Said(judged.Failed), "");
    EXPECT_EQ(judged.size(), 3u);

    // The program's own record there: said, left as it is, opened again next time.
    RecordStore own(path);
    const RecordStore::OpenReport report = own.Open();
    ASSERT_TRUE(report.Failed);
    EXPECT_TRUE(report.MovedAsideTo.isEmpty());
    EXPECT_TRUE(report.Failed->Message.contains(QStringLiteral("ファイルはそのまま"))) << Said(report.Failed);
    EXPECT_EQ(FilesIn(folder), files);
    EXPECT_EQ(Bytes(path), before);
    chmod(folder.toLocal8Bit().constData(), 0755);
#endif
}

// Damaged pages: a read refuses the file by name, in Japanese, and leaves it where it is; SQLite's
// own account of the damage ("*** in database main *** On tree page …") is for the log.
TEST(RecordFaults, ADamagedRecordIsRefusedByAReadAndNothingIsCreated)
{
    RecordFixture fixture;
    MakeRecord(fixture.Path(), 400);
    {
        QFile file(fixture.Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(4096);
        file.write(QByteArray(8192, '\x5a'));
    }
    const QByteArray before = Bytes(fixture.Path());
    const QStringList files = FilesIn(fixture.dir.path());
    RecordStore reader(fixture.Path());
    const RecordStore::OpenReport report = reader.Open(RecordOpening::Read);
    ASSERT_TRUE(report.Failed);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(Said(report.Failed),
              QStringLiteral("記録のデータベース「%1」は壊れていて読めません（ファイルが壊れています）。"
                             "ファイルはそのままです。")
                  .arg(QDir::toNativeSeparators(fixture.Path()))
                  .toStdString());
    EXPECT_TRUE(report.MovedAsideTo.isEmpty());
    EXPECT_EQ(Bytes(fixture.Path()), before);
    EXPECT_EQ(FilesIn(fixture.dir.path()), files);
}

// An export reads every race from one snapshot: a race deleted by another program while it runs
// is exported as it was, and the export does not fail on it.
TEST(RecordFaults, ASnapshotReadIsNotDisturbedByARaceDeletedMeanwhile)
{
    RecordFixture fixture;
    MakeRecord(fixture.Path(), 20);
    RecordStore reader(fixture.Path());
    ASSERT_EQ(Said(reader.Open(RecordOpening::Read).Failed), "");
    RecordStore writer(fixture.Path());
    ASSERT_EQ(Said(writer.Open().Failed), "");

    ASSERT_EQ(Said(reader.BeginSnapshot()), "");
    const RecordRead<std::vector<RecordSummary>> rows = reader.List();
    ASSERT_EQ(rows.size(), 20u);
    ASSERT_EQ(Said(writer.Delete(rows[5].Id)), ""); // not held up by the reader
    for (const RecordSummary& row : rows)
        EXPECT_TRUE(reader.Load(row.Id).Ok()) << row.Id;
    reader.EndSnapshot();
    EXPECT_FALSE(reader.Load(rows[5].Id).Ok()); // after it, the record as it is now
    EXPECT_EQ(reader.List().size(), 19u);
}

// The whole file is checked at the first opening of a day and whenever it is not as the program
// left it (changed by another program, or a -wal file left by one that did not end cleanly or is
// using it now); any other opening reads only its header.
TEST(RecordFaults, TheWholeFileIsCheckedOnlyWhenItMatters)
{
    RecordFixture fixture;
    const QString path = fixture.Path();
    const auto checked = [&path](RecordOpening how) {
        RecordStore store(path);
        EXPECT_EQ(Said(store.Open(how).Failed), "");
        return store.CheckedAtOpening();
    };
    EXPECT_TRUE(checked(RecordOpening::Own)); // a new record
    MakeRecord(path, 10);
    EXPECT_FALSE(checked(RecordOpening::Own));
    EXPECT_FALSE(checked(RecordOpening::Read));
    EXPECT_FALSE(checked(RecordOpening::Named));

    ASSERT_EQ(DamageRecord(path, QStringLiteral("UPDATE races SET title = 'x' WHERE id = 1")), QString());
    EXPECT_TRUE(checked(RecordOpening::Read)); // a read notes nothing
    EXPECT_TRUE(checked(RecordOpening::Own));
    EXPECT_FALSE(checked(RecordOpening::Own));

    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("running"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("UPDATE races SET title = 'y' WHERE id = 1")));
        EXPECT_TRUE(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        EXPECT_TRUE(checked(RecordOpening::Own));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("running"));
    EXPECT_TRUE(checked(RecordOpening::Own)); // changed by the other meanwhile
    EXPECT_FALSE(checked(RecordOpening::Own));

    // The next day.
    QFile note(path + QStringLiteral("-checked"));
    ASSERT_TRUE(note.open(QIODevice::ReadWrite));
    QByteArray text = note.readAll();
    text.replace(0, 10, QDate::currentDate().addDays(-1).toString(Qt::ISODate).toUtf8());
    note.seek(0);
    note.write(text);
    note.close();
    EXPECT_TRUE(checked(RecordOpening::Own));
    EXPECT_FALSE(checked(RecordOpening::Own));
}

} // namespace
} // namespace perumoa::test
