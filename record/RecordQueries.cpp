/*
 * Answers the read side of the store with SQL over races, results and purchases, turning stored
 * text back into values. List and Judged step through many rows with SQLite's C interface, while
 * the reads of one race, a key or the venues use QSqlQuery on the same connection. LoadRace serves
 * both Load, which fails at the first unreadable part, and LoadToMend, which notes it and reads
 * on. When the store is not open, List, Find, Judged and Venues return an Ok, empty result, but
 * loading a race fails. BeginSnapshot and EndSnapshot bracket several reads that must see one
 * state.
 */
#include "formats/BoughtText.h"
#include "formats/CellsColumn.h"
#include "formats/ResultColumns.h"
#include "record/RecordStorePrivate.h"

#include <QSqlDriver>

#include <sqlite3.h>

// Reading the record: the list of races, one race, a race by its key, the races to judge and the
// venues. A read that fails says why (RecordRead::Failed); it is never an empty record.
namespace perumoa {
namespace recordstore {
namespace {

std::string_view ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is asked for before its byte count, since fetching it may convert the value and
    // change the length. The view points into SQLite's memory and ends with the next step or
    // finalize, so whatever must last longer is copied. NULL comes back as an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

// Whether the record has this index (a record of an earlier program opened for reading may not).
bool HasIndex(sqlite3* db, const char* name)
{
    sqlite3_stmt* statement = nullptr;
    // A failed prepare counts as no index. Callers then use their plain query, which gives the
    // same rows without it.
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", -1,
                           &statement, nullptr)
        != SQLITE_OK)
        return false;
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// Date, venue, race and sequence from four columns from `first` on.
RaceKey ReadKey(const QSqlQuery& q, int first)
{
    return RaceKey{QDate::fromString(q.value(first).toString(), QLatin1StringView(DateFormat)),
                   q.value(first + 1).toString(), q.value(first + 2).toInt(), q.value(first + 3).toInt()};
}

QString ReadFailed(const QString& detail, bool busy)
{
    if (busy)
        return BusyMessage();
    return QStringLiteral("記録を読めませんでした（%1）。").arg(detail);
}

QString ReadFailed(const QSqlError& error) { return ReadFailed(SqliteReason(error), IsBusy(error)); }

// A race whose stored result is not in the form the record writes: the column, its text and what
// its reader refused in it.
QString UnreadableResult(const QDate& date, const RaceKey& key, const QString& column, const QString& text,
                         const Refusal& refused)
{
    // The arguments are filled in by one call, so a percent sign and digit inside the stored text
    // are not taken for a placeholder. The text is cut to 40 characters to keep a long damaged
    // column from swamping the message.
    return QStringLiteral("記録の %1 %2 の結果が読めません（%3「%4」: %5）。記録が壊れています。")
        .arg(date.toString(QStringLiteral("yyyy/MM/dd")), RaceName(key), column, text.left(40),
             refused.Message);
}

QString UnreadableCells(const RaceKey& key, const QString& text, const Refusal& refused)
{
    return QStringLiteral("記録の %1 %2 のカードが読めません（「%3」: %4）。記録が壊れています。")
        .arg(key.Date.toString(QStringLiteral("yyyy/MM/dd")), RaceName(key), text.left(40), refused.Message);
}

QString UnreadablePurchase(const RaceKey& key, const QString& text, const Refusal& refused)
{
    return QStringLiteral("記録の %1 %2 の購入が読めません（「%3」: %4）。記録が壊れています。")
        .arg(key.Date.toString(QStringLiteral("yyyy/MM/dd")), RaceName(key), text.left(40), refused.Message);
}

// The horses that did not run as stored: '' for none.
MaybeRefusal ParseScratched(const QString& text, std::vector<std::int16_t>& scratched)
{
    if (text.isEmpty())
        return std::nullopt;
    return ParsePlacedText(text, scratched);
}

} // namespace
} // namespace recordstore

using namespace recordstore;

