/*
 * Open hands a file the user named to OpenNamed, which checks an existing file read-only before
 * TryOpen may change it; the program's own file goes straight to TryOpen. TryOpen answers Ok, Busy
 * or Damaged and sets open only once the schema is migrated. After any other answer its callers
 * run Close before they report or rename anything. The connection name kept in Private ties these
 * steps together.
 */
#include "record/RecordStorePrivate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formats/FileProblem.h"

// Opening a record: the program's own (a damaged file kept aside and a fresh record begun) or one
// the user named (opened only when it is a record), and a record busy in another program.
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

// Refuses a file that is no record of this program, read without writing a byte: a record is an
// SQLite file whose schema has the races. The refusal says what the file is not, or why it could
// not be read.
MaybeRefusal RecordFileRefusal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal(OpenProblem(file));
    // The length 16 is given so that the closing zero byte is compared as well. An empty or
    // shorter file fails here too.
    if (file.read(16) != QByteArray("SQLite format 3\0", 16))
        return Refusal(QStringLiteral("SQLite のデータベースではありません"));
    file.close();
    const QString name = ConnectionName("record-check");
    MaybeRefusal refused;
    {
        // db and q must be gone before removeDatabase runs, as Qt expects no object to use a
        // connection being removed. The inner block sees to that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(RecordStore::BusyTimeoutMs));
        if (db.open()) {
            QSqlQuery q(db);
            const bool record = q.exec(QStringLiteral(
                                    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'races'"))
                                && q.next();
            // A valid error means the schema could not be read. Without one, the query ran and
            // found no races table, so the file is a database of some other kind.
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

} // namespace
} // namespace recordstore

using namespace recordstore;

// May run more than once in a row, as after a failed TryOpen followed by another. The name in
// connection is not cleared, so the isValid test covers a connection that is already gone.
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
    open = false;
}

OpenAttempt RecordStore::Private::TryOpen(const QString& file)
{
    // Lets go of an earlier connection before its name is overwritten below; afterwards nothing
    // could find it to remove it.
    Close();
    connection = ConnectionName("record");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    // On failure the connection stays registered, because db still refers to it here. The caller
    // runs Close once this function has returned.
    if (!db.open())
        return {OpenState::Damaged, SqliteReason(db.lastError())};
    QSqlQuery q(db);
    QSqlError error;
    // Reading the header finds a file that is no database; quick_check finds damaged pages.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA quick_check"))
        || !q.next()) {
        error = q.lastError();
        // The two states must be kept apart: Open renames a damaged file of its own, but a busy
        // one is in use elsewhere and has to stay where it is.
        return {IsBusy(error) ? OpenState::Busy : OpenState::Damaged, SqliteReason(error)};
    }
    // The first row is either "ok" or the first problem found, and that text becomes the detail
    // shown to the user.
    if (q.value(0).toString() != QLatin1StringView("ok"))
        return {OpenState::Damaged, q.value(0).toString()};
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Reading a season's races for the figures goes through the file's pages in place.
    q.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
    // SQLite keeps this setting per connection, not in the file, so it is made at each opening.
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (!Migrate(error))
        return {IsBusy(error) ? OpenState::Busy : OpenState::Damaged, SqliteReason(error)};
    open = true;
    return {};
}

RecordStore::OpenReport RecordStore::Private::OpenNamed(RecordOpening how)
{
    OpenReport report;
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    // After these tests TryOpen can create a new file only if how is not Existing and the folder
    // is already there. Unlike Open, no folder is made for a path the user typed.
    if (info.exists()) {
        if (const MaybeRefusal notRecord = RecordFileRefusal(path)) {
            report.Failed = Refusal(
                QStringLiteral("「%1」は記録のデータベースではありません（%2）。ファイルはそのままです。")
                    .arg(name, notRecord->Message));
            return report;
        }
    } else if (how == RecordOpening::Existing) {
        report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」がありません。").arg(name));
        return report;
    } else if (!info.absoluteDir().exists()) {
        report.Failed = Refusal(QStringLiteral("記録のデータベース「%1」のフォルダがありません。").arg(name));
        return report;
    }
    const OpenAttempt opened = TryOpen(path);
    if (opened.State == OpenState::Ok)
        return report;
    // A named file that fails is only closed, never renamed or replaced.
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
    // The result is not looked at: if the folder cannot be made, TryOpen fails and reports it.
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    const OpenAttempt opened = d->TryOpen(d->path);
    if (opened.State == OpenState::Ok)
        return report;
    if (opened.State == OpenState::Busy) {
        d->Close();
        report.Failed = Refusal(BusyMessage() + QStringLiteral("\n今回の予想は記録されません。"));
        return report;
    }

    // Damaged or unreadable: keep the file aside untouched, begin a fresh record.
    d->Close();
    // There may be no file at all, for instance when the folder could not be made. Then nothing is
    // moved and the second attempt below decides.
    if (QFileInfo::exists(d->path)) {
        const QString aside = FreeName(d->path);
        if (!QFile::rename(d->path, aside)) {
            report.Failed = Refusal(
                QStringLiteral("記録のデータベース「%1」を開けません（%2）。今回の予想は記録されません。")
                    .arg(QDir::toNativeSeparators(d->path), opened.Detail));
            return report;
        }
        // SQLite finds these companions by the database's name. Left behind, they would lie beside
        // the fresh record, and the file set aside would lack changes still held in its "-wal".
        for (const char* suffix : {"-wal", "-shm"})
            if (QFileInfo::exists(d->path + QLatin1StringView(suffix)))
                QFile::rename(d->path + QLatin1StringView(suffix), aside + QLatin1StringView(suffix));
        report.MovedAsideTo = aside;
    }
    if (const OpenAttempt again = d->TryOpen(d->path); again.State != OpenState::Ok) {
        d->Close();
        // The second attempt's reason is the one that matters now. The first one stands in when
        // the second gives no text.
        report.Failed = Refusal(
            QStringLiteral("記録のデータベース「%1」を開けません（%2）。今回の予想は記録されません。")
                .arg(QDir::toNativeSeparators(d->path), again.Detail.isEmpty() ? opened.Detail : again.Detail));
        return report;
    }
    report.Notice = QStringLiteral(
                        "記録のデータベースが読めないため（%1）、「%2」として残し、新しい記録を始めます。")
                        .arg(opened.Detail, QDir::toNativeSeparators(report.MovedAsideTo));
    return report;
}

} // namespace perumoa
