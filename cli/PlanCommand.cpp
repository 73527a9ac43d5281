// perumoa-cli record day, slip, plan and bought --planned: a race day planned within one budget, read
// on one list, typed from one slip and marked bought.
#include "cli/PlanCommand.h"

#include "engine/Stakes.h"
#include "formats/BoughtText.h"
#include "formats/DayOutput.h"
#include "formats/RecordOutput.h"
#include "formats/SlipOutput.h"
#include "record/RecordPlans.h"

namespace perumoa::cli {
namespace {

using Arguments = ParsedArguments;

// Sets `date` even when it refuses, so callers must stop on a refusal. `command` only opens the
// message.
MaybeRefusal ReadDay(const QString& command, const Arguments& a, QDate& date)
{
    // A missing word and an impossible day such as 2026-02-30 both end as an invalid QDate, so the
    // one test below covers them. Words.value(0) in the message gives an empty text where Words[0]
    // would be out of range.
    date = a.Words.isEmpty() ? QDate() : QDate::fromString(a.Words[0], Qt::ISODate);
    if (!date.isValid())
        return Refusal(
            QStringLiteral("%1: DATE は 2026-12-13 のように書いて下さい（%2）").arg(command, a.Words.value(0)));
    return std::nullopt;
}

// A budget as every budget of the program (engine/Stakes: BudgetOfText).
MaybeRefusal ReadBudget(const char* option, const Arguments& a, std::int64_t& yen)
{
    // The option's name is used both to fetch the value and to open the refusal. `yen` is written
    // only when the budget is accepted.
    const std::string typed = a.Value(option).toStdString();
    const std::optional<int> budget = BudgetOfText(typed);
    if (!budget)
        return Refusal(std::string(option) + ": " + BudgetRefusalText(typed));
    yen = *budget;
    return std::nullopt;
}

// An option that is not given leaves its field as DayBudget starts it. The cap is a limit within
// the day's budget, so on its own it is refused before either value is read.
MaybeRefusal ReadDayBudget(const Arguments& a, DayBudget& budget)
{
    if (a.HasValue("--cap") && !a.HasValue("--budget"))
        return Refusal(QStringLiteral("--cap: 1日の予算 --budget と一緒に指定して下さい"));
    if (a.HasValue("--budget"))
        if (auto refused = ReadBudget("--budget", a, budget.Day))
            return refused;
    if (a.HasValue("--cap"))
        if (auto refused = ReadBudget("--cap", a, budget.Cap))
            return refused;
    return std::nullopt;
}

QString RaceOf(const RaceKey& key) { return key.Date.toString(Qt::ISODate) + u' ' + RaceName(key); }

} // namespace

// record day DATE: the day's races with their marks, plans, purchases and results, and its totals.
int RecordDay(RecordStore& store, const Arguments& a, Console& console)
{
    QDate date;
    DayBudget budget;
    if (auto refused = ReadDay(QStringLiteral("day"), a, date))
        return console.Fail(refused->Message);
    if (auto refused = ReadDayBudget(a, budget))
        return console.Fail(refused->Message);
    // Ok() has to be asked before the result is used as the list of races; after a failure the
    // reason is in Failed.
    const RecordRead<std::vector<DayRecordRace>> races = RacesOfDay(store, date);
    if (!races.Ok())
        return console.Fail(races.Failed->Message, ExitUsage);
    // The rows take the races together with the budget, while the totals take the budget and the
    // money of the same races, so both describe one reading of the record.
    const std::vector<DayRow> rows = DayRowsOf(races, budget);
    const DayTotals totals = TotalsOfDay(budget, MoneyOfDay(races));
    return console.Write(a.Format == Output::Json  ? DayJson(date, budget, rows, totals)
                         : a.Format == Output::Csv ? DayCsv(date, rows, totals)
                                                   : DayText(date, budget, rows, totals));
}

// record slip DATE [VENUE RACE]: the day's plans (or one race's) as slips of at most 50 lines in the
// entry form's order.
int RecordSlip(RecordStore& store, const Arguments& a, Console& console)
{
    QDate date;
    if (auto refused = ReadDay(QStringLiteral("slip"), a, date))
        return console.Fail(refused->Message);
    RaceKey key;
    // 0 stands for the whole day. FindRace puts a race's id here when DATE VENUE RACE are given,
    // and the filter and the refusal below go by it.
    qint64 id = 0;
    // Two words are a date and a venue without a race number, which names neither a day nor one
    // race; taken further, they would print the whole day.
    if (a.Words.size() == 2)
        return console.Fail(QStringLiteral("slip: 1レースの購入票には DATE VENUE RACE を指定して下さい"));
    if (a.Words.size() == 3)
        if (auto refused = FindRace(store, QStringLiteral("slip"), a, key, id))
            return console.Fail(refused->Message);
    RecordRead<std::vector<DayRecordRace>> races = RacesOfDay(store, date);
    if (!races.Ok())
        return console.Fail(races.Failed->Message, ExitUsage);
    // One race is cut out of the day's list, so its slips go through the same steps as those of a
    // full day.
    if (id != 0)
        std::erase_if(races, [id](const DayRecordRace& race) { return race.Race.Id != id; });
    const std::vector<Slip> slips = SlipsOf(SlipLinesOf(races));
    // Reached with no races, and also with races that have no plan. The message names the race if
    // one was asked for, otherwise the date.
    if (slips.empty())
        return console.Fail(QStringLiteral("%1 の買い目は記録にありません（record plan で記録します）。")
                                .arg(id != 0 ? RaceOf(key) : date.toString(Qt::ISODate)));
    return console.Write(a.Format == Output::Csv ? SlipsCsv(slips)
                                                 : SlipsText(date.toString(Qt::ISODate), slips));
}

// record plan DATE VENUE RACE PAIRS: the race's plan as typed (--clear: taken out).
int RecordPlan(RecordStore& store, const Arguments& a, Console& console)
{
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("plan"), a, key, id))
        return console.Fail(refused->Message);
    const bool clear = a.Has("--clear");
    // Also guards the reading of Words[3] below: without --clear there are exactly four words from
    // here on, with it exactly three.
    if (a.Words.size() != (clear ? 3 : 4))
        return console.Fail(clear ? QStringLiteral("plan: --clear には買い目を付けません")
                                  : QStringLiteral("plan: 買い目を 1-4:300,1-2:200 のように指定して下さい"));
    // Read before anything is changed, because both messages need the earlier state: --clear shows
    // the pairs it took out, and a new plan is said to be recorded or to replace one.
    const RecordRead<std::optional<RacePlan>> before = store.Plan(id);
    if (!before.Ok())
        return console.Fail(before.Failed->Message, ExitUsage);
    if (clear) {
        if (!before.has_value())
            return console.Fail(QStringLiteral("%1 には買い目が記録されていません。").arg(RaceOf(key)));
        // A failed write has its own status, ExitWriteFailed, unlike the refusals of the typed
        // words.
        if (const MaybeRefusal failed = store.ClearPlan(id))
            return console.Fail(failed->Message, ExitWriteFailed);
        return console.Write(QStringLiteral("%1 の買い目を消しました（前: %2）。\n")
                                 .arg(RaceOf(key), BoughtCaption(before->Pairs))
                                 .toUtf8());
    }
    RacePlan plan;
    // The whole text is parsed before the store is touched, so a mistake in one pair leaves the
    // earlier plan in place.
    if (const MaybeRefusal refused = ParseBoughtText(a.Words[3], plan.Pairs))
        return console.Fail(QStringLiteral("plan: ") + refused->Message);
    // PAIRS carries no budget, so the stake of the typed pairs is recorded as the budget; it is
    // also the yen amount in the message.
    plan.Budget = StakeOf(plan.Pairs);
    if (const MaybeRefusal refused = store.SetPlan(id, plan))
        return console.Fail(QStringLiteral("plan: ") + refused->Message);
    return console.Write(
        QStringLiteral("%1 の買い目を%2ました（%3組 %4円）。\n")
            .arg(RaceOf(key), before.has_value() ? QStringLiteral("置き換え") : QStringLiteral("記録し"))
            .arg(plan.Pairs.size())
            .arg(QString::fromStdString(YenWithCommas(plan.Budget)))
            .toUtf8());
}

