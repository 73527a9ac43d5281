#include "record/RecordStore.h"

#include <atomic>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <sqlite3.h>

namespace perumoa {
namespace {

constexpr const char* DateFormat = "yyyy-MM-dd";

// The schema, one step per version; user_version holds the steps done. A later version appends a
// step here and never changes an earlier one.
const std::vector<std::vector<const char*>>& Migrations()
{
    static const std::vector<std::vector<const char*>> steps{
        {
            "CREATE TABLE races ("
            " id INTEGER PRIMARY KEY,"
            " date TEXT NOT NULL,"      // yyyy-MM-dd
            " venue TEXT NOT NULL,"     // '' for a race without a heading
            " race INTEGER NOT NULL,"   // 0 for a race without a heading
            " seq INTEGER NOT NULL,"    // 0 with a heading; 1, 2, ... within the date without
            " marks TEXT NOT NULL,"     // ◎,○,▲,△,△ horse numbers, 0 = none
            " longshots TEXT NOT NULL," // × slots as the sheet shows them, 0 = empty
            " title TEXT NOT NULL,"
            " runners INTEGER NOT NULL,"
            " recorded TEXT NOT NULL,"
            " pairs TEXT NOT NULL," // the thirteen pair captions, tab-separated
            " cells TEXT NOT NULL," // JSON: per horse the five cell texts; last, being long
            " UNIQUE (date, venue, race, seq))",
            "CREATE TABLE results ("
            " race_id INTEGER PRIMARY KEY REFERENCES races(id) ON DELETE CASCADE,"
            " placed TEXT NOT NULL," // 3,7,12
            " wide TEXT NOT NULL,"   // 3-7:230,3-12:450,7-12:1020
            " entered TEXT NOT NULL)",
        },
        {
            // The identity of the card a forecast came from ('' for races recorded before).
            "ALTER TABLE races ADD COLUMN card TEXT NOT NULL DEFAULT ''",
            "CREATE INDEX races_card ON races (date, card)",
        },
    };
    return steps;
}

int SqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool IsBusy(const QSqlError& error)
{
    const int code = SqliteCode(error);
    return code == 5 || code == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

QString BusyMessage()
{
    return QStringLiteral(
        "記録のデータベースを他のペルモアが使用中です。しばらくしてからもう一度お試しください。");
}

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

// "1,4,2,6,5" into count numbers; what is missing stays 0.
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
            value = value * 10 + (c - '0');
        }
    }
    if (i < count)
        values[i] = static_cast<std::int16_t>(value);
}

void ReadNumbers(const QString& text, std::int16_t* values, std::size_t count)
{
    const QByteArray latin = text.toLatin1();
    ReadNumbers(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())), values, count);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