RecordRead<std::vector<RecordSummary>> RecordStore::List(const RecordFilter& filter) const
{
    RecordRead<std::vector<RecordSummary>> rows;
    if (!d->open) // no record yet: nothing recorded
        return rows;
    // Through SQLite's own interface, as the figures read: a hundred thousand rows without a
    // QVariant and a UTF-16 copy of every column.
    const QVariant handle = d->Db().driver()->handle();
    // The type name is checked before the QVariant's data is read as a sqlite3 pointer; with
    // another driver's handle that cast would read something else.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        rows.Failed = Refusal(ReadFailed(QStringLiteral("SQLite の接続がありません"), false));
        return rows;
    }
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    // SQLite's code goes in as the native error code, so a lock met here passes through the same
    // IsBusy check as an error from QSqlQuery. Rows gathered so far are dropped, so a failed list
    // is never a partial one.
    const auto failed = [&](int code) {
        rows.clear();
        rows.Failed = Refusal(ReadFailed(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)),
                                                   QSqlError::StatementError, QString::number(code))));
        return rows;
    };
    // FilterClause fills values while the statement text is being built, so they can be bound only
    // after it. Without purchases a literal NULL holds the place of p.pairs, which keeps the
    // column numbers below the same in both forms.
    QVariantList values;
    const QByteArray sql =
        (QStringLiteral("SELECT r.id, r.date, r.venue, r.race, r.seq, r.title, r.runners, r.marks, "
                        "o.race_id IS NOT NULL, ")
         + (filter.WithBought ? QStringLiteral("p.pairs") : QStringLiteral("NULL"))
         + QStringLiteral(" FROM races r LEFT JOIN results o ON o.race_id = r.id")
         + (filter.WithBought ? QStringLiteral(" LEFT JOIN purchases p ON p.race_id = r.id") : QString())
         + FilterClause(filter, values)
         + QStringLiteral(" ORDER BY r.date DESC, r.race DESC, r.venue, r.seq DESC"))
            .toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement,
                                            nullptr);
    if (prepared != SQLITE_OK)
        return failed(prepared);
    std::vector<QByteArray> bound;
    bound.reserve(static_cast<std::size_t>(values.size()));
    // SQLite numbers parameters from 1, so values[0] goes to parameter 1. Each value is bound as
    // UTF-8 text, and SQLITE_TRANSIENT makes SQLite take its own copy.
    for (qsizetype i = 0; i < values.size(); ++i) {
        bound.push_back(values[i].toString().toUtf8());
        sqlite3_bind_text(statement, static_cast<int>(i + 1), bound.back().constData(),
                          static_cast<int>(bound.back().size()), SQLITE_TRANSIENT);
    }
    const auto text = [statement](int column) {
        const std::string_view t = ColumnText(statement, column);
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    };
    std::string lastDate;
    QDate date;
    std::string lastVenue;
    QString venue;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const bool hasOutcome = sqlite3_column_int(statement, 8) != 0;
        // Tested before any text of the row is decoded, so a skipped race costs no conversion and
        // an unreadable purchase on it does not fail the list.
        if (filter.WithOutcomeOnly && !hasOutcome)
            continue;
        RecordSummary row;
        row.Id = sqlite3_column_int64(statement, 0);
        const std::string_view dateText = ColumnText(statement, 1);
        // The rows come ordered by date, so 36 races of one day parse the date once. Both caches
        // start empty to match: an empty date text at the start leaves the null QDate, an empty
        // venue the empty QString.
        if (dateText != lastDate) { // races of a day share one date
            lastDate = dateText;
            date = QDate::fromString(QLatin1StringView(dateText.data(), static_cast<qsizetype>(dateText.size())),
                                     QLatin1StringView(DateFormat));
        }
        const std::string_view venueText = ColumnText(statement, 2);
        if (venueText != lastVenue) {
            lastVenue = venueText;
            venue = QString::fromUtf8(venueText.data(), static_cast<qsizetype>(venueText.size()));
        }
        row.Key = RaceKey{date, venue, sqlite3_column_int(statement, 3), sqlite3_column_int(statement, 4)};
        row.Title = text(5);
        row.RunnerCount = sqlite3_column_int(statement, 6);
        ReadNumbers(ColumnText(statement, 7), row.Marks.data(), 5);
        row.HasOutcome = hasOutcome;
        // NULL means no purchase, or that purchases were not asked for, and row.Bought stays
        // empty. One purchase that cannot be read fails the whole list. The message uses QString
        // copies, so finalizing first does not harm it.
        if (sqlite3_column_type(statement, 9) != SQLITE_NULL) {
            const QString pairs = text(9);
            if (const MaybeRefusal refused = ParseBoughtText(pairs, row.Bought)) {
                sqlite3_finalize(statement);
                rows.clear();
                rows.Failed = Refusal(UnreadablePurchase(row.Key, pairs, *refused));
                return rows;
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means the rows were complete.
    // A lock or an error halfway goes to failed, which clears what was read.
    if (step != SQLITE_DONE) // the rows stopped short of the end
        return failed(step);
    return rows;
}

RecordRead<std::optional<RecordedRace>> RecordStore::Load(qint64 raceId) const
{
    return d->LoadRace(raceId, nullptr);
}

RecordRead<std::optional<RaceToMend>> RecordStore::LoadToMend(qint64 raceId) const
{
    RecordRead<std::optional<RaceToMend>> read;
    RaceToMend mending;
    // LoadRace sets the flags in mending and returns the race apart from it; the two are joined
    // only when the read is Ok. Ok here can still mean that a result or purchase was unreadable,
    // so callers look at the flags too.
    RecordRead<std::optional<RecordedRace>> race = d->LoadRace(raceId, &mending);
    read.Failed = race.Failed;
    if (race.Ok()) {
        mending.Race = std::move(*race);
        read.emplace(std::move(mending));
    }
    return read;
}

RecordRead<std::optional<RecordedRace>> RecordStore::Private::LoadRace(qint64 raceId, RaceToMend* mending) const
{
    RecordRead<std::optional<RecordedRace>> read;
    // Mending reads on past what cannot be read, noting it; any other read fails at it.
    const auto unreadable = [&read, mending](const QString& why, bool* part) {
        // The return value tells the caller whether to stop: true for a strict read, with Failed
        // set, and false when mending. Mending keeps only the first reason in Unreadable, while
        // each unreadable result or purchase also sets its own flag through part.
        if (!mending) {
            read.Failed = Refusal(why);
            return true;
        }
        if (mending->Unreadable.isEmpty())
            mending->Unreadable = why;
        if (part)
            *part = true;
        return false;
    };
    if (!open) { // no record yet: nothing recorded
        read.Failed = Refusal(QStringLiteral("その予想は記録にありません。"));
        return read;
    }
    QSqlQuery q(Db());
    // The LEFT JOINs keep a race that has no result or purchase, with NULL in those columns. The
    // values are read below by position, so a column added in the middle of the list shifts the
    // numbers after it.
    if (!Exec(q,
              QStringLiteral("SELECT r.date, r.venue, r.race, r.seq, r.title, r.runners, r.cells, r.marks, "
                             "r.longshots, r.pairs, o.placed, o.wide, r.card, o.scratched, p.pairs, "
                             "p.odds_time, p.recorded, p.split, p.budget FROM races r "
                             "LEFT JOIN results o ON o.race_id = r.id "
                             "LEFT JOIN purchases p ON p.race_id = r.id WHERE r.id = ?"),
              {raceId})) {
        read.Failed = Refusal(ReadFailed(q.lastError()));
        return read;
    }
    if (!q.next()) {
        // No row is a failure here, unlike in Find: the caller named a race by its id. An error
        // from the read takes precedence over the message that the race is not recorded.
        read.Failed = q.lastError().isValid() ? Refusal(ReadFailed(q.lastError()))
                                              : Refusal(QStringLiteral("その予想は記録にありません。"));
        return read;
    }
    RecordedRace race;
    race.Id = raceId;
    race.Key = ReadKey(q, 0);
    race.Title = q.value(4).toString();
    race.RunnerCount = q.value(5).toInt();
    if (const MaybeRefusal refused = ReadCellsColumn(q.value(6).toString(), race.RunnerCount, race.Cells)) {
        // The reader may have filled part of the cells before refusing, so they are reset and a
        // mending caller gets none instead of some. No flag exists for cells; only the Unreadable
        // text tells of them.
        race.Cells = {};
        if (unreadable(UnreadableCells(race.Key, q.value(6).toString(), *refused), nullptr))
            return read;
    }
    ReadNumbers(q.value(7).toString(), race.Picks.MarkedHorses.data(), 5);
    ReadNumbers(q.value(8).toString(), race.Picks.LongShots.data(), 4);
    // Splitting an empty text gives a list of one empty string, not an empty list.
    race.Pairs = q.value(9).toString().split(u'\t');
    race.Card = q.value(12).toString();
    if (!q.value(10).isNull()) {
        RaceOutcome outcome;
        bool* const part = mending ? &mending->OutcomeUnreadable : nullptr;
        QString why;
        // The chain stops at the first column that is refused, so why names one fault. The result
        // is taken whole or not at all: if the placings read but the wide payouts do not,
        // race.Outcome stays empty, and when mending OutcomeUnreadable is set.
        if (const MaybeRefusal refused = ParsePlacedText(q.value(10).toString(), outcome.Placed))
            why = UnreadableResult(race.Key.Date, race.Key, QStringLiteral("着順"), q.value(10).toString(),
                                   *refused);
        else if (const MaybeRefusal refused = ParseWideText(q.value(11).toString(), outcome.Wide))
            why = UnreadableResult(race.Key.Date, race.Key, QStringLiteral("ワイド"), q.value(11).toString(),
                                   *refused);
        else if (const MaybeRefusal refused = ParseScratched(q.value(13).toString(), outcome.Scratched))
            why = UnreadableResult(race.Key.Date, race.Key, QStringLiteral("取消・除外"),
                                   q.value(13).toString(), *refused);
        if (why.isEmpty())
            race.Outcome = std::move(outcome);
        else if (unreadable(why, part))
            return read;
    }
    if (!q.value(14).isNull()) {
        Purchase bought;
        // Handled as the result is: a strict read fails, while mending leaves race.Bought empty
        // and sets PurchaseUnreadable. SetPurchase and ClearPurchase use that flag to tell an
        // unreadable purchase from none at all.
        if (const MaybeRefusal refused = ParseBoughtText(q.value(14).toString(), bought.Pairs)) {
            if (unreadable(UnreadablePurchase(race.Key, q.value(14).toString(), *refused),
                           mending ? &mending->PurchaseUnreadable : nullptr))
                return read;
        } else {
            bought.OddsTime = q.value(15).toString();
            bought.Recorded = q.value(16).toString();
            bought.Split = q.value(17).toString();
            bought.Budget = q.value(18).toInt();
            race.Bought = std::move(bought);
        }
    }
    read.emplace(std::move(race));
    return read;
}

RecordRead<std::optional<qint64>> RecordStore::Find(const RaceKey& key) const
{
    RecordRead<std::optional<qint64>> found;
    if (!d->open) // no record yet: nothing recorded
        return found;
    QSqlQuery q(d->Db());
    // A null QString would be bound as NULL, and venue = NULL matches no row in SQL, so the venue
    // goes through NotNull for races without one. An Ok but empty result means no race has this
    // key.
    if (!d->Exec(
            q, QStringLiteral("SELECT id FROM races WHERE date = ? AND venue = ? AND race = ? AND seq = ?"),
            {key.Date.toString(QLatin1StringView(DateFormat)), NotNull(key.Venue), key.Race, key.Sequence})) {
        found.Failed = Refusal(ReadFailed(q.lastError()));
        return found;
    }
    if (q.next())
        found.emplace(q.value(0).toLongLong());
    else if (q.lastError().isValid())
        found.Failed = Refusal(ReadFailed(q.lastError()));
    return found;
}

RecordRead<std::vector<JudgedRow>> RecordStore::Judged(const RecordFilter& filter, bool withCards) const
{
    RecordRead<std::vector<JudgedRow>> rows;
    if (!d->open) // no record yet: nothing recorded
        return rows;
    // The figures read every race with a result; through SQLite's own interface the texts are
    // read in place, without a QVariant and a UTF-16 copy of each (a season in a fraction of the time).
    const QVariant handle = d->Db().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        rows.Failed = Refusal(ReadFailed(QStringLiteral("SQLite の接続がありません"), false));
        return rows;
    }
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    const auto failed = [&](int code) {
        rows.clear();
        rows.Failed = Refusal(ReadFailed(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)),
                                                   QSqlError::StatementError, QString::number(code))));
        return rows;
    };
    QVariantList values;
    // The inner JOIN on results limits the rows to races with a result; a purchase stays optional.
    // INDEXED BY makes the prepare fail when the index is absent, so it is added only after
    // HasIndex has found it. The card columns go last, which leaves columns 0 to 9 in place with
    // or without them.
    const QByteArray sql =
        (QStringLiteral("SELECT r.id, r.date, r.venue, r.race, r.seq, r.marks, r.longshots, o.wide, "
                        "o.scratched, p.pairs")
         + (withCards ? QStringLiteral(", r.runners, r.cells") : QString())
         + QStringLiteral(" FROM races r")
         // Without the cards, from the index of the columns judged alone (SQLite would take the
         // unique key's and read every row, its long cells beside them, for the rest).
         + (!withCards && HasIndex(db, "races_judged") ? QStringLiteral(" INDEXED BY races_judged") : QString())
         + QStringLiteral(" JOIN results o ON o.race_id = r.id LEFT JOIN purchases p ON p.race_id = r.id")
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
        // Within a date the rows are ordered by venue before race number, so twelve races at one
        // venue convert its name once.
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
        const RaceKey key{row.Date, row.Venue, row.Race, row.Sequence};
        // The texts are SQLite's until the statement goes: quoted before it does.
        const auto text = [](std::string_view column) {
            return QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size()));
        };
        // Inside the loop this name is the row's message and hides the lambda used before and
        // after it. It holds the first refusal only: the later checks run while it is still empty.
        QString failed;
        if (const MaybeRefusal refused = ParseWideText(wide, row.Outcome.Wide))
            failed = UnreadableResult(row.Date, key, QStringLiteral("ワイド"), text(wide), *refused);
        const std::string_view scratched = ColumnText(statement, 8);
        if (!scratched.empty() && failed.isEmpty())
            if (const MaybeRefusal refused = ParseScratched(text(scratched), row.Outcome.Scratched))
                failed = UnreadableResult(row.Date, key, QStringLiteral("取消・除外"), text(scratched),
                                          *refused);
        // No purchase gives NULL, read here as an empty view, so it skips the parser and
        // row.Bought stays empty.
        const std::string_view bought = ColumnText(statement, 9);
        if (!bought.empty() && failed.isEmpty())
            if (const MaybeRefusal refused = ParseBoughtText(text(bought), row.Bought))
                failed = UnreadablePurchase(key, text(bought), *refused);
        // The card is for the chances alone: a race whose cells cannot be read is judged as ever,
        // left out of the chances' check only.
        if (const int runners = withCards ? sqlite3_column_int(statement, 10) : 0;
            runners >= 1 && runners <= MaxRunners) {
            CardCells cells;
            // An empty refusal means the cells were read. Without withCards runners is 0, so this
            // block is skipped and columns 10 and 11, absent from that query, are not touched; a
            // count outside 1 to MaxRunners skips it too.
            if (!ReadCellsColumn(ColumnText(statement, 11), runners, cells)) {
                auto card = std::make_shared<RaceCard>();
                card->RunnerCount = static_cast<std::int16_t>(runners);
                ReadRaceCard(cells, *card);
                row.Card = std::move(card);
            }
        }
        // One unreadable result or purchase fails the whole read rather than leaving the race out,
        // so figures are not drawn from part of the record unnoticed. The message is already a
        // copy, so the statement can go first.
        if (!failed.isEmpty()) {
            sqlite3_finalize(statement);
            rows.clear();
            rows.Failed = Refusal(failed);
            return rows;
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE)
        return failed(step);
    return rows;
}

