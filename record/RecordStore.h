#pragma once
// The record of forecasts and results: an SQLite database, by default in the user's data folder.
// Every write is one transaction, so a process killed while writing leaves the old record or the
// new one, never half of one. A second program holding the database is waited for briefly. A file
// that is no database, or a damaged one, is kept aside under a new name and a fresh record begun.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "record/RecordedRace.h"

namespace perumoa {

// Which recorded races to take: all by default, or a period (either end may be open) and a venue.
struct RecordFilter {
    QDate From;
    QDate To;
    QString Venue;
    bool WithOutcomeOnly = false;
};

// One line of the list of recorded races (newest first).
struct RecordSummary {
    qint64 Id = 0;
    RaceKey Key;
    QString Title;
    int RunnerCount = 0;
    std::array<std::int16_t, 5> Marks{};
    bool HasOutcome = false;
};

// A recorded race with a result, ready to judge: what the figures need and no more.
struct JudgedRow {
    qint64 Id = 0;
    QDate Date;
    QString Venue;
    int Race = 0;
    int Sequence = 0;
    PredictionResult Picks;
    RaceOutcome Outcome; // the wide payouts (the placed horses play no part in judging)
};

class RecordStore {
public:
    // How long a write waits for another program that holds the database.
    static constexpr int BusyTimeoutMs = 2000;

    struct OpenReport {
        bool Ok = false;
        QString Message;      // for the user: what happened to an unreadable file, or why no record
        QString MovedAsideTo; // where a damaged file was kept
    };

    explicit RecordStore(QString path);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // <AppDataLocation>/record.sqlite
    static QString DefaultPath();

    // Opens (creating and migrating as needed). A damaged or unreadable file is moved aside and a
    // fresh record begun; only where that fails too does the store stay closed (Ok false).
    OpenReport Open();
    bool IsOpen() const;
    QString Path() const;
    int SchemaVersion() const;

    // Each returns an empty text when done, or a message for the user; nothing is half written.
    // Recording the same date, venue and race again replaces the forecast (a result stays); a
    // race without a heading gets the next sequence number of its date. race.Id and
    // race.Key.Sequence are set on success.
    QString Record(RecordedRace& race);
    QString SetOutcome(qint64 raceId, const RaceOutcome& outcome);

    // Newest first.
    std::vector<RecordSummary> List(const RecordFilter& filter = {}) const;
    std::optional<RecordedRace> Load(qint64 raceId) const;
    std::optional<qint64> Find(const RaceKey& key) const;
    // The races with a result, oldest first (date, venue, race, sequence).
    std::vector<JudgedRow> Judged(const RecordFilter& filter = {}) const;
    // Venue names that occur in the record, in order.
    QStringList Venues() const;

    // Many races in one transaction (benchmarks, imports of generated seasons).
    QString RecordMany(std::vector<RecordedRace>& races,
                       const std::vector<std::optional<RaceOutcome>>& outcomes);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace perumoa