QString CellsJson(const RecordedRace& race)
{
    QJsonArray rows;
    for (int h = 1; h <= race.RunnerCount && h <= MaxRunners; ++h) {
        const RunnerCells& c = race.Cells[static_cast<std::size_t>(h)];
        rows.append(QJsonArray{QString::fromStdString(c.Figure3), QString::fromStdString(c.Figure2),
                               QString::fromStdString(c.Figure1), QString::fromStdString(c.OddsLow),
                               QString::fromStdString(c.OddsHigh)});
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

void ReadCells(const QString& json, CardCells& cells)
{
    const QJsonArray rows = QJsonDocument::fromJson(json.toUtf8()).array();
    for (qsizetype r = 0; r < rows.size() && r < MaxRunners; ++r) {
        const QJsonArray c = rows[r].toArray();
        RunnerCells& row = cells[static_cast<std::size_t>(r + 1)];
        row.Figure3 = c[0].toString().toStdString();
        row.Figure2 = c[1].toString().toStdString();
        row.Figure1 = c[2].toString().toStdString();
        row.OddsLow = c[3].toString().toStdString();
        row.OddsHigh = c[4].toString().toStdString();
    }
}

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

QString FreeName(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    return name;
}

// A null text would be bound as NULL; the record keeps an empty text instead.
QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

std::atomic<int> connectionCount{0};

QString ResultInQuestion()
{
    return QStringLiteral("このレースは結果が入っています。記録した予想を置き換えますか？");
}

QString OtherCardQuestion()
{
    return QStringLiteral("このレースには別のカードの予想が記録されています。記録した予想を置き換えますか？");
}

// A recorded race a forecast may go into.
struct Found {
    qint64 Id = 0;
    int Sequence = 0;
    QString Card;
    bool HasOutcome = false;
};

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
    const QString name = QStringLiteral("perumoa-record-check-%1").arg(++connectionCount);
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

enum class OpenState { Ok, Busy, Damaged };

QString ReadFailed(const QString& detail, bool busy)
{
    if (busy)
        return BusyMessage();
    return QStringLiteral("記録を読めませんでした（%1）。").arg(detail);
}

QString ReadFailed(const QSqlError& error) { return ReadFailed(error.text(), IsBusy(error)); }

// A race whose stored result is not in the form the record writes.
QString UnreadableResult(const QDate& date, const RaceKey& key, const QString& column, const QString& text)
{
    return QStringLiteral("記録の %1 %2 の結果が読めません（%3「%4」）。記録が壊れています。")
        .arg(date.toString(QStringLiteral("yyyy/MM/dd")), RaceName(key), column, text.left(40));
}

} // namespace

struct RecordStore::Private {
    QString path;
    QString connection;
    bool open = false;
    int version = 0;

    QSqlDatabase Db() const { return QSqlDatabase::database(connection, false); }

    bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values = {}) const
    {
        if (!query.prepare(sql))
            return false;
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec();
    }

    bool Begin(QSqlError& error) const
    {
        QSqlQuery q(Db());
        if (q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return true;
        error = q.lastError();
        return false;
    }

    bool Commit(QSqlError& error) const
    {
        QSqlQuery q(Db());
        if (q.exec(QStringLiteral("COMMIT")))
            return true;
        error = q.lastError();
        Rollback();
        return false;
    }

    void Rollback() const
    {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("ROLLBACK"));
    }

    QString WriteFailed(const QSqlError& error) const
    {
        if (IsBusy(error))
            return BusyMessage();
        return QStringLiteral("記録を書き込めませんでした（%1）。記録は前のままです。").arg(error.text());
    }

    void Close()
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

    OpenState TryOpen(const QString& file, QString& detail)
    {
        Close();
        connection = QStringLiteral("perumoa-record-%1").arg(++connectionCount);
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
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
            || !q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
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

    bool ReadVersion(QSqlError& error)
    {
        QSqlQuery q(Db());
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            error = q.lastError();
            return false;
        }
        version = q.value(0).toInt();
        return true;
    }

    bool Migrate(QSqlError& error)
    {
        const int latest = static_cast<int>(Migrations().size());
        if (!ReadVersion(error))
            return false;
        if (version == latest)
            return true;
        if (version > latest) {
            error = QSqlError(QStringLiteral("新しい版のペルモアが作った記録です"), {},
                              QSqlError::UnknownError);
            return false;
        }
        if (!Begin(error))
            return false;
        if (!ReadVersion(error)) { // another program may have migrated meanwhile
            Rollback();
            return false;
        }
        QSqlQuery q(Db());
        for (int step = version; step < latest; ++step) {
            for (const char* sql : Migrations()[static_cast<std::size_t>(step)])
                if (!q.exec(QString::fromUtf8(sql))) {
                    error = q.lastError();
                    Rollback();
                    return false;
                }
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version=%1").arg(latest))) {
            error = q.lastError();
            Rollback();
            return false;
        }
        if (!Commit(error))
            return false;
        version = latest;
        return true;
    }

    // A record the user named: opened only when it is one, never moved or made over.
    OpenReport OpenNamed(RecordOpening how)
    {
        OpenReport report;
        const QString name = QDir::toNativeSeparators(path);
        const QFileInfo info(path);
        QString why;
        if (info.exists()) {
            if (!IsRecordFile(path, why)) {
                report.Message =
                    QStringLiteral("「%1」は記録のデータベースではありません（%2）。ファイルはそのままです。")
                        .arg(name, why);
                return report;
            }
        } else if (how == RecordOpening::Existing) {
            report.Message = QStringLiteral("記録のデータベース「%1」がありません。").arg(name);
            return report;
        } else if (!info.absoluteDir().exists()) {
            report.Message = QStringLiteral("記録のデータベース「%1」のフォルダがありません。").arg(name);
            return report;
        }
        const OpenState state = TryOpen(path, why);
        if (state == OpenState::Ok) {
            report.Ok = true;
            return report;
        }
        Close();
        report.Message = state == OpenState::Busy
                             ? BusyMessage()
                             : QStringLiteral(
                                   "記録のデータベース「%1」を開けません（%2）。ファイルはそのままです。")
                                   .arg(name, why);
        return report;
    }

    // The first race the query finds, with its card and whether its result is in.
    std::optional<Found> FindOne(const QString& where, const QVariantList& values, QSqlError& error) const
    {
        QSqlQuery q(Db());
        if (!Exec(q,
                  QStringLiteral("SELECT r.id, r.seq, r.card, o.race_id IS NOT NULL FROM races r "
                                 "LEFT JOIN results o ON o.race_id = r.id WHERE ")
                      + where + QStringLiteral(" ORDER BY r.seq LIMIT 1"),
                  values)) {
            error = q.lastError();
            return std::nullopt;
        }
        if (!q.next())
            return std::nullopt;
        return Found{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toBool()};
    }

    // The forecast's columns from race.Key.Venue on, in the order Insert and Update name them.
    static QVariantList ForecastValues(const RecordedRace& race)
    {
        return {NotNull(race.Key.Venue),
                race.Key.Race,
                race.Key.Sequence,
                NotNull(race.Title),
                race.RunnerCount,
                CellsJson(race),
                NumbersText(race.Picks.MarkedHorses.data(), 5),
                NumbersText(race.Picks.LongShots.data(), 4),
                race.Pairs.join(u'\t'),
                QDateTime::currentDateTime().toString(Qt::ISODate)};
    }

    bool Insert(RecordedRace& race, const QString& date, QSqlError& error) const
    {
        QSqlQuery q(Db());
        if (!Exec(q,
                  QStringLiteral(
                      "INSERT INTO races (venue, race, seq, title, runners, cells, marks, longshots, "
                      "pairs, recorded, date, card) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                      "RETURNING id"),
                  ForecastValues(race) + QVariantList{date, NotNull(race.Card)})
            || !q.next()) {
            error = q.lastError();
            return false;
        }
        race.Id = q.value(0).toLongLong();
        return true;
    }

    // The forecast written over a recorded race (its result stays); a race of no card keeps the
    // card it was recorded from.
    bool Update(RecordedRace& race, qint64 id, QSqlError& error) const
    {
        QSqlQuery q(Db());
        if (!Exec(q,
                  QStringLiteral("UPDATE races SET venue = ?, race = ?, seq = ?, title = ?, runners = ?, "
                                 "cells = ?, marks = ?, longshots = ?, pairs = ?, recorded = ?, "
                                 "card = CASE WHEN ? = '' THEN card ELSE ? END WHERE id = ?"),
                  ForecastValues(race) + QVariantList{NotNull(race.Card), NotNull(race.Card), id})) {
            error = q.lastError();
            return false;
        }
        race.Id = id;
        return true;
    }

    bool Remove(qint64 id, QSqlError& error) const
    {
        QSqlQuery q(Db());
        if (Exec(q, QStringLiteral("DELETE FROM races WHERE id = ?"), {id}))
            return true;
        error = q.lastError();
        return false;
    }

    // Inside a transaction: the record of one race by the rule RecordStore::Record tells, its id
    // set; `held` is the question when the rule keeps what is recorded.
    bool Write(RecordedRace& race, KeptForecast kept, Recording& held, QSqlError& error)
    {
        const QString date = race.Key.Date.toString(QLatin1StringView(DateFormat));
        const bool headingless = race.Key.Venue.isEmpty() && race.Key.Race == 0;
        std::optional<Found> own; // this card's forecast of the date made without a heading
        if (!race.Card.isEmpty()) {
            own = FindOne(QStringLiteral("r.date = ? AND r.card = ? AND r.venue = '' AND r.race = 0"),
                          {date, race.Card}, error);
            if (error.isValid())
                return false;
        }
        auto hold = [&](const Found& found) {
            if (kept == KeptForecast::Replace)
                return false;
            if (!race.Card.isEmpty() && !found.Card.isEmpty() && found.Card != race.Card) {
                held.Held = OtherCardQuestion();
                held.HeldReason = QStringLiteral("別のカードの予想が記録されています");
            } else if (found.HasOutcome) {
                held.Held = ResultInQuestion();
                held.HeldReason = QStringLiteral("結果が入っています");
            }
            return !held.Held.isEmpty();
        };

        if (headingless) {
            if (own) {
                if (hold(*own))
                    return true;
                race.Key.Sequence = own->Sequence;
                return Update(race, own->Id, error);
            }
            QSqlQuery q(Db());
            if (!Exec(q,
                      QStringLiteral("SELECT COALESCE(MAX(seq), 0) + 1 FROM races "
                                     "WHERE date = ? AND venue = '' AND race = 0"),
                      {date})
                || !q.next()) {
                error = q.lastError();
                return false;
            }
            race.Key.Sequence = q.value(0).toInt();
            return Insert(race, date, error);
        }

        race.Key.Sequence = 0;
        const std::optional<Found> heading = FindOne(
            QStringLiteral("r.date = ? AND r.venue = ? AND r.race = ? AND r.seq = 0"),
            {date, NotNull(race.Key.Venue), race.Key.Race}, error);
        if (error.isValid())
            return false;
        if (heading) {
            if (hold(*heading))
                return true;
            // The card's forecast without a heading now lives under it.
            if (own && !own->HasOutcome && !Remove(own->Id, error))
                return false;
            return Update(race, heading->Id, error);
        }
        if (own && !own->HasOutcome) // the card has been given its heading
            return Update(race, own->Id, error);
        return Insert(race, date, error);
    }

    bool WriteOutcome(qint64 raceId, const RaceOutcome& outcome, QSqlError& error)
    {
        QSqlQuery q(Db());
        if (!Exec(q,
                  QStringLiteral("INSERT INTO results (race_id, placed, wide, entered) VALUES (?, ?, ?, ?) "
                                 "ON CONFLICT (race_id) DO UPDATE SET placed = excluded.placed, "
                                 "wide = excluded.wide, entered = excluded.entered"),
                  {raceId, PlacedText(outcome.Placed), WideText(outcome.Wide),
                   QDateTime::currentDateTime().toString(Qt::ISODate)})) {
            error = q.lastError();
            return false;
        }
        return true;
    }
};

RecordStore::RecordStore(QString path) : d(std::make_unique<Private>()) { d->path = std::move(path); }

RecordStore::~RecordStore() { d->Close(); }

QString RecordStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/record.sqlite");
}

