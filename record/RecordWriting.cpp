/*
 * Keeps each forecast as a row of `races` and each result as a row of `results` tied to it by race
 * id. Record and RecordMany open a transaction and call Write, which looks up the rows the
 * forecast could clash with through FindOne and then inserts, updates, removes or holds back. The
 * Private helpers only fill in the QSqlError; rolling back and wording the refusal is left to the
 * public methods. A race with a venue or race number has seq 0, while forecasts without that
 * heading are numbered from 1 within their date.
 */
#include "formats/CellsColumn.h"
#include "formats/ResultColumns.h"
#include "record/RecordStorePrivate.h"

#include <QDateTime>

// Writing the record: a forecast by the replace rule, results, mending (a result cleared, a race
// deleted) and many races at once; each write one transaction.
namespace perumoa {
namespace recordstore {
namespace {

QString ResultInQuestion()
{
    return QStringLiteral("このレースは結果が入っています。記録した予想を置き換えますか？");
}

QString OtherCardQuestion()
{
    return QStringLiteral("このレースには別のカードの予想が記録されています。記録した予想を置き換えますか？");
}

} // namespace
} // namespace recordstore

using namespace recordstore;

// An empty return stands for both "no such row" and "query failed", so callers must test `error`
// before trusting it. `where` is pasted into the SQL and must be fixed text that uses the aliases
// r and o; anything variable belongs in `values`. The left join keeps races without a result, and
// the fourth column tells whether one exists.
std::optional<Found> RecordStore::Private::FindOne(const QString& where, const QVariantList& values,
                                                   QSqlError& error) const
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

// The order here must match the first ten placeholders of both Insert and Update, which append
// their own values after these. The time is ISO text, so Elsewhere can find the latest record by
// sorting on it as a string.
QVariantList RecordStore::Private::ForecastValues(const RecordedRace& race)
{
    return {NotNull(race.Key.Venue),
            race.Key.Race,
            race.Key.Sequence,
            NotNull(race.Title),
            race.RunnerCount,
            CellsColumnText(race.Cells, race.RunnerCount),
            NumbersText(race.Picks.MarkedHorses.data(), 5),
            NumbersText(race.Picks.LongShots.data(), 4),
            race.Pairs.join(u'\t'),
            QDateTime::currentDateTime().toString(Qt::ISODate)};
}

bool RecordStore::Private::Insert(RecordedRace& race, const QString& date, QSqlError& error) const
{
    QSqlQuery q(Db());
    if (!Exec(q,
              QStringLiteral("INSERT INTO races (venue, race, seq, title, runners, cells, marks, longshots, "
                             "pairs, recorded, date, card) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                             "RETURNING id"),
              ForecastValues(race) + QVariantList{date, NotNull(race.Card)})
        || !q.next()) {
        // The id comes back as a result row, so a statement that yields no row counts as a failure
        // too.
        error = q.lastError();
        return false;
    }
    race.Id = q.value(0).toLongLong();
    return true;
}

// The date is not among the columns set, because Write passes only rows it found under the same
// date. An empty card leaves the stored one in place, which is why the card is bound twice, once
// for the test and once for the value. The row keeps its id, so a result already entered stays
// attached.
bool RecordStore::Private::Update(RecordedRace& race, qint64 id, QSqlError& error) const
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

// An id that matches no row still succeeds, as a DELETE that removes nothing is no SQL error.
bool RecordStore::Private::Remove(qint64 id, QSqlError& error) const
{
    QSqlQuery q(Db());
    if (Exec(q, QStringLiteral("DELETE FROM races WHERE id = ?"), {id}))
        return true;
    error = q.lastError();
    return false;
}

// Must run inside a transaction, since it may delete one row and update another. False means
// failure; true means either written or held back, so the caller has to look at `held.Held` as
// well. A hold is decided before anything is changed. On success `race` has its id and sequence
// filled in.
bool RecordStore::Private::Write(RecordedRace& race, KeptForecast kept, Recording& held, QSqlError& error)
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
    // Returns true when the user must be asked first, which under Replace never happens. A
    // different card is tested before an existing result, so when both apply the card question is
    // the one asked. If either card is empty the cards cannot be compared, and only the result
    // counts.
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
        if (!held.Held.isEmpty())
            held.HeldId = found.Id;
        return !held.Held.isEmpty();
    };

