/*
 * Keeps one plan per race in the plans table and turns a day's races, read with their plans, into
 * the money, rows and slip lines of that day. RacesOfDay is the source: it lists the date, loads
 * each race and its plan, and sorts them; MoneyOfDay, DayRowsOf and SlipLinesOf only compute over
 * the vector it returns. BuyPlans makes the same read and then writes plans as purchases through
 * SetPurchase. Failures come back inside the results, so callers check those before using the
 * contents.
 */
#include "record/RecordPlans.h"

#include <algorithm>
#include <tuple>

#include <QDateTime>

#include "engine/Stakes.h"
#include "engine/Venues.h"
#include "formats/BoughtText.h"
#include "record/RecordStorePrivate.h"

// A race's plan written and read, and a race day from the record.
namespace perumoa {
namespace {

QString PlanFailed(const QSqlError& error)
{
    if (recordstore::IsBusy(error))
        return recordstore::BusyMessage();
    return QStringLiteral("記録を読めませんでした（%1）。").arg(recordstore::SqliteReason(error));
}

// Where a race stands in its day: venues in their order, races without a heading after them.
std::tuple<int, int, int> DayOrder(const RaceKey& key)
{
    // A name with no venue number would sort first if it kept its 0; VenueCount + 1 puts it after
    // the last known venue.
    const int venue = VenueOfName(key.Venue.toStdString());
    return {venue > 0 ? venue : VenueCount + 1, key.Race, key.Sequence};
}

} // namespace

MaybeRefusal RecordStore::SetPlan(qint64 raceId, const RacePlan& plan)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、買い目を記録できません。"));
    if (!plan.Split.isEmpty() && !StakeSplitNamed(plan.Split.toStdString()))
        return Refusal(
            QStringLiteral("買い目の配分「%1」は均等、払戻均等、期待値のどれでもありません。").arg(plan.Split));
    // Load is the strict read, so a race whose cells, result or purchase cannot be read refuses a
    // plan as well. The pairs are then checked against its runner count before the write, so a
    // refused plan leaves the stored one as it was.
    const RecordRead<std::optional<RecordedRace>> race = Load(raceId);
    if (!race.Ok())
        return race.Failed;
    if (const std::optional<std::string> problem = CheckBought(plan.Pairs, race->RunnerCount))
        return Refusal(*problem);
    QSqlQuery q(d->Db());
    // race_id is the conflict key: a first plan inserts a row, a later one overwrites its other
    // columns. The recorded time comes from the clock here; plan.Recorded is not used.
    if (!d->Exec(
            q,
            QStringLiteral("INSERT INTO plans (race_id, pairs, odds_time, split, budget, recorded) "
                           "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (race_id) DO UPDATE SET "
                           "pairs = excluded.pairs, odds_time = excluded.odds_time, "
                           "split = excluded.split, budget = excluded.budget, recorded = excluded.recorded"),
            {raceId, BoughtText(plan.Pairs), recordstore::NotNull(plan.OddsTime),
             recordstore::NotNull(plan.Split), static_cast<qlonglong>(plan.Budget),
             QDateTime::currentDateTime().toString(Qt::ISODate)}))
        return d->WriteFailed(q.lastError());
    return std::nullopt;
}

MaybeRefusal RecordStore::ClearPlan(qint64 raceId)
{
    if (!d->open)
        return Refusal(QStringLiteral("記録のデータベースが開いていないため、買い目を消せません。"));
    QSqlQuery q(d->Db());
    if (!d->Exec(q, QStringLiteral("DELETE FROM plans WHERE race_id = ?"), {raceId}))
        return d->WriteFailed(q.lastError());
    return std::nullopt;
}