RecordStore::OpenReport RecordStore::Open(RecordOpening how)
{
    OpenReport report;
    if (how != RecordOpening::Own)
        return d->OpenNamed(how);
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    QString detail;
    const OpenState state = d->TryOpen(d->path, detail);
    if (state == OpenState::Ok) {
        report.Ok = true;
        return report;
    }
    if (state == OpenState::Busy) {
        d->Close();
        report.Message = BusyMessage() + QStringLiteral("\n今回の予想は記録されません。");
        return report;
    }

    // Damaged or unreadable: keep the file aside untouched, begin a fresh record.
    d->Close();
    if (QFileInfo::exists(d->path)) {
        const QString aside = FreeName(d->path);
        if (!QFile::rename(d->path, aside)) {
            report.Message = QStringLiteral(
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
        report.Message = QStringLiteral(
                             "記録のデータベース「%1」を開けません（%2）。今回の予想は記録されません。")
                             .arg(QDir::toNativeSeparators(d->path), again.isEmpty() ? detail : again);
        return report;
    }
    report.Ok = true;
    report.Message = QStringLiteral(
                         "記録のデータベースが読めないため（%1）、「%2」として残し、新しい記録を始めます。")
                         .arg(detail, QDir::toNativeSeparators(report.MovedAsideTo));
    return report;
}

bool RecordStore::IsOpen() const { return d->open; }
QString RecordStore::Path() const { return d->path; }
int RecordStore::SchemaVersion() const { return d->version; }

Recording RecordStore::Record(RecordedRace& race, KeptForecast kept)
{
    Recording done;
    if (!d->open) {
        done.Failed = QStringLiteral("記録のデータベースが開いていないため、記録できません。");
        return done;
    }
    QSqlError error;
    if (!d->Begin(error)) {
        done.Failed = d->WriteFailed(error);
        return done;
    }
    RecordedRace written = race;
    if (!d->Write(written, kept, done, error) || !done.Held.isEmpty()) {
        d->Rollback();
        if (error.isValid())
            done.Failed = d->WriteFailed(error);
        return done;
    }
    if (!d->Commit(error)) {
        done.Failed = d->WriteFailed(error);
        return done;
    }
    race = written;
    return done;
}

QString RecordStore::Record(RecordedRace& race)
{
    const Recording done = Record(race, KeptForecast::Keep);
    return done.Failed.isEmpty() ? done.Held : done.Failed;
}

QString RecordStore::RecordMany(std::vector<RecordedRace>& races,
                                const std::vector<std::optional<RaceOutcome>>& outcomes)
{
    if (!d->open)
        return QStringLiteral("記録のデータベースが開いていないため、記録できません。");
    QSqlError error;
    if (!d->Begin(error))
        return d->WriteFailed(error);
    for (std::size_t i = 0; i < races.size(); ++i) {
        Recording held;
        if (!d->Write(races[i], KeptForecast::Replace, held, error)
            || (i < outcomes.size() && outcomes[i] && !d->WriteOutcome(races[i].Id, *outcomes[i], error))) {
            d->Rollback();
            return d->WriteFailed(error);
        }
    }
    if (!d->Commit(error))
        return d->WriteFailed(error);
    return {};
}

QString RecordStore::ClearOutcome(qint64 raceId)
{
    if (!d->open)
        return QStringLiteral("記録のデータベースが開いていないため、結果を消せません。");
    QSqlQuery q(d->Db());
    if (!d->Exec(q, QStringLiteral("DELETE FROM results WHERE race_id = ?"), {raceId}))
        return d->WriteFailed(q.lastError());
    return {};
}

QString RecordStore::Delete(qint64 raceId)
{
    if (!d->open)
        return QStringLiteral("記録のデータベースが開いていないため、削除できません。");
    QSqlError error;
    if (!d->Remove(raceId, error))
        return d->WriteFailed(error);
    return {};
}

QString RecordStore::SetOutcome(qint64 raceId, const RaceOutcome& given)
{
    if (!d->open)
        return QStringLiteral("記録のデータベースが開いていないため、結果を残せません。");
    const RecordRead<std::optional<RecordedRace>> race = Load(raceId);
    if (!race.Ok())
        return race.Failed;
    if (!race)
        return QStringLiteral("その予想は記録にありません。");
    RaceOutcome outcome = given;
    NormaliseOutcome(outcome);
    const std::string problem = CheckOutcome(outcome, race->RunnerCount);
    if (!problem.empty())
        return QString::fromStdString(problem);
    QSqlError error;
    if (!d->Begin(error))
        return d->WriteFailed(error);
    if (!d->WriteOutcome(raceId, outcome, error)) {
        d->Rollback();
        return d->WriteFailed(error);
    }
    if (!d->Commit(error))
        return d->WriteFailed(error);
    return {};
}

RecordRead<std::vector<RecordSummary>> RecordStore::List(const RecordFilter& filter) const
{
    RecordRead<std::vector<RecordSummary>> rows;
    if (!d->open) // no record yet: nothing recorded
        return rows;
    QVariantList values;
    QSqlQuery q(d->Db());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral(
                            "SELECT r.id, r.date, r.venue, r.race, r.seq, r.title, r.runners, r.marks, "
                            "o.race_id IS NOT NULL FROM races r LEFT JOIN results o ON o.race_id = r.id")
                        + FilterClause(filter, values)
                        + QStringLiteral(" ORDER BY r.date DESC, r.race DESC, r.venue, r.seq DESC");
    if (!d->Exec(q, sql, values)) {
        rows.Failed = ReadFailed(q.lastError());
        return rows;
    }
    while (q.next()) {
        RecordSummary row;
        row.Id = q.value(0).toLongLong();
        row.Key.Date = QDate::fromString(q.value(1).toString(), QLatin1StringView(DateFormat));
        row.Key.Venue = q.value(2).toString();
        row.Key.Race = q.value(3).toInt();
        row.Key.Sequence = q.value(4).toInt();
        row.Title = q.value(5).toString();
        row.RunnerCount = q.value(6).toInt();
        ReadNumbers(q.value(7).toString(), row.Marks.data(), 5);
        row.HasOutcome = q.value(8).toBool();
        if (!filter.WithOutcomeOnly || row.HasOutcome)
            rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) { // the rows stopped short of the end
        rows.clear();
        rows.Failed = ReadFailed(q.lastError());
    }
    return rows;
}

RecordRead<std::optional<RecordedRace>> RecordStore::Load(qint64 raceId) const
{
    RecordRead<std::optional<RecordedRace>> read;
    if (!d->open) // no record yet: nothing recorded
        return read;
    QSqlQuery q(d->Db());
    if (!d->Exec(
            q,
            QStringLiteral("SELECT r.date, r.venue, r.race, r.seq, r.title, r.runners, r.cells, r.marks, "
                           "r.longshots, r.pairs, o.placed, o.wide, r.card FROM races r "
                           "LEFT JOIN results o ON o.race_id = r.id WHERE r.id = ?"),
            {raceId})) {
        read.Failed = ReadFailed(q.lastError());
        return read;
    }
    if (!q.next()) {
        if (q.lastError().isValid())
            read.Failed = ReadFailed(q.lastError());
        return read; // not recorded
    }
    RecordedRace race;
    race.Id = raceId;
    race.Key.Date = QDate::fromString(q.value(0).toString(), QLatin1StringView(DateFormat));
    race.Key.Venue = q.value(1).toString();
    race.Key.Race = q.value(2).toInt();
    race.Key.Sequence = q.value(3).toInt();
    race.Title = q.value(4).toString();
    race.RunnerCount = q.value(5).toInt();
    ReadCells(q.value(6).toString(), race.Cells);
    ReadNumbers(q.value(7).toString(), race.Picks.MarkedHorses.data(), 5);
    ReadNumbers(q.value(8).toString(), race.Picks.LongShots.data(), 4);
    race.Pairs = q.value(9).toString().split(u'\t');
    race.Card = q.value(12).toString();
    if (!q.value(10).isNull()) {
        RaceOutcome outcome;
        if (!ParsePlacedText(q.value(10).toString(), outcome.Placed)) {
            read.Failed = UnreadableResult(race.Key.Date, race.Key, QStringLiteral("着順"),
                                           q.value(10).toString());
            return read;
        }
        if (!ParseWideText(q.value(11).toString(), outcome.Wide)) {
            read.Failed = UnreadableResult(race.Key.Date, race.Key, QStringLiteral("ワイド"),
                                           q.value(11).toString());
            return read;
        }
        race.Outcome = std::move(outcome);
    }
    read.emplace(std::move(race));
    return read;
}

std::optional<qint64> RecordStore::Find(const RaceKey& key) const
{
    if (!d->open)
        return std::nullopt;
    QSqlQuery q(d->Db());
    if (!d->Exec(q, QStringLiteral("SELECT id FROM races WHERE date = ? AND venue = ? AND race = ? AND seq = ?"),
                 {key.Date.toString(QLatin1StringView(DateFormat)), NotNull(key.Venue), key.Race, key.Sequence})
        || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

RecordRead<std::vector<JudgedRow>> RecordStore::Judged(const RecordFilter& filter) const
{
    RecordRead<std::vector<JudgedRow>> rows;
    if (!d->open) // no record yet: nothing recorded
        return rows;
    // The figures read every race with a result; through SQLite's own interface the texts are
    // read in place, without a QVariant and a UTF-16 copy of each (a season in a fraction of the time).
    const QVariant handle = d->Db().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        rows.Failed = ReadFailed(QStringLiteral("SQLite の接続がありません"), false);
        return rows;
    }
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    const auto failed = [&](int code) {
        rows.clear();
        rows.Failed = ReadFailed(QString::fromUtf8(sqlite3_errmsg(db)),
                                 (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED);
        return rows;
    };
    QVariantList values;
    const QByteArray sql =
        (QStringLiteral("SELECT r.id, r.date, r.venue, r.race, r.seq, r.marks, r.longshots, o.wide "
                        "FROM races r JOIN results o ON o.race_id = r.id")
         + FilterClause(filter, values) + QStringLiteral(" ORDER BY r.date, r.venue, r.race, r.seq"))
            .toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement,
                                            nullptr);
    if (prepared != SQLITE_OK)
        return failed(prepared);
    std::vector<QByteArray> bound;
    for (qsizetype i = 0; i < values.size(); ++i) {
        bound.push_back(values[i].toString().toUtf8());
        sqlite3_bind_text(statement, static_cast<int>(i + 1), bound.back().constData(),
                          static_cast<int>(bound.back().size()), SQLITE_TRANSIENT);
    }
    std::string lastDate;
    QDate date;
    std::string lastVenue;
    QString venue;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        JudgedRow row;
        row.Id = sqlite3_column_int64(statement, 0);
        const std::string_view dateText = ColumnText(statement, 1);
        if (dateText != lastDate) { // races of a day share one date
            lastDate = dateText;
            date = QDate::fromString(QLatin1StringView(dateText.data(), static_cast<qsizetype>(dateText.size())),
                                     QLatin1StringView(DateFormat));
        }
        row.Date = date;
        const std::string_view venueText = ColumnText(statement, 2);
        if (venueText != lastVenue) {
            lastVenue = venueText;
            venue = QString::fromUtf8(venueText.data(), static_cast<qsizetype>(venueText.size()));
        }
        row.Venue = venue; // shared with the rows before it
        row.Race = sqlite3_column_int(statement, 3);
        row.Sequence = sqlite3_column_int(statement, 4);
        ReadNumbers(ColumnText(statement, 5), row.Picks.MarkedHorses.data(), 5);
        ReadNumbers(ColumnText(statement, 6), row.Picks.LongShots.data(), 4);
        const std::string_view wide = ColumnText(statement, 7);
        if (!ParseWideText(wide, row.Outcome.Wide)) {
            const RaceKey key{row.Date, row.Venue, row.Race, row.Sequence};
            sqlite3_finalize(statement);
            rows.clear();
            rows.Failed = UnreadableResult(row.Date, key, QStringLiteral("ワイド"),
                                           QString::fromUtf8(wide.data(), static_cast<qsizetype>(wide.size())));
            return rows;
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE)
        return failed(step);
    return rows;
}

RecordRead<QStringList> RecordStore::Venues() const
{
    RecordRead<QStringList> venues;
    if (!d->open) // no record yet: nothing recorded
        return venues;
    QSqlQuery q(d->Db());
    if (!q.exec(QStringLiteral("SELECT DISTINCT venue FROM races WHERE venue <> '' ORDER BY venue"))) {
        venues.Failed = ReadFailed(q.lastError());
        return venues;
    }
    while (q.next())
        venues << q.value(0).toString();
    return venues;
}

} // namespace perumoa
