#include "record/RecordStorePrivate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Opening a record: the program's own (a damaged file kept aside and a fresh record begun) or one
// the user named (opened only when it is a record), and a record busy in another program.
namespace perumoa {
namespace recordstore {
namespace {

QString FreeName(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    return name;
}

// Whether the file is a record of this program, read without writing a byte: an SQLite file whose
// schema has the races. `why` says what it is not.
bool IsRecordFile(const QString& path, QString& why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return false;
    }
    if (file.read(16) != QByteArray("SQLite format 3\0", 16)) {
        why = QStringLiteral("SQLite のデータベースではありません");
        return false;
    }
    file.close();
    const QString name = ConnectionName("record-check");
    bool record = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(RecordStore::BusyTimeoutMs));
        if (db.open()) {
            QSqlQuery q(db);
            record = q.exec(QStringLiteral(
                         "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'races'"))
                     && q.next();
            if (!record)
                why = q.lastError().isValid() ? q.lastError().text()
                                              : QStringLiteral("ペルモアの記録ではありません");
        } else {
            why = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return record;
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
    open = false;
}

OpenState RecordStore::Private::TryOpen(const QString& file, QString& detail)
{
    Close();
    connection = ConnectionName("record");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        detail = db.lastError().text();
        return OpenState::Damaged;
    }
    QSqlQuery q(db);
    QSqlError error;
    // Reading the header finds a file that is no database; quick_check finds damaged pages.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA quick_check"))
        || !q.next()) {
        error = q.lastError();
        detail = error.text();
        return IsBusy(error) ? OpenState::Busy : OpenState::Damaged;
    }
    if (q.value(0).toString() != QLatin1StringView("ok")) {
        detail = q.value(0).toString();
        return OpenState::Damaged;
    }
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Reading a season's races for the figures goes through the file's pages in place.
    q.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (!Migrate(error)) {
        detail = error.text();
        return IsBusy(error) ? OpenState::Busy : OpenState::Damaged;
    }
    open = true;
    return OpenState::Ok;
}

RecordStore::OpenReport RecordStore::Private::OpenNamed(RecordOpening how)
{
    OpenReport report;
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    QString why;
    if (info.exists()) {
        if (!IsRecordFile(path, why)) {
            report.Refused = QStringLiteral(
                                 "「%1」は記録のデータベースではありません（%2）。ファイルはそのままです。")
                                 .arg(name, why);
            return report;
        }
    } else if (how == RecordOpening::Existing) {
        report.Refused = QStringLiteral("記録のデータベース「%1」がありません。").arg(name);
        return report;
    } else if (!info.absoluteDir().exists()) {
        report.Refused = QStringLiteral("記録のデータベース「%1」のフォルダがありません。").arg(name);
        return report;
    }
    const OpenState state = TryOpen(path, why);
    if (state == OpenState::Ok)
        return report;
    Close();
    report.Refused =
        state == OpenState::Busy
            ? BusyMessage()
            : QStringLiteral("記録のデータベース「%1」を開けません（%2）。ファイルはそのままです。").arg(name, why);
    return report;
}

RecordStore::OpenReport RecordStore::Open(RecordOpening how)
{
    OpenReport report;
    if (how != RecordOpening::Own)
        return d->OpenNamed(how);
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    QString detail;
    const OpenState state = d->TryOpen(d->path, detail);
    if (state == OpenState::Ok)
        return report;
    if (state == OpenState::Busy) {
        d->Close();
        report.Refused = BusyMessage() + QStringLiteral("\n今回の予想は記録されません。");
        return report;
    }

    // Damaged or unreadable: keep the file aside untouched, begin a fresh record.
    d->Close();
    if (QFileInfo::exists(d->path)) {
        const QString aside = FreeName(d->path);
        if (!QFile::rename(d->path, aside)) {
            report.Refused = QStringLiteral(
                                 "記録のデータベース「%1」を開けません（%2）。今回の予想は記録されません。")
                                 .arg(QDir::toNativeSeparators(d->path), detail);
            return report;
        }
        for (const char* suffix : {"-wal", "-shm"})
            if (QFileInfo::exists(d->path + QLatin1StringView(suffix)))
                QFile::rename(d->path + QLatin1StringView(suffix), aside + QLatin1StringView(suffix));
        report.MovedAsideTo = aside;
    }
    QString again;
    if (d->TryOpen(d->path, again) != OpenState::Ok) {
        d->Close();
        report.Refused = QStringLiteral(
                             "記録のデータベース「%1」を開けません（%2）。今回の予想は記録されません。")
                             .arg(QDir::toNativeSeparators(d->path), again.isEmpty() ? detail : again);
        return report;
    }
    report.Notice = QStringLiteral(
                        "記録のデータベースが読めないため（%1）、「%2」として残し、新しい記録を始めます。")
                        .arg(detail, QDir::toNativeSeparators(report.MovedAsideTo));
    return report;
}

} // namespace perumoa