RecordRead<std::optional<RacePlan>> RecordStore::Plan(qint64 raceId) const
{
    RecordRead<std::optional<RacePlan>> read;
    if (!d->open) // no record yet: no plan
        return read;
    QSqlQuery q(d->Db());
    if (!d->Exec(
            q, QStringLiteral("SELECT pairs, odds_time, split, budget, recorded FROM plans WHERE race_id = ?"),
            {raceId})) {
        read.Failed = Refusal(PlanFailed(q.lastError()));
        return read;
    }
    // next() returns false both for no row and for a read that broke off; only a valid lastError
    // tells them apart. Without an error the result is Ok and empty: the race has no plan.
    if (!q.next()) {
        if (q.lastError().isValid())
            read.Failed = Refusal(PlanFailed(q.lastError()));
        return read;
    }
    RacePlan plan;
    if (const MaybeRefusal refused = ParseBoughtText(q.value(0).toString(), plan.Pairs)) {
        read.Failed = Refusal(QStringLiteral("記録の買い目が読めません（「%1」: %2）。記録が壊れています。")
                                  .arg(q.value(0).toString().left(40), refused->Message));
        return read;
    }
    plan.OddsTime = q.value(1).toString();
    plan.Split = q.value(2).toString();
    plan.Budget = q.value(3).toLongLong();
    plan.Recorded = q.value(4).toString();
    read.emplace(std::move(plan));
    return read;
}

RecordRead<std::vector<DayRecordRace>> RacesOfDay(const RecordStore& store, const QDate& date)
{
    RecordRead<std::vector<DayRecordRace>> day;
    RecordFilter filter;
    filter.From = date;
    filter.To = date;
    const RecordRead<std::vector<RecordSummary>> rows = store.List(filter);
    day.Failed = rows.Failed;
    for (const RecordSummary& row : rows) {
        if (!day.Ok())
            break;
        RecordRead<std::optional<RecordedRace>> race = store.Load(row.Id);
        RecordRead<std::optional<RacePlan>> plan = race.Ok() ? store.Plan(row.Id) : decltype(store.Plan(0)){};
        day.Failed = !race.Ok() ? race.Failed : plan.Failed;
        if (day.Failed) {
            day.Failed = Refusal(QStringLiteral("%1 %2: %3")
                                     .arg(date.toString(Qt::ISODate), RaceName(row.Key), day.Failed->Message));
            break;
        }
        // An Ok Load holds a race, so *race is valid here. The plan may be empty, and the cast
        // moves it out as a plain optional.
        day.push_back({std::move(*race), std::move(static_cast<std::optional<RacePlan>&>(plan))});
    }
    if (!day.Ok()) {
        day.clear();
        return day;
    }
    // List gives race 12 before race 11 and mixes the venues within a race number; this puts the
    // venue first and counts upward. Races that tie, such as two without a known venue at the same
    // number and sequence, keep List's order.
    std::stable_sort(day.begin(), day.end(), [](const DayRecordRace& x, const DayRecordRace& y) {
        return DayOrder(x.Race.Key) < DayOrder(y.Race.Key);
    });
    return day;
}

// One entry goes out for each race in, in the same order, which lets DayRowsOf pair money[i] with
// races[i]. A result without a purchase leaves Returned untouched.
std::vector<DayRace> MoneyOfDay(const std::vector<DayRecordRace>& races)
{
    std::vector<DayRace> money;
    for (const DayRecordRace& race : races) {
        DayRace day;
        if (race.Plan)
            day.Planned = StakeOf(race.Plan->Pairs);
        if (race.Race.Bought) {
            day.Bought = StakeOf(race.Race.Bought->Pairs);
            if (race.Race.Outcome)
                day.Returned = PaidBack(race.Race.Bought->Pairs, *race.Race.Outcome);
        }
        money.push_back(day);
    }
    return money;
}