// record bought DATE --planned: each race's plan recorded as its purchase (購入済みにする); a race bought
// otherwise, or with its result in, only with --replace (else said, and the status is 2).
int RecordBoughtAsPlanned(RecordStore& store, const Arguments& a, Console& console)
{
    QDate date;
    if (auto refused = ReadDay(QStringLiteral("bought"), a, date))
        return console.Fail(refused->Message);
    const bool replace = a.Has("--replace");
    // BuyPlans asks this about a race before replacing; the answer is the same for every race,
    // since --replace is given for the day as a whole.
    const RecordRead<std::vector<PlanBought>> done = BuyPlans(
        store, date, [replace](const DayRecordRace&) { return replace; });
    if (!done.Ok())
        return console.Fail(done.Failed->Message, ExitUsage);
    // An empty list means the day has no plan at all. Plans that could not be recorded are still
    // entries, and are told one by one below.
    if (done.empty())
        return console.Fail(QStringLiteral("%1 の買い目は記録にありません（record plan で記録します）。")
                                .arg(date.toString(Qt::ISODate)));
    QString said;
    // Set when a race's plan was not recorded as its purchase. The loop goes on regardless: of
    // three plans with one Differs, the other two are still reported, and the command ends with
    // ExitUsage.
    bool left = false;
    for (const PlanBought& entry : done) {
        const QString race = RaceOf(entry.Key);
        const QString plan = BoughtCaption(entry.Plan);
        switch (entry.Kind) {
        case PlanBoughtKind::Recorded:
            said += QStringLiteral("%1 の購入を記録しました（%2）。\n").arg(race, plan);
            break;
        // Nothing is left to do for this race, so running the command a second time does not turn
        // the status into a failure.
        case PlanBoughtKind::Same:
            said += QStringLiteral("%1 は買い目のとおり購入が記録されています。\n").arg(race);
            break;
        case PlanBoughtKind::Replaced:
            said += QStringLiteral("%1 の購入を置き換えました（%2、前: %3）。\n")
                        .arg(race, plan, BoughtCaption(entry.Before->Pairs));
            break;
        case PlanBoughtKind::Differs:
            left = true;
            // With a purchase in Before, that purchase stands in the way and is shown; without
            // one, Reason says what does.
            said += entry.Before
                        ? QStringLiteral("%1 には別の購入が記録されています（%2）。置き換えるには --replace "
                                         "を付けてください。\n")
                              .arg(race, BoughtCaption(entry.Before->Pairs))
                        : QStringLiteral("%1 は%2。購入を記録するには --replace を付けてください。\n")
                              .arg(race, entry.Reason);
            break;
        case PlanBoughtKind::Failed:
            left = true;
            said += QStringLiteral("%1: %2\n").arg(race, entry.Failed);
            break;
        }
    }
    // The purchases were made before this text is written, so a failed write loses only the
    // report. Its status goes ahead of ExitUsage for the races left out.
    const int status = console.Write(said.toUtf8());
    return status != ExitOk ? status : left ? ExitUsage : ExitOk;
}

} // namespace perumoa::cli
