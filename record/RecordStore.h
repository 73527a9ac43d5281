#pragma once
// The record of forecasts and results: an SQLite database, by default in the user's data folder.
// Every write is one transaction, so a process killed while writing leaves the old record or the
// new one, never half of one. A second program holding the database is waited for briefly. For the
// program's own record, a file that is no database, or a damaged one, is kept aside under a new name
// and a fresh record begun; a record named by the user is opened only when it is one.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "formats/RacePlan.h"
#include "formats/RecordedRace.h"
#include "formats/Refusal.h"

namespace perumoa {

// Which recorded races to take: all by default, or a period (either end may be open) and a venue.
struct RecordFilter {
    QDate From;
    QDate To;
    QString Venue;
    bool WithOutcomeOnly = false;
};

// A recorded race with a result, ready to judge: what the figures need and no more.
struct JudgedRow {
    qint64 Id = 0;
    QDate Date;
    QString Venue;
    int Race = 0;
    int Sequence = 0;
    PredictionResult Picks;
    RaceOutcome Outcome; // the wide payouts and the horses that did not run (not the placed horses)
    std::vector<BoughtPair> Bought; // empty when nothing was bought
};

// What a read of the record gives: what was read (the rows, the race, its id) and, when the read
// failed, why: Failed then holds the message for the user and what was read is empty. A read that
// fails is never taken for an empty record.
template <typename Read>
struct RecordRead : Read {
    MaybeRefusal Failed;
    bool Ok() const { return !Failed; }
};

// How a record is opened.
enum class RecordOpening {
    Own,      // the program's own record: folders made, a damaged file kept aside and a fresh one begun
    Existing, // a named record to read: opened only when it is one; nothing is created
    Named,    // a named record to write: an existing file only when it is a record; otherwise a new
              // record where its folder is and no file is
};

// What recording a forecast did. Nothing is changed unless Done().
struct Recording {
    MaybeRefusal Failed; // the record could not be written: why
    // Recording would replace a forecast the record keeps (the race has its result in, or another
    // card's forecast of the race is recorded): the question to ask before recording with Replace.
    QString Held;
    QString HeldReason; // the same in a few words: "結果が入っています"
    bool Done() const { return !Failed && Held.isEmpty(); }
};

// Whether a forecast kept for a reason (see Recording::Held) may be replaced.
enum class KeptForecast { Keep, Replace };

class RecordStore {
public:
    // How long a write waits for another program that holds the database.
    static constexpr int BusyTimeoutMs = 2000;

    struct OpenReport {
        MaybeRefusal Failed; // why no record is open, naming the file
        // The program's own record that could not be read: where the file was kept, and what the
        // user is told of it (a fresh record was begun).
        QString MovedAsideTo;
        QString Notice;
        bool Ok() const { return !Failed; }
    };

    explicit RecordStore(QString path);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // <AppDataLocation>/record.sqlite
    static QString DefaultPath();

    // Opens (creating and migrating as needed). The program's own record: a damaged or unreadable
    // file is moved aside and a fresh record begun; only where that fails too does the store stay
    // closed (Failed). A named record: anything but a record is refused untouched (the message
    // naming the file), and so is a missing file when reading, or a missing folder.
    OpenReport Open(RecordOpening how = RecordOpening::Own);
    bool IsOpen() const;
    QString Path() const;
    int SchemaVersion() const;
    // The version this program writes: the number of steps of its schema.
    static int LatestSchemaVersion();

    // Records a forecast as its sheet opens, the one rule for the window and the command line.
    // A card's forecast replaces its own record of the date: the one under the race's heading, or
    // for a card without a heading the one it made before (which takes the heading once the card
    // has one). A forecast is never silently recorded over a race whose result is in, nor over
    // another card's forecast of the same race: that is Held unless `kept` is Replace, and a
    // result in stays. Races of no card (race.Card empty) are kept by heading as before, those
    // without a heading numbered anew. race.Id and race.Key.Sequence are set when done.
    Recording Record(RecordedRace& race, KeptForecast kept);
    // The same with Keep: nothing when done, else why not (the failure, or the question).
    MaybeRefusal Record(RecordedRace& race);

    // Each returns nothing when done, or why not for the user; nothing is half written.
    MaybeRefusal SetOutcome(qint64 raceId, const RaceOutcome& outcome);
    // What was bought for a race, kept beside its forecast (a purchase replaces the one before).
    // Over a race whose result is in, Held (the question in Recording) unless `kept` is Replace;
    // what is bought is checked against the runner count first (refused in Failed).
    Recording SetPurchase(qint64 raceId, const Purchase& purchase, KeptForecast kept);
    // What was bought taken out, by the same rule.
    Recording ClearPurchase(qint64 raceId, KeptForecast kept);
    // Mending a wrong record: the result of a race taken out, or the race with its result.
    MaybeRefusal ClearOutcome(qint64 raceId);
    MaybeRefusal Delete(qint64 raceId);

    // Newest first.
    RecordRead<std::vector<RecordSummary>> List(const RecordFilter& filter = {}) const;
    // The race. One not recorded fails the read ("その予想は記録にありません。"), and so does a stored
    // result that cannot be read: a read that is Ok() holds the race.
    RecordRead<std::optional<RecordedRace>> Load(qint64 raceId) const;
    // The id of the race recorded under `key`, or none when it is not recorded.
    RecordRead<std::optional<qint64>> Find(const RaceKey& key) const;
    // The races with a result, oldest first (date, venue, race, sequence). A race whose stored
    // result cannot be read fails the read, naming the race: it is never left out of the figures.
    RecordRead<std::vector<JudgedRow>> Judged(const RecordFilter& filter = {}) const;
    // Venue names that occur in the record, in order.
    RecordRead<QStringList> Venues() const;

    // A race's plan (record/RacePlan.h), kept beside its forecast apart from what was bought: a plan
    // replaces the one before, whether the result is in or not. Its pairs are checked against the
    // runner count first, and its split must be one of engine/Stakes.h's names or empty.
    MaybeRefusal SetPlan(qint64 raceId, const RacePlan& plan);
    MaybeRefusal ClearPlan(qint64 raceId);
    // The race's plan, none when it has none; a stored plan that cannot be read fails the read.
    RecordRead<std::optional<RacePlan>> Plan(qint64 raceId) const;

    // Many races in one transaction (benchmarks, imports of generated seasons).
    MaybeRefusal RecordMany(std::vector<RecordedRace>& races,
                            const std::vector<std::optional<RaceOutcome>>& outcomes);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace perumoa
