/*
 * Sets or clears the purchase of one recorded race. The race is found and loaded first, because
 * the runner count is needed to check the typed pairs and the earlier purchase is quoted in the
 * reply. The store then decides whether the change may go through, with --replace passed on as
 * permission. Nothing is written before the typed pairs have passed both checks.
 */
#include "cli/RecordParts.h"
#include "formats/BoughtText.h"

// record bought: what was bought for a recorded race, kept beside its forecast; changed freely
// until the result is in, after it only with --replace.
namespace perumoa::cli::record {

int Bought(RecordStore& store, const Arguments& a, Console& console)
{
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("bought"), a, key, id))
        return console.Fail(refused->Message);
    const bool clear = a.Flags.contains(QStringLiteral("--clear"));
    // Three words name the race and a fourth holds the pairs, so --clear needs exactly 3 and a
    // purchase exactly 4.
    if (a.Words.size() != (clear ? 3 : 4))
        return console.Fail(
            clear ? QStringLiteral("bought: --clear には買った組を付けません")
                  : QStringLiteral("bought: 買った組を 1-4:300,1-2:200 のように指定して下さい"));
    const RecordRead<std::optional<RecordedRace>> recorded = store.Load(id);
    if (!recorded.Ok())
        return console.Fail(recorded.Failed->Message, ExitUsage);
    // A read can succeed and still bring no race; that is told apart from a failed read above.
    if (!recorded)
        return console.Fail(QStringLiteral("その予想は記録にありません。"));
    const QString race = key.Date.toString(Qt::ISODate) + u' ' + RaceName(key);
    // Taken before the store is changed, since the reply shows what was there.
    const std::optional<Purchase> before = recorded->Bought;
    const KeptForecast kept = a.Flags.contains(QStringLiteral("--replace")) ? KeptForecast::Replace
                                                                            : KeptForecast::Keep;
    Purchase purchase;
    if (!clear) {
        if (const MaybeRefusal refused = ParseBoughtText(a.Words[3], purchase.Pairs))
            return console.Fail(QStringLiteral("bought: ") + refused->Message);
        // Parsing looks at the text alone; this check holds the pairs against the runners of the
        // recorded race.
        if (const auto problem = CheckBought(purchase.Pairs, recorded->RunnerCount))
            return console.Fail(QStringLiteral("bought: ") + QString::fromStdString(*problem));
    } else if (!before) {
        return console.Fail(QStringLiteral("%1 には購入が記録されていません。").arg(race));
    }
    const Recording done = clear ? store.ClearPurchase(id, kept) : store.SetPurchase(id, purchase, kept);
    // Held means the store kept the old state and says why; a failed write is reported separately
    // below.
    if (!done.Held.isEmpty())
        return console.Fail(
            QStringLiteral("%1 は%2。記録した購入を%3には --replace を付けてください。")
                .arg(race, done.HeldReason, clear ? QStringLiteral("消す") : QStringLiteral("置き換える")));
    if (done.Failed)
        return console.Fail(done.Failed->Message, ExitWriteFailed);
    const QString was = before ? QStringLiteral("（前: %1）").arg(BoughtCaption(before->Pairs)) : QString();
    if (clear)
        return console.Write(QStringLiteral("%1 の購入を消しました%2。\n").arg(race, was).toUtf8());
    // For 1-4:300,1-2:200 the reply gives 2 pairs and 500 yen.
    std::int64_t stake = 0;
    for (const BoughtPair& pair : purchase.Pairs)
        stake += pair.Stake;
    return console.Write(QStringLiteral("%1 の購入を%2ました（%3組 %4円）%5。\n")
                             .arg(race, before ? QStringLiteral("置き換え") : QStringLiteral("記録し"))
                             .arg(purchase.Pairs.size())
                             .arg(stake)
                             .arg(was)
                             .toUtf8());
}

} // namespace perumoa::cli::record
