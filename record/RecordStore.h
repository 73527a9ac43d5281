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
    // List reads what was bought for each race (RecordSummary::Bought), unless told not to: 結果入力
    // shows none of it, and its list then never fails at a purchase that cannot be read.
    bool WithBought = true;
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
    // The card the forecast was made on, read only when asked (Judged's withCards): its runner count
    // and each horse's numbers from the recorded cells, whose place odds give the pair chances.
    // None when not asked for or when its cells cannot be read (a row stays small without it).
    std::shared_ptr<const RaceCard> Card;
};

// What a read of the record gives: what was read (the rows, the race, its id) and, when the read
// failed, why: Failed then holds the message for the user and what was read is empty. A read that
// fails is never taken for an empty record.
template <typename Read>
struct RecordRead : Read {
    MaybeRefusal Failed;
    bool Ok() const { return !Failed; }
};

// A recorded race to mend: its forecast, and its result and purchase where they can be read. A
// stored result or purchase (or card) that cannot be read is left out of Race, and Unreadable says
// what it was: such a result can still be cleared or replaced, the race deleted.
struct RaceToMend {
    RecordedRace Race;
    QString Unreadable; // empty when everything stored was read
    bool OutcomeUnreadable = false;
    bool PurchaseUnreadable = false;
    bool HasOutcome() const { return Race.Outcome || OutcomeUnreadable; }
};

// How a record is opened.
enum class RecordOpening {
    Own,   // the program's own record: folders made, a damaged file kept aside and a fresh one begun;
           // any other failure (a full disk, a read-only folder) leaves the file where it is
    Read,  // a record only read: opened read-only when it is one; nothing is created, moved or
           // written (but an earlier program's schema brought up to date where it can be)
    Named, // a named record to write: an existing file only when it is a record; otherwise a new
           // record where its folder is and no file is
};

// What recording a forecast did. Nothing is changed unless Done().
struct Recording {
    MaybeRefusal Failed; // the record could not be written: why
    // Recording would replace a forecast the record keeps (the race has its result in, or another
    // card's forecast of the race is recorded): the question to ask before recording with Replace.
    QString Held;
    QString HeldReason; // the same in a few words: "結果が入っています"
    qint64 HeldId = 0;  // when Held: the recorded race that is kept
    bool Done() const { return !Failed && Held.isEmpty(); }
};

// A card's forecast recorded under another race than the one the card is forecast as now: its
// date, venue or race corrected since (see RecordStore::RecordedElsewhere).
struct RecordedElsewhere {
    qint64 Id = 0;
    RaceKey From;            // where the forecast is recorded
    bool TargetHeld = false; // the race it would move to holds a record already
    bool TargetHasOutcome = false;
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

    // Opens (creating and migrating as needed). The program's own record: a damaged file (no
    // database, or pages that fail the check) is moved aside and a fresh record begun; any other
    // failure leaves it in place and the store closed (Failed). A named record: anything but a
    // record is refused untouched (the message naming the file), and so is a missing folder. To
    // read: a missing, empty, damaged or unreadable file is refused naming it.
    OpenReport Open(RecordOpening how = RecordOpening::Own);
    bool IsOpen() const;
    // Whether opening checked the whole file (SQLite's quick_check): at the first opening of a day,
    // and whenever the file is not as this program left it when it last closed it (after a program
    // that did not end cleanly, or one using it meanwhile); otherwise opening reads only its header.
    bool CheckedAtOpening() const;
    // How long the writes that follow wait for another program holding the record (BusyTimeoutMs
    // unless set): 0 for a write tried again in the background, which should not hold up the user.
    void SetBusyWait(int ms);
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

    // The record this card (race.Card) left under another race than race.Key when it has none
    // under race.Key itself (the latest such, with what the race of race.Key holds); none for a
    // race of no card.
    RecordRead<std::optional<RecordedElsewhere>> Elsewhere(const RecordedRace& race) const;
    // Moves a recorded race, its result and purchase with it, to the race `to` (a race without a
    // heading takes the next number of its day). Refused, nothing changed, when a record is there
    // already: two records are never merged.
    MaybeRefusal Move(qint64 raceId, const RaceKey& to);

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
    // The race as Load reads it, but one whose stored result, purchase or card cannot be read is
    // read all the same, for mending (RaceToMend says what was left out).
    RecordRead<std::optional<RaceToMend>> LoadToMend(qint64 raceId) const;
    // The id of the race recorded under `key`, or none when it is not recorded.
    RecordRead<std::optional<qint64>> Find(const RaceKey& key) const;
    // The races with a result, oldest first (date, venue, race, sequence). A race whose stored
    // result cannot be read fails the read, naming the race: it is never left out of the figures.
    // With `withCards`, each row's Card too (a season's cards take several times the rest's time).
    RecordRead<std::vector<JudgedRow>> Judged(const RecordFilter& filter = {}, bool withCards = false) const;
    // The reads between these two see the record as it was at the first of them, whatever another
    // program writes meanwhile (an export of every race from one snapshot). Nothing when begun, else
    // why not.
    MaybeRefusal BeginSnapshot();
    void EndSnapshot();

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