    if (headingless) {
        if (own) {
            // The row was found by this very card, so only an existing result can hold it back.
            if (hold(*own))
                return true;
            race.Key.Sequence = own->Sequence;
            return Update(race, own->Id, error);
        }
        // Without a row of its own, the forecast takes the next free number of the day: with 1 and
        // 2 present it becomes 3, and on a day with none COALESCE turns the missing maximum into
        // 0, giving 1.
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
    // The update rewrites venue, race and seq (now 0) on the existing row, so the forecast moves
    // under its heading with its id unchanged. If that row has a result, it stays and a new row is
    // inserted instead.
    if (own && !own->HasOutcome) // the card has been given its heading
        return Update(race, own->Id, error);
    return Insert(race, date, error);
}

// A race has at most one result row, so a second entry overwrites the first, its entry time
// included.
bool RecordStore::Private::WriteOutcome(qint64 raceId, const RaceOutcome& outcome, QSqlError& error)
{
    QSqlQuery q(Db());
    if (!Exec(q,
              QStringLiteral("INSERT INTO results (race_id, placed, wide, entered, scratched) "
                             "VALUES (?, ?, ?, ?, ?) ON CONFLICT (race_id) DO UPDATE SET "
                             "placed = excluded.placed, wide = excluded.wide, entered = excluded.entered, "
                             "scratched = excluded.scratched"),
              {raceId, PlacedText(outcome.Placed), WideText(outcome.Wide),
               QDateTime::currentDateTime().toString(Qt::ISODate), NotNull(PlacedText(outcome.Scratched))})) {
        error = q.lastError();
        return false;
    }
    return true;
}

Recording RecordStore::Record(RecordedRace& race, KeptForecast kept)
{
    Recording done;
    if (!d->open) {
        done.Failed = Refusal(QStringLiteral("記録のデータベースが開いていないため、記録できません。"));
        return done;
    }
    QSqlError error;
    if (!d->Begin(error)) {
        done.Failed = d->WriteFailed(error);
        return done;
    }
    // Write changes the id and sequence as it goes, so it works on a copy; the caller's race is
    // touched only after the commit succeeds.
    RecordedRace written = race;
    if (!d->Write(written, kept, done, error) || !done.Held.isEmpty()) {
        d->Rollback();
        // A held forecast also ends up here, but with no error set: the transaction is closed and
        // `done` carries the question rather than a failure.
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

// For callers that cannot ask the user: a forecast that would need a question is refused with that
// question as the message.
MaybeRefusal RecordStore::Record(RecordedRace& race)
{
    Recording done = Record(race, KeptForecast::Keep);
    if (done.Failed)
        return done.Failed;
    if (!done.Held.isEmpty())
        return Refusal(done.Held);
    return std::nullopt;
}

RecordRead<std::optional<RecordedElsewhere>> RecordStore::Elsewhere(const RecordedRace& race) const
{
    RecordRead<std::optional<RecordedElsewhere>> read;
    if (!d->open || race.Card.isEmpty())
        return read;
    const QString date = race.Key.Date.toString(QLatin1StringView(DateFormat));
    // SQL's = is never true for NULL, so a race without a venue has to be compared as empty text.
    const QString venue = NotNull(race.Key.Venue);
    const auto failed = [&read](const QSqlQuery& q) {
        read.Failed = Refusal(QStringLiteral("記録を読めませんでした: ") + SqliteReason(q.lastError()));
        return read;
    };
    // Recorded under this race already, or without a heading on its day (which the forecast takes
    // over by the replace rule): nothing left elsewhere to ask about.
    QSqlQuery q(d->Db());
    if (!d->Exec(q,
                 QStringLiteral("SELECT 1 FROM races WHERE card = ? AND date = ? AND "
                                "((venue = ? AND race = ?) OR (venue = '' AND race = 0)) LIMIT 1"),
                 {race.Card, date, venue, race.Key.Race}))
        return failed(q);
    if (q.next())
        return read;
    // Of several records of the card, the latest wins, and the higher id decides between equal
    // times.
    if (!d->Exec(q,
                 QStringLiteral("SELECT id, date, venue, race, seq FROM races WHERE card = ? "
                                "ORDER BY recorded DESC, id DESC LIMIT 1"),
                 {race.Card}))
        return failed(q);
    if (!q.next())
        return q.lastError().isValid() ? failed(q) : read;
    RecordedElsewhere found;
    found.Id = q.value(0).toLongLong();
    found.From = RaceKey{QDate::fromString(q.value(1).toString(), QLatin1StringView(DateFormat)),
                         q.value(2).toString(), q.value(3).toInt(), q.value(4).toInt()};
    // A target without a heading is not checked, since Move gives it a fresh number and it cannot
    // meet an existing row.
    if (!(race.Key.Venue.isEmpty() && race.Key.Race == 0)) {
        QSqlError error;
        const std::optional<Found> there = d->FindOne(
            QStringLiteral("r.date = ? AND r.venue = ? AND r.race = ? AND r.seq = 0"),
            {date, venue, race.Key.Race}, error);
        if (error.isValid()) {
            read.Failed = Refusal(QStringLiteral("記録を読めませんでした: ") + SqliteReason(error));
            return read;
        }
        found.TargetHeld = there.has_value();
        found.TargetHasOutcome = there && there->HasOutcome;
    }
    read.emplace(found);
    return read;
}

// Only the key columns change, so the forecast, its card and any result keep their race id. An
// occupied heading is refused rather than replaced; a target without a heading gets the day's next
// number, as in Write.
MaybeRefusal RecordStore::Move(qint64 raceId, const RaceKey& to)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、移せません。"));
    const QString date = to.Date.toString(QLatin1StringView(DateFormat));
    const bool headingless = to.Venue.isEmpty() && to.Race == 0;
    QSqlError error;
    if (!d->Begin(error))
        return d->WriteFailed(error);
    QSqlQuery q(d->Db());
    int sequence = 0;
    if (headingless) {
        if (!d->Exec(q,
                     QStringLiteral("SELECT COALESCE(MAX(seq), 0) + 1 FROM races "
                                    "WHERE date = ? AND venue = '' AND race = 0"),
                     {date})
            || !q.next()) {
            error = q.lastError();
            d->Rollback();
            return d->WriteFailed(error);
        }
        sequence = q.value(0).toInt();
    } else {
        const std::optional<Found> there = d->FindOne(
            QStringLiteral("r.date = ? AND r.venue = ? AND r.race = ? AND r.seq = 0"),
            {date, NotNull(to.Venue), to.Race}, error);
        if (error.isValid() || there) {
            d->Rollback();
            if (error.isValid())
                return d->WriteFailed(error);
            return Refusal(
                QStringLiteral("%1 %2 にはすでに予想が記録されているので、移せません。").arg(date, RaceName(to)));
        }
    }
    if (!d->Exec(q, QStringLiteral("UPDATE races SET date = ?, venue = ?, race = ?, seq = ? WHERE id = ?"),
                 {date, NotNull(to.Venue), to.Race, sequence, raceId})) {
        error = q.lastError();
        d->Rollback();
        return d->WriteFailed(error);
    }
    if (!d->Commit(error))
        return d->WriteFailed(error);
    return std::nullopt;
}

// All or nothing: one failure undoes every race. `outcomes` is matched by index and may be shorter
// than `races`; a missing or empty entry writes no result. Ids and sequences go straight into
// `races`, so they count only when no refusal is returned.
MaybeRefusal RecordStore::RecordMany(std::vector<RecordedRace>& races,
                                     const std::vector<std::optional<RaceOutcome>>& outcomes)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、記録できません。"));
    QSqlError error;
    if (!d->Begin(error))
        return d->WriteFailed(error);
    for (std::size_t i = 0; i < races.size(); ++i) {
        // Replace never holds a forecast back, so this is only there to satisfy Write and is not
        // read.
        Recording held;
        if (!d->Write(races[i], KeptForecast::Replace, held, error)
            || (i < outcomes.size() && outcomes[i] && !d->WriteOutcome(races[i].Id, *outcomes[i], error))) {
            d->Rollback();
            return d->WriteFailed(error);
        }
    }
    if (!d->Commit(error))
        return d->WriteFailed(error);
    return std::nullopt;
}

// A single statement that SQLite commits by itself, so no Begin is needed. Clearing a race that
// has no result succeeds.
MaybeRefusal RecordStore::ClearOutcome(qint64 raceId)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、結果を消せません。"));
    QSqlQuery q(d->Db());
    if (!d->Exec(q, QStringLiteral("DELETE FROM results WHERE race_id = ?"), {raceId}))
        return d->WriteFailed(q.lastError());
    return std::nullopt;
}

