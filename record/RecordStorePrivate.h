#pragma once
// Inside the record store, shared by its parts: the connection and its transactions
// (RecordStore.cpp), the schema (RecordSchema.cpp), opening (RecordOpening.cpp), writing
// (RecordWriting.cpp) and the queries (RecordQueries.cpp). Not for use outside record/.
#include <optional>
#include <string_view>

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "record/RecordStore.h"

namespace perumoa::recordstore {

inline constexpr const char* DateFormat = "yyyy-MM-dd";

// The schema, one step per version (see RecordSchema.cpp).
const std::vector<std::vector<const char*>>& Migrations();

// SQLite's own words of a failure go to the log under this category, never to the user.
Q_DECLARE_LOGGING_CATEGORY(RecordLog)

bool IsBusy(const QSqlError& error);
// The file itself is damaged or is no database (SQLITE_CORRUPT, SQLITE_NOTADB): nothing else is.
bool IsDamage(const QSqlError& error);
QString BusyMessage();
// SQLite's reason in Japanese ("ファイルが壊れています"); its own English words go to the log.
QString SqliteReason(const QSqlError& error);
QString NumbersText(const std::int16_t* values, std::size_t count);
// "1,4,2,6,5" into count numbers; what is missing stays 0.
void ReadNumbers(std::string_view text, std::int16_t* values, std::size_t count);
void ReadNumbers(const QString& text, std::int16_t* values, std::size_t count);
// The WHERE clause of a filter, its values appended to `values`.
QString FilterClause(const RecordFilter& filter, QVariantList& values);
// A null text would be bound as NULL; the record keeps an empty text instead.
QString NotNull(const QString& text);
// A name for a new connection, unique in the process.
QString ConnectionName(const char* kind);

// Damaged is the file itself (not a database, a failed check of its pages); Failed anything else
// that kept it from opening (a full disk, a read-only folder, no permission, a later version), the
// file as it was.
enum class OpenState { Ok, Busy, Damaged, Failed };

// What opening a record's file came to, and why it did not open in SQLite's words.
struct OpenAttempt {
    OpenState State = OpenState::Ok;
    QString Detail;         // empty when Ok
    bool NotRecord = false; // Damaged: the file is no record at all (not an SQLite file, no races)
};

// A recorded race a forecast may go into.
struct Found {
    qint64 Id = 0;
    int Sequence = 0;
    QString Card;
    bool HasOutcome = false;
};

} // namespace perumoa::recordstore

namespace perumoa {

struct RecordStore::Private {
    using OpenState = recordstore::OpenState;
    using OpenAttempt = recordstore::OpenAttempt;
    using Found = recordstore::Found;

    QString path;
    QString connection;
    bool open = false;
    int version = 0;
    // The check of the whole file: whether this opening made it, the day it was last made, and
    // whether the connection writes (a writing one notes, as it closes, the file as it leaves it).
    bool checked = false;
    QDate checkedOn;
    bool writes = false;

    QSqlDatabase Db() const { return QSqlDatabase::database(connection, false); }

    // The connection and its transactions.
    bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values = {}) const;
    bool Begin(QSqlError& error) const;
    bool Commit(QSqlError& error) const;
    void Rollback() const;
    Refusal WriteFailed(const QSqlError& error) const;

    // Opening and the schema.
    void Close();
    // Whether `file` wants the check of its whole file at this opening: not checked today, or not
    // as this program left it when it last closed it (a -wal file left behind: a program that did
    // not end cleanly, or one using it now; changed since by anything else).
    bool NeedsCheck(const QString& file);
    // PRAGMA quick_check; nothing when it is sound, else how it opens.
    std::optional<OpenAttempt> Check(QSqlQuery& q);
    OpenAttempt TryOpen(const QString& file);
    // The record opened to read only: read-only, immutable where its folder cannot be written (SQLite
    // would want its -wal and -shm files beside it); brought to the current schema first where it
    // can be written.
    OpenAttempt TryOpenToRead();
    // The state of a failed query: busy, damage or anything else.
    static OpenAttempt Failure(const QSqlError& error);
    bool ReadVersion(QSqlError& error);
    bool Migrate(QSqlError& error);
    // A record the user named: opened only when it is one, never moved or made over.
    OpenReport OpenNamed(RecordOpening how);

    // Reading one race; with `mending`, what cannot be read is left out and said there.
    RecordRead<std::optional<RecordedRace>> LoadRace(qint64 raceId, RaceToMend* mending) const;

    // Writing.
    // The first race the query finds, with its card and whether its result is in.
    std::optional<Found> FindOne(const QString& where, const QVariantList& values, QSqlError& error) const;
    // The forecast's columns from race.Key.Venue on, in the order Insert and Update name them.
    static QVariantList ForecastValues(const RecordedRace& race);
    bool Insert(RecordedRace& race, const QString& date, QSqlError& error) const;
    // The forecast written over a recorded race (its result stays); a race of no card keeps the
    // card it was recorded from.
    bool Update(RecordedRace& race, qint64 id, QSqlError& error) const;
    bool Remove(qint64 id, QSqlError& error) const;
    // Inside a transaction: the record of one race by the rule RecordStore::Record tells, its id
    // set; `held` is the question when the rule keeps what is recorded.
    bool Write(RecordedRace& race, KeptForecast kept, Recording& held, QSqlError& error);
    bool WriteOutcome(qint64 raceId, const RaceOutcome& outcome, QSqlError& error);
};

} // namespace perumoa
