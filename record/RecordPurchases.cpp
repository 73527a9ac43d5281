#include "formats/BoughtText.h"
#include "record/RecordStorePrivate.h"

#include <QDateTime>

// Writing what was bought for a race: kept or replaced until the race's result is in, and after it
// only when the user says so; each write one transaction.
namespace perumoa {
namespace {

struct Target {
    std::optional<RaceToMend> Race; // a result or purchase that cannot be read is written over
    MaybeRefusal Failed;
};

// The race a purchase goes into, or why there is none.
Target LoadTarget(const RecordStore& store, qint64 raceId, bool open)
{
    Target target;
    if (!open) {
        target.Failed = Refusal(
            QStringLiteral("記録のデータベースが開いていないため、購入を記録できません。"));
        return target;
    }
    RecordRead<std::optional<RaceToMend>> race = store.LoadToMend(raceId);
    if (!race.Ok())
        target.Failed = race.Failed;
    else
        target.Race = std::move(*race);
    return target;
}

// The question to ask over a race whose result is in, unless the user has said to replace.
bool Hold(const RaceToMend& race, KeptForecast kept, const QString& question, Recording& done)
{
    if (!race.HasOutcome() || kept == KeptForecast::Replace)
        return false;
    done.Held = question;
    done.HeldReason = QStringLiteral("結果が入っています");
    return true;
}

} // namespace

Recording RecordStore::SetPurchase(qint64 raceId, const Purchase& purchase, KeptForecast kept)
{
    Recording done;
    const Target target = LoadTarget(*this, raceId, d->open);
    if (target.Failed) {
        done.Failed = target.Failed;
        return done;
    }
    if (const std::optional<std::string> problem = CheckBought(purchase.Pairs, target.Race->Race.RunnerCount)) {
        done.Failed = Refusal(*problem);
        return done;
    }
    // Over a result, asked as what it is: the first purchase of the race, or one in place of another.
    if (Hold(*target.Race, kept,
             target.Race->Race.Bought || target.Race->PurchaseUnreadable
                 ? QStringLiteral("このレースは結果が入っています。記録した購入を置き換えますか？")
                 : QStringLiteral("このレースは結果が入っています。購入を記録しますか？"),
             done))
        return done;
    QSqlQuery q(d->Db());
    if (!d->Exec(q,
                 QStringLiteral(
                     "INSERT INTO purchases (race_id, pairs, odds_time, recorded, split, budget) "
                     "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (race_id) DO UPDATE SET pairs = excluded.pairs, "
                     "odds_time = excluded.odds_time, recorded = excluded.recorded, "
                     "split = excluded.split, budget = excluded.budget"),
                 {raceId, BoughtText(purchase.Pairs), recordstore::NotNull(purchase.OddsTime),
                  QDateTime::currentDateTime().toString(Qt::ISODate), recordstore::NotNull(purchase.Split),
                  std::max(0, purchase.Budget)}))
        done.Failed = d->WriteFailed(q.lastError());
    return done;
}

Recording RecordStore::ClearPurchase(qint64 raceId, KeptForecast kept)
{
    Recording done;
    const Target target = LoadTarget(*this, raceId, d->open);
    if (target.Failed) {
        done.Failed = target.Failed;
        return done;
    }
    if ((!target.Race->Race.Bought && !target.Race->PurchaseUnreadable)
        || Hold(*target.Race, kept,
                QStringLiteral("このレースは結果が入っています。記録した購入を消しますか？"), done))
        return done;
    QSqlQuery q(d->Db());
    if (!d->Exec(q, QStringLiteral("DELETE FROM purchases WHERE race_id = ?"), {raceId}))
        done.Failed = d->WriteFailed(q.lastError());
    return done;
}

} // namespace perumoa