std::vector<DayRow> DayRowsOf(const std::vector<DayRecordRace>& races, const DayBudget& budget)
{
    const std::vector<DayRace> money = MoneyOfDay(races);
    std::vector<DayRow> rows;
    rows.reserve(races.size());
    for (std::size_t i = 0; i < races.size(); ++i) {
        const RecordedRace& race = races[i].Race;
        DayRow row{race.Key,
                   race.Title,
                   race.Picks.MarkedHorses,
                   races[i].Plan,
                   {},
                   race.Outcome.has_value(),
                   money[i],
                   RaceBudgetInDay(budget, money, i)};
        if (race.Bought)
            row.Bought = race.Bought->Pairs;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SlipLine> SlipLinesOf(const std::vector<DayRecordRace>& races)
{
    std::vector<SlipLine> lines;
    for (const DayRecordRace& race : races) {
        const int venue = VenueOfName(race.Race.Key.Venue.toStdString());
        if (!race.Plan || venue == 0)
            continue;
        for (const BoughtPair& pair : race.Plan->Pairs)
            lines.push_back(
                {venue, race.Race.Key.Race, std::min(pair.A, pair.B), std::max(pair.A, pair.B), pair.Stake});
    }
    return lines;
}

bool SamePairs(const std::vector<BoughtPair>& a, const std::vector<BoughtPair>& b)
{
    // Each pair becomes (smaller, larger, stake) and the list is sorted, so 5-2 at 300 then 1-4 at
    // 100 equals 1-4 at 100 then 2-5 at 300. Repeated pairs are not added up: 1-2 twice at 100
    // differs from 1-2 once at 200.
    const auto sorted = [](const std::vector<BoughtPair>& pairs) {
        std::vector<std::tuple<int, int, std::int64_t>> out;
        out.reserve(pairs.size());
        for (const BoughtPair& pair : pairs)
            out.emplace_back(std::min(pair.A, pair.B), std::max(pair.A, pair.B), pair.Stake);
        std::sort(out.begin(), out.end());
        return out;
    };
    return sorted(a) == sorted(b);
}

RecordRead<std::vector<PlanBought>> BuyPlans(RecordStore& store, const QDate& date,
                                             const std::function<bool(const DayRecordRace&)>& replace)
{
    RecordRead<std::vector<PlanBought>> done;
    // The whole day is read before the first write. If that read fails the vector is empty, the
    // loop does nothing and no purchase changes.
    const RecordRead<std::vector<DayRecordRace>> day = RacesOfDay(store, date);
    done.Failed = day.Failed;
    for (const DayRecordRace& race : day) {
        if (!race.Plan)
            continue;
        PlanBought entry;
        entry.Key = race.Race.Key;
        entry.Plan = race.Plan->Pairs;
        entry.Before = race.Race.Bought;
        if (entry.Before && SamePairs(entry.Before->Pairs, entry.Plan)) {
            entry.Kind = PlanBoughtKind::Same;
            done.push_back(std::move(entry));
            continue;
        }
        // replace is called only when another purchase or a result is there to decide about. A no
        // over a purchase skips the write; a no over a result alone still reaches SetPurchase with
        // Keep, which holds it and gives the reason.
        const bool asked = (entry.Before || race.Race.Outcome) && replace(race);
        Purchase purchase;
        purchase.Pairs = race.Plan->Pairs;
        purchase.OddsTime = race.Plan->OddsTime;
        purchase.Split = race.Plan->Split; // the purchase is the plan, made the same way
        purchase.Budget = static_cast<int>(race.Plan->Budget);
        if (entry.Before && !asked) {
            entry.Kind = PlanBoughtKind::Differs;
        } else {
            const Recording recorded = store.SetPurchase(race.Race.Id, purchase,
                                                         asked ? KeptForecast::Replace : KeptForecast::Keep);
            // A refusal belongs to this entry alone: the loop goes on to the next race and
            // done.Failed stays unset.
            if (recorded.Failed) {
                entry.Kind = PlanBoughtKind::Failed;
                entry.Failed = recorded.Failed->Message;
            } else if (!recorded.Held.isEmpty()) {
                entry.Kind = PlanBoughtKind::Differs;
                entry.Reason = recorded.HeldReason;
            } else {
                entry.Kind = entry.Before ? PlanBoughtKind::Replaced : PlanBoughtKind::Recorded;
            }
        }
        done.push_back(std::move(entry));
    }
    return done;
}

} // namespace perumoa