// Reads made on this connection until EndSnapshot see one state of the record, even if another
// connection writes meanwhile. SQLite does not nest BEGIN, so a second call before EndSnapshot is
// refused. After a refusal no transaction was begun by this call.
MaybeRefusal RecordStore::BeginSnapshot()
{
    if (!d->open)
        return std::nullopt; // no record yet: nothing to read
    QSqlQuery q(d->Db());
    // A deferred transaction: its snapshot is taken at its first read, and holds to its end.
    if (!q.exec(QStringLiteral("BEGIN DEFERRED")))
        return Refusal(ReadFailed(q.lastError()));
    return std::nullopt;
}

void RecordStore::EndSnapshot()
{
    if (!d->open)
        return;
    QSqlQuery q(d->Db());
    // Ends the transaction BeginSnapshot opened; later reads each see the record as it stands
    // then.
    q.exec(QStringLiteral("COMMIT"));
}

RecordRead<QStringList> RecordStore::Venues() const
{
    RecordRead<QStringList> venues;
    if (!d->open) // no record yet: nothing recorded
        return venues;
    QSqlQuery q(d->Db());
    // With the index of venues, from one venue to the next above it: a few lookups, where the
    // distinct venues of every race read the whole index.
    const QVariant handle = d->Db().driver()->handle();
    // The order of the two tests matters: the handle is dereferenced only once its type is known
    // to be sqlite3*.
    const bool indexed = qstrcmp(handle.typeName(), "sqlite3*") == 0
                         && HasIndex(*static_cast<sqlite3* const*>(handle.constData()), "races_venue");
    // Each step of the recursion looks up the smallest venue above the last. With venues A, B and
    // C it yields A, B, C and then NULL, because min() over no rows is NULL; the inner test stops
    // there and the outer one drops that row. With no venues the very first value is NULL and the
    // list is empty. Both forms leave out races without a venue and return the names in ascending
    // order.
    if (!q.exec(
            indexed
                ? QStringLiteral("WITH RECURSIVE v(venue) AS (SELECT min(venue) FROM races WHERE venue > '' "
                                 "UNION ALL SELECT (SELECT min(venue) FROM races WHERE venue > v.venue) "
                                 "FROM v WHERE v.venue IS NOT NULL) "
                                 "SELECT venue FROM v WHERE venue IS NOT NULL")
                : QStringLiteral("SELECT DISTINCT venue FROM races WHERE venue <> '' ORDER BY venue"))) {
        venues.Failed = Refusal(ReadFailed(q.lastError()));
        return venues;
    }
    while (q.next())
        venues << q.value(0).toString();
    return venues;
}

} // namespace perumoa