MaybeRefusal RecordStore::Delete(qint64 raceId)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、削除できません。"));
    QSqlError error;
    if (!d->Remove(raceId, error))
        return d->WriteFailed(error);
    return std::nullopt;
}

MaybeRefusal RecordStore::SetOutcome(qint64 raceId, const RaceOutcome& given)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、結果を残せません。"));
    // A result stored in a form that cannot be read is replaced as any other.
    const RecordRead<std::optional<RaceToMend>> race = LoadToMend(raceId);
    if (!race.Ok())
        return race.Failed;
    // `given` is const, so a copy is normalised, and the check sees the same form that is stored.
    // It needs the race's runner count, hence the load above, and comes before Begin so that a
    // refusal leaves nothing to roll back.
    RaceOutcome outcome = given;
    NormaliseOutcome(outcome);
    if (const std::optional<std::string> problem = CheckOutcome(outcome, race->Race.RunnerCount))
        return Refusal(*problem);
    QSqlError error;
    if (!d->Begin(error))
        return d->WriteFailed(error);
    if (!d->WriteOutcome(raceId, outcome, error)) {
        d->Rollback();
        return d->WriteFailed(error);
    }
    if (!d->Commit(error))
        return d->WriteFailed(error);
    return std::nullopt;
}

} // namespace perumoa
