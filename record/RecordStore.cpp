/*
 * Runs the record's SQL through the one named connection: a transaction starts with Begin and ends
 * in Commit or Rollback, and Exec runs a prepared statement with its values. Errors travel as
 * QSqlError and become texts for the user only at the end, through IsBusy, SqliteReason and
 * WriteFailed. The other helpers turn numbers, filters and null texts into the forms the tables
 * hold and the queries take.
 */
#include "record/RecordStorePrivate.h"

#include <atomic>

#include <QFileInfo>
#include <QStandardPaths>

// The record store's connection and its transactions, and the small texts every part shares.
namespace perumoa {
namespace recordstore {
namespace {

int SqliteCode(const QSqlError& error)
{
    bool ok = false;
    // The low byte of an extended SQLite code is its primary code: 517 (a busy snapshot) & 0xff
    // gives 5. An error without a numeric code gives -1, which matches no case below.
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

} // namespace

bool IsBusy(const QSqlError& error)
{
    const int code = SqliteCode(error);
    return code == 5 || code == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

QString SqliteReason(const QSqlError& error)
{
    const char* said = nullptr;
    switch (SqliteCode(error)) {
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        said = "使うことが許されていません";
        break;
    case 8: // SQLITE_READONLY
        said = "読み取り専用で、書き込めません";
        break;
    case 10: // SQLITE_IOERR
        said = "ディスクの読み書きに失敗しました";
        break;
    case 11: // SQLITE_CORRUPT
        said = "ファイルが壊れています";
        break;
    case 13: // SQLITE_FULL
        said = "ディスクがいっぱいです";
        break;
    case 14: // SQLITE_CANTOPEN
        said = "フォルダがないか書き込めないため、ファイルを作れないか開けません";
        break;
    case 26: // SQLITE_NOTADB
        said = "SQLite のデータベースではありません";
        break;
    default:
        said = "SQLite が処理できませんでした";
    }
    // SQLite's own words; Qt's ("Error opening database") say nothing more.
    const QString english = (error.databaseText().isEmpty() ? error.text() : error.databaseText()).trimmed();
    return QString::fromUtf8(said) + (english.isEmpty() ? QString() : QStringLiteral(": ") + english);
}

QString BusyMessage()
{
    return QStringLiteral(
        "記録のデータベースを他のペルモアが使用中です。しばらくしてからもう一度お試しください。");
}

// Zeros are written too, so each number keeps its place: 3, 0, 12 gives "3,0,12".
QString NumbersText(const std::int16_t* values, std::size_t count)
{
    QString text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i)
            text += u',';
        text += QString::number(values[i]);
    }
    return text;
}

// A comma closes a slot, so "3,,12" gives 3, 0, 12. Slots past the end of the text are not
// written, so the caller has to zero them first; numbers beyond count are dropped.
void ReadNumbers(std::string_view text, std::int16_t* values, std::size_t count)
{
    std::size_t i = 0;
    int value = 0;
    for (const char c : text) {
        if (c == ',') {
            if (i < count)
                values[i] = static_cast<std::int16_t>(value);
            ++i;
            value = 0;
        } else if (c >= '0' && c <= '9' && value < 1000) {
            // Digits stop being taken once the value reaches 1000, so it is at most 9999 and fits
            // an int16.
            value = value * 10 + (c - '0');
        }
    }
    if (i < count)
        values[i] = static_cast<std::int16_t>(value);
}

void ReadNumbers(const QString& text, std::int16_t* values, std::size_t count)
{
    // Held in a local because the view below points into its bytes.
    const QByteArray latin = text.toLatin1();
    ReadNumbers(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())), values, count);
}

// The clause expects the races table under the alias r. Each condition appends its value at once,
// keeping the values in the order of the question marks; both dates are inclusive, and yyyy-MM-dd
// texts sort as dates do.
QString FilterClause(const RecordFilter& filter, QVariantList& values)
{
    QStringList where;
    if (filter.From.isValid()) {
        where << QStringLiteral("r.date >= ?");
        values << filter.From.toString(QLatin1StringView(DateFormat));
    }
    if (filter.To.isValid()) {
        where << QStringLiteral("r.date <= ?");
        values << filter.To.toString(QLatin1StringView(DateFormat));
    }
    if (!filter.Venue.isEmpty()) {
        where << QStringLiteral("r.venue = ?");
        values << filter.Venue;
    }
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

// The text columns are NOT NULL, so a bound NULL would make the write fail.
QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QString ConnectionName(const char* kind)
{
    // Atomic, so threads opening connections at once still get different numbers.
    static std::atomic<int> count{0};
    return QStringLiteral("perumoa-%1-%2").arg(QLatin1StringView(kind)).arg(++count);
}

} // namespace recordstore

using namespace recordstore;

// Values are bound by position. On false, whether preparing or running failed, the reason is in
// query.lastError().
bool RecordStore::Private::Exec(QSqlQuery& query, const QString& sql, const QVariantList& values) const
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

bool RecordStore::Private::Begin(QSqlError& error) const
{
    QSqlQuery q(Db());
    // IMMEDIATE takes the write lock at the start, so another writer is met here and not halfway
    // through the changes.
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    error = q.lastError();
    return false;
}

bool RecordStore::Private::Commit(QSqlError& error) const
{
    QSqlQuery q(Db());
    if (q.exec(QStringLiteral("COMMIT")))
        return true;
    error = q.lastError();
    // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail;
    // callers need no Rollback of their own after this.
    Rollback();
    return false;
}

void RecordStore::Private::Rollback() const
{
    QSqlQuery q(Db());
    // The result is ignored: SQLite may have ended the transaction itself after an error, and then
    // there is nothing to roll back.
    q.exec(QStringLiteral("ROLLBACK"));
}

// The message says the record is unchanged, so the transaction must be rolled back by the time it
// is shown.
Refusal RecordStore::Private::WriteFailed(const QSqlError& error) const
{
    if (IsBusy(error))
        return Refusal(BusyMessage());
    return Refusal(
        QStringLiteral("記録を書き込めませんでした（%1）。記録は前のままです。").arg(SqliteReason(error)));
}

RecordStore::RecordStore(QString path) : d(std::make_unique<Private>()) { d->path = std::move(path); }

RecordStore::~RecordStore() { d->Close(); }

QString RecordStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/record.sqlite");
}

bool RecordStore::IsOpen() const { return d->open; }
QString RecordStore::Path() const { return d->path; }
// Stays 0 until ReadVersion has read user_version.
int RecordStore::SchemaVersion() const { return d->version; }

int RecordStore::LatestSchemaVersion() { return static_cast<int>(recordstore::Migrations().size()); }

} // namespace perumoa
