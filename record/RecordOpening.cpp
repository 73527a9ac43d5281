#include "record/RecordStorePrivate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "formats/FileProblem.h"

// Opening a record: the program's own (a damaged file kept aside and a fresh record begun, any
// other failure leaving it where it is), one the user named (opened only when it is a record), a
// record opened only to read (never created, moved or written), and a record busy in another
// program.
namespace perumoa {
namespace recordstore {
namespace {

// The first name tried is the path with ".damaged-" and the time stamp. If that exists, "-2", "-3"
// and so on are added until a name is free, so an earlier damaged file is not overwritten.
QString FreeName(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    return name;
}

QString EmptyFile() { return QStringLiteral("空のファイルで、SQLite のデータベースではありません"); }

// Refuses a file that is no record of this program, read without writing a byte: a record is an
// SQLite file whose schema has the races. The refusal says what the file is not, or why it could
// not be read.
MaybeRefusal RecordFileRefusal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal(OpenProblem(file));
    if (file.size() == 0)
        return Refusal(EmptyFile());
    if (file.read(16) != QByteArray("SQLite format 3\0", 16))
        return Refusal(QStringLiteral("SQLite のデータベースではありません"));
    file.close();
    const QString name = ConnectionName("record-check");
    MaybeRefusal refused;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(RecordStore::BusyTimeoutMs));
        if (db.open()) {
            QSqlQuery q(db);
            const bool record = q.exec(QStringLiteral(
                                    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'races'"))
                                && q.next();
            if (!record)
                refused = Refusal(q.lastError().isValid() ? SqliteReason(q.lastError())
                                                          : QStringLiteral("ペルモアの記録ではありません"));
        } else {
            refused = Refusal(SqliteReason(db.lastError()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return refused;
}

// Beside the record: the day its whole file was last checked and the file as the program left it
// ("2027-01-03 4096000 1767400000000": its size and time of change in milliseconds).
QString CheckNote(const QString& file) { return file + QStringLiteral("-checked"); }

QString FileState(const QString& file)
{
    const QFileInfo info(file);
    return QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

// The file's name as SQLite's URI, to read it as a file no one changes meanwhile.
QString ImmutableUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
           + QStringLiteral("?immutable=1");
}

// SQLITE_CANTOPEN, SQLITE_READONLY, SQLITE_IOERR, SQLITE_FULL: what a read-only folder or a full
// disk gives a WAL record whose -shm file cannot be made.
bool WantsItsSideFiles(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 14 || code == 8 || code == 10 || code == 13);
}

} // namespace
} // namespace recordstore

using namespace recordstore;

void RecordStore::Private::Close()
{
    if (!connection.isEmpty()) {
        {
            QSqlDatabase db = Db();
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    // The file as this program leaves it, to be checked again only when it is found otherwise.
    if (open && writes && checkedOn.isValid()) {
        QFile note(CheckNote(path));
        if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
            note.write((checkedOn.toString(Qt::ISODate) + u' ' + FileState(path)).toUtf8());
    }
    open = false;
    writes = false;
}

bool RecordStore::Private::NeedsCheck(const QString& file)
{
    checked = false;
    checkedOn = {};
    QFile note(CheckNote(file));
    if (!note.open(QIODevice::ReadOnly))
        return true;
    const QString text = QString::fromUtf8(note.read(100));
    const QDate day = QDate::fromString(text.section(u' ', 0, 0), Qt::ISODate);
    const QFileInfo wal(file + QStringLiteral("-wal"));
    if (day != QDate::currentDate() || (wal.exists() && wal.size() > 0)
        || text.section(u' ', 1) != FileState(file))
        return true;
    checkedOn = day;
    return false;
}

std::optional<OpenAttempt> RecordStore::Private::Check(QSqlQuery& q)
{
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return Failure(q.lastError());
    if (q.value(0).toString() != QLatin1StringView("ok")) {
        qCWarning(RecordLog, "quick_check: %s", qPrintable(q.value(0).toString().section(u'\n', 0, 0)));
        return OpenAttempt{OpenState::Damaged, QStringLiteral("ファイルが壊れています")};
    }
    checked = true;
    checkedOn = QDate::currentDate();
    return std::nullopt;
}

OpenAttempt RecordStore::Private::Failure(const QSqlError& error)
{
    return {IsBusy(error)     ? OpenState::Busy
            : IsDamage(error) ? OpenState::Damaged
                              : OpenState::Failed,
            SqliteReason(error)};
}

OpenAttempt RecordStore::Private::TryOpen(const QString& file)
{
    Close();
    const bool check = NeedsCheck(file); // before SQLite makes a -wal file of its own
    connection = ConnectionName("record");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return Failure(db.lastError());
    QSqlQuery q(db);
    QSqlError error;
    // Reading the header finds a file that is no database; quick_check finds damaged pages, where
    // the file wants it.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return Failure(q.lastError());
    if (check)
        if (const std::optional<OpenAttempt> damaged = Check(q))
            return *damaged;
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Reading a season's races for the figures goes through the file's pages in place.
    q.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (!Migrate(error))
        return Failure(error);
    open = true;
    writes = true;
    return {};
}

OpenAttempt RecordStore::Private::TryOpenToRead()
{
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QFileInfo(path).isDir() ? OpenState::Damaged : OpenState::Failed, OpenProblem(file), true};
        if (file.size() == 0)
            return {OpenState::Damaged, EmptyFile(), true};
        if (file.read(16) != QByteArray("SQLite format 3\0", 16))
            return {OpenState::Damaged, QStringLiteral("SQLite のデータベースではありません"), true};
    }
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const bool check = NeedsCheck(path);
    bool earlier = false; // an earlier program's schema, to bring up to date first
    for (bool immutable : {!folder.isWritable(), true}) {
        Close();
        connection = ConnectionName("record-read");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Where SQLite can keep its -wal and -shm files beside the record, the connection is one
        // that may not write (query_only), so that it takes them away again as it closes; where
        // it cannot, the file is read as it stands.
        db.setDatabaseName(immutable ? ImmutableUri(path) : path);
        db.setConnectOptions((immutable ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;") : QString())
                             + QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("PRAGMA query_only=ON"))
            || !q.exec(
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'races'"))
            || !q.next()) {
            const QSqlError error = db.isOpen() ? q.lastError() : db.lastError();
            if (!immutable && WantsItsSideFiles(error))
                continue; // the folder takes no -shm file: read the file as it stands
            return Failure(error);
        }
        if (q.value(0).toInt() == 0)
            return {OpenState::Damaged, QStringLiteral("ペルモアの記録ではありません"), true};
        if (check)
            if (const std::optional<OpenAttempt> damaged = Check(q))
                return *damaged;
        q.finish();
        QSqlError error;
        if (!ReadVersion(error))
            return Failure(error);
        const int latest = static_cast<int>(Migrations().size());
        if (version > latest)
            return {OpenState::Failed, QStringLiteral("新しい版のペルモアが作った記録です")};
        if (version < latest && immutable)
            return {OpenState::Failed,
                    QStringLiteral("前の版のペルモアの記録で、書き込めないため読めません")};
        earlier = version < latest;
        if (!earlier) {
            q.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
            open = true;
            return {};
        }
        break;
    }
    if (!earlier)
        return {OpenState::Failed, QString()};
    // An earlier program's record is brought to this one's schema once, then read as any other.
    if (OpenAttempt migrated = TryOpen(path); migrated.State != OpenState::Ok)
        return migrated;
    Close();
    return TryOpenToRead();
}

RecordStore::OpenReport RecordStore::Private::OpenNamed(RecordOpening how)
{
    OpenReport report;
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists() && how == RecordOpening::Read) {
        report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」がありません。").arg(name));
        return report;
    }
    if (how == RecordOpening::Read) {
        const OpenAttempt opened = TryOpenToRead();
        if (opened.State == OpenState::Ok)
            return report;
        Close();
        report.Failed = Refusal(
            opened.State == OpenState::Busy ? BusyMessage()
            : opened.NotRecord
                ? QStringLiteral("「%1」は記録のデータベースではありません（%2）。ファイルはそのままです。")
                      .arg(name, opened.Detail)
            : opened.State == OpenState::Damaged
                ? QStringLiteral(
                      "記録のデータベース「%1」は壊れていて読めません（%2）。ファイルはそのままです。")
                      .arg(name, opened.Detail)
                : QStringLiteral("記録のデータベース「%1」を開けません（%2）。ファイルはそのままです。")
                      .arg(name, opened.Detail));
        return report;
    }
    if (info.exists()) {
        if (const MaybeRefusal notRecord = RecordFileRefusal(path)) {
            report.Failed = Refusal(
                QStringLiteral("「%1」は記録のデータベースではありません（%2）。ファイルはそのままです。")
                    .arg(name, notRecord->Message));
            return report;
        }
    } else if (!info.absoluteDir().exists()) {
        report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」のフォルダがありません。").arg(name));
        return report;
    }
    const OpenAttempt opened = TryOpen(path);
    if (opened.State == OpenState::Ok)
        return report;
    Close();
    report.Failed = Refusal(
        opened.State == OpenState::Busy
            ? BusyMessage()
            : QStringLiteral("記録のデータベース「%1」を開けません（%2）。ファイルはそのままです。")
                  .arg(name, opened.Detail));
    return report;
}

RecordStore::OpenReport RecordStore::Open(RecordOpening how)
{
    OpenReport report;
    if (how != RecordOpening::Own)
        return d->OpenNamed(how);
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    const OpenAttempt opened = d->TryOpen(d->path);
    if (opened.State == OpenState::Ok)
        return report;
    d->Close();
    if (opened.State == OpenState::Busy) {
        report.Failed = Refusal(BusyMessage());
        return report;
    }
    // Anything but damage to the file itself (a full disk, a read-only folder, no permission):
    // the record stays where it is, to be opened again next time.
    if (opened.State == OpenState::Failed) {
        report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」を開けません（%"
                                               "2）。ファイルはそのままで、次に開くときにまた使います。")
                                    .arg(QDir::toNativeSeparators(d->path), opened.Detail));
        return report;
    }

    // Damaged: keep the file aside untouched, begin a fresh record.
    if (QFileInfo::exists(d->path)) {
        const QString aside = FreeName(d->path);
        if (!QFile::rename(d->path, aside)) {
            report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」を開けません（%2）。")
                                        .arg(QDir::toNativeSeparators(d->path), opened.Detail));
            return report;
        }
        for (const char* suffix : {"-wal", "-shm"})
            if (QFileInfo::exists(d->path + QLatin1StringView(suffix)))
                QFile::rename(d->path + QLatin1StringView(suffix), aside + QLatin1StringView(suffix));
        QFile::remove(CheckNote(d->path)); // of the file set aside
        report.MovedAsideTo = aside;
    }
    if (const OpenAttempt again = d->TryOpen(d->path); again.State != OpenState::Ok) {
        d->Close();
        report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」を開けません（%2）。")
                                    .arg(QDir::toNativeSeparators(d->path),
                                         again.Detail.isEmpty() ? opened.Detail : again.Detail));
        return report;
    }
    report.Notice = QStringLiteral(
                        "記録のデータベースが読めないため（%1）、「%2」として残し、新しい記録を始めます。")
                        .arg(opened.Detail, QDir::toNativeSeparators(report.MovedAsideTo));
    return report;
}

} // namespace perumoa
